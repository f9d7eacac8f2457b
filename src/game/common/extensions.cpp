/*
 * Implements helpers that scene code calls on their own: index arithmetic, walks over an object
 * and its descendants, colour conversion, a thrown object's flight and the launching of Android
 * apps. The tree helpers recurse through Children() and act on sprites where an object has one.
 * The flight is a coroutine that moves its object once a frame, while the fades hand their work to
 * tweens and return at once.
 */
#include "game/common/extensions.h"

#include <cctype>

#include "device/android_bridge.h"
#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"

// The speed must not be zero. A way of 10 at speed 4 takes 2.5.
float MathExtensions::GetTimeBySpeed(engine::Vec3 start, engine::Vec3 end, float speed) {
    return glm::distance(start, end) / speed;
}

namespace Extensions {

// `max` itself is left out: 1 and 4 give the values 1, 2 and 3. `_elemLeft` starts empty, so the
// first draw fills and shuffles it. As `_lastRandomGot` starts at `min`, that first draw yields
// `min` only if it is the sole value.
RangeI::RangeI(int min, int max)
    : _elemAll(std::make_shared<std::vector<int>>()), _elemLeft(std::make_shared<std::vector<int>>()), _min(min),
      _max(max), _lastRandomGot(min) {
    if (max - min <= 0) throw std::runtime_error("Max random is less or equals min.");
    for (int value = min; value < max; ++value) _elemAll->push_back(value);
}

// A count of 3 gives 2, 1, 0, which a CyclicList, handing out from the back, turns into 0, 1, 2.
// Zero or less gives an empty list.
std::vector<int> Extensions::ToList(int count) {
    std::vector<int> list;
    for (int value = count - 1; value >= 0; --value) list.push_back(value);
    return list;
}

// The origin must be a valid index, so that adding `count` once is enough. The remainder keeps the
// sign of the delta: with count 5, origin 1 and delta -7 it is -2, the index becomes -1, and
// adding 5 gives 4. A count of 0 is handled first, as it cannot be divided by.
int Extensions::CyclicIndex(int count, int indexOrigin, int deltaIndexes) {
    if (count == 0) return indexOrigin + deltaIndexes;
    int index = indexOrigin + deltaIndexes % count;
    if (index < 0) index += count;
    return index % count;
}

namespace {

/// Direct children first, then each child's subtree from the last child to the first.
Ref<SceneObject> FindByNamePart(const Ref<SceneObject>& parent, std::string_view part, bool lowerCase) {
    const auto matches = [&](const Ref<SceneObject>& child) {
        std::string name = child->Name();
        // The unsigned type is needed because tolower is undefined for negative characters.
        if (lowerCase) std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        // An empty part is found in every name, so it yields the first child.
        return name.find(part) != std::string::npos;
    };
    const std::vector<Ref<SceneObject>>& children = parent->Children();
    // The parent's own name is not tested, here or in the recursion, where each child has already
    // been tested by this loop.
    for (const Ref<SceneObject>& child : children)
        if (matches(child)) return child;
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Ref<SceneObject> found = FindByNamePart(*child, part, lowerCase)) return found;
    return nullptr;
}

void ShiftOwnOrder(const Ref<SceneObject>& object, int delta) {
    if (const Ref<SpriteRenderer> renderer = object->GetComponent<SpriteRenderer>()) renderer->order += delta;
}

} // namespace

Ref<SceneObject> Extensions::FindByNamePartInChildren(const Ref<SceneObject>& transform,
                                                      std::string_view nameContains) {
    return FindByNamePart(transform, nameContains, false);
}

Ref<SceneObject> Extensions::FindByNamePartToLowerInChildren(const Ref<SceneObject>& transform,
                                                             std::string_view nameContainsToLower) {
    return FindByNamePart(transform, nameContainsToLower, true);
}

// The delta is added to each sprite's order, so sprites in the tree keep their order among
// themselves, and a second call with the negated delta undoes the first.
void Extensions::ChangeOrder(const Ref<SceneObject>& objectTransform, int changeDelta) {
    for (const Ref<SceneObject>& child : objectTransform->Children()) ChangeOrder(child, changeDelta);
    ShiftOwnOrder(objectTransform, changeDelta);
}

void Extensions::ChangeOrderRecursively(const Ref<SceneObject>& transform, int value) { ChangeOrder(transform, value); }

void Extensions::ChangeOrderRecursively(const Ref<SceneObject>& transform, int value,
                                        const std::vector<Ref<SceneObject>>& ignoreList) {
    // The recursion enters the overload without a list, so an ignored object deeper down is still
    // shifted.
    for (const Ref<SceneObject>& child : transform->Children())
        if (std::ranges::find(ignoreList, child) == ignoreList.end()) ChangeOrderRecursively(child, value);
    ShiftOwnOrder(transform, value);
}

void Extensions::FadeRecursively(const Ref<SceneObject>& transform, float endValue, float duration,
                                 std::optional<float> startValue) {
    for (const Ref<SceneObject>& child : transform->Children()) FadeRecursively(child, endValue, duration, startValue);
    const Ref<SpriteRenderer> renderer = transform->GetComponent<SpriteRenderer>();
    if (!renderer) return;
    // Set at once, before the tween starts; without a start value each sprite fades from its
    // present alpha.
    if (startValue) renderer->color.a = *startValue;
    FadeTo(renderer, endValue, duration);
}

void Extensions::FadeToActiveRecursively(const Ref<SceneObject>& transform, float endValue, float duration,
                                         bool active) {
    // Children are given true whatever `active` says, so only the object passed in can be switched
    // off. Its children then vanish with it and are ready when it is switched on again.
    for (const Ref<SceneObject>& child : transform->Children())
        FadeToActiveRecursively(child, endValue, duration, true);
    const Ref<SpriteRenderer> renderer = transform->GetComponent<SpriteRenderer>();
    if (!renderer) return;
    const float alpha = renderer->color.a;
    // The alpha was read before the fade and comes back in the same callback that switches the
    // object, so an object switched off is not left transparent for its next use. An object
    // without a sprite returned above and is not switched.
    FadeTo(renderer, endValue, duration).OnComplete([renderer, alpha, active] {
        renderer->color.a = alpha;
        renderer->Self()->SetActive(active);
    });
}

// A tween that is not playing is left alone. Complete has to come before Kill, while there is
// still a tween to bring to its end.
void Extensions::KillIfPlaying(const Tween& tween, bool complete) {
    if (!tween.IsPlaying()) return;
    if (complete) tween.Complete();
    tween.Kill();
}

// Each channel is padded to two digits: 255, 8, 0 becomes "FF0800".
std::string Extensions::ColorToHex(Pixel color) { return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b); }

Color Extensions::HexToColor(std::string_view hex) {
    std::string digits;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == '#') continue;
        if (hex.substr(i, 2) == "0x") {
            // Steps over the "x"; the loop's own increment has passed the "0".
            ++i;
            continue;
        }
        digits += hex[i];
    }
    if (digits.size() < 6) throw std::invalid_argument(fmt::format("\"{}\" is too short for a colour", hex));
    const auto byte = [&](std::size_t at) {
        const std::string_view pair = std::string_view(digits).substr(at, 2);
        // Checked by hand because stoi would accept a pair such as "1G" and return 1.
        if (!std::isxdigit(static_cast<unsigned char>(pair[0])) || !std::isxdigit(static_cast<unsigned char>(pair[1])))
            throw std::invalid_argument(fmt::format("\"{}\" is no hexadecimal colour", hex));
        return std::stoi(std::string(pair), nullptr, 16);
    };
    // Only exactly eight digits carry alpha; with any other length the colour is opaque and digits
    // after the sixth are ignored. "#FF8000" gives 255, 128, 0 and alpha 255.
    const int alpha = digits.size() == 8 ? byte(6) : 255;
    return Color::FromBytes(byte(0), byte(2), byte(4), alpha);
}

float Extensions::GetCurrentClipLength(const Ref<Animator>& self, std::string_view clipName) {
    return self->ClipLength(clipName).value_or(0);
}

// The parameters are taken by value because the coroutine outlives the call, and references could
// dangle after the first wait.
Routine Extensions::ProjectileMotion(Ref<SceneObject> transform, Vec2 targetPos, Vec2 offset, bool changeScale,
                                     Action nextAction) {
    const Vec2 way = targetPos - Vec2(transform->Position());
    const float angle = std::atan2(way.y, way.x), gravity = glm::length(Physics::gravity);
    // The range formula of a throw, solved for the speed. The root is real for a target higher
    // than the start, on either side. For a way of (3, 3) the angle is 45 degrees, the sine 1 and
    // the speed the root of 3 times gravity.
    const float speed = std::sqrt(way.x * gravity / std::sin(2 * angle));
    const float speedX = speed * std::cos(angle) + offset.x, speedY = way.y + speed * std::sin(angle) + offset.y;
    const float flightSeconds = way.x / speedX;
    if (changeScale) {
        constexpr float kShrinkSeconds = 1.2f;
        // Runs beside the flight and is not awaited, so `nextAction` may come before the shrinking
        // ends.
        ScaleTo(transform, Vec3(0.6f, 0.6f, 0), kShrinkSeconds).OnComplete([transform] {
            transform->SetLocalScale(Vec3(0.25f, 0.25f, 0));
        });
    }
    // Moves in whole frames, so the last step may pass the end: a flight of 1 second at 0.3
    // seconds a frame takes four steps.
    for (float elapsed = 0; elapsed < flightSeconds;) {
        const float step = Clock::Delta();
        const Vec3 move(speedX * step, step * (speedY - gravity * elapsed), 0);
        // The step is turned by the object's rotation, so a rotated object flies along its own
        // axes.
        transform->SetPosition(transform->Position() + transform->Rotation() * move);
        elapsed += step;
        co_await NextFrame();
    }
    if (nextAction) nextAction();
}

namespace Android {

using device::AndroidBridge, device::AndroidObject, device::AndroidCast;

namespace {

AndroidObject LaunchIntent(const AndroidObject& activity, const std::string& bundleID) {
    const auto packages = AndroidCast<AndroidObject>(activity.Call("getPackageManager"));
    return AndroidCast<AndroidObject>(packages.Call("getLaunchIntentForPackage", {bundleID}));
}

} // namespace

bool AndroidExtensions::IsAppInstalled(const std::string& bundleID) {
    const AndroidObject activity = AndroidBridge::CurrentActivity();
    if (!activity) return false;
    try {
        const auto packages = AndroidCast<AndroidObject>(activity.Call("getPackageManager"));
        Log::Info(" ********LaunchOtherApp ");
        // Android gives no launch intent for a package that is not installed, and also none for
        // one without an activity to launch; both count as not installed.
        return bool(AndroidCast<AndroidObject>(packages.Call("getLaunchIntentForPackage", {bundleID})));
    } catch (const std::exception& e) {
        Log::Info(std::string("exception") + e.what());
        return false;
    }
}

void AndroidExtensions::RunAppIfInstalled(const std::string& bundleID) {
    const AndroidObject activity = AndroidBridge::CurrentActivity();
    if (!activity) return;
    try {
        Logger::Message("Launching " + bundleID);
        // Installation is not checked beforehand. An exception from a missing intent or a refused
        // start ends in the catch below, and as Logger writes nothing, the caller learns nothing
        // of it.
        activity.Call("startActivity", {LaunchIntent(activity, bundleID)});
    } catch (const std::exception& e) {
        Logger::Message(e.what());
    }
}

} // namespace Android

} // namespace Extensions
