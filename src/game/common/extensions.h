#pragma once

#include <memory>
#include <span>
#include <stack>
#include <stdexcept>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/enums.h"

// Shuffle bags, hand-out lists and the small operations on lists, objects and colours that scene code reaches for.

/// The game's log facade. It is kept quiet: nothing it is given is written anywhere.
class Logger {
public:
    template <class Message>
    static void Message(const Message& /*msg*/, const engine::Ref<engine::Object>& /*context*/ = nullptr) {}
    template <class Message>
    static void Warning(const Message& /*msg*/, const engine::Ref<engine::Object>& /*context*/ = nullptr) {}
    template <class Message>
    static void Error(const Message& /*msg*/, const engine::Ref<engine::Object>& /*context*/ = nullptr) {}
};

class MathExtensions {
public:
    /// How long the way takes at that speed.
    static float GetTimeBySpeed(engine::Vec3 start, engine::Vec3 end, float speed);
};

namespace Extensions {

using namespace engine;

namespace detail {

inline constexpr std::string_view kTooFewElements = "Received list contains one or none elements.";
inline constexpr std::string_view kRemovalRefused =
    "Can't remove an element because list will contain one item or none.";

/// Hands out the next element of the pass, refilling and shuffling the bag when it is empty. A pass never begins
/// with the element that ended the one before, unless the bag holds only that.
template <class T>
T DrawFromBag(const std::vector<T>& all, std::vector<T>& bag, T& last);

/// Removes the first equal element from both lists, unless that would leave fewer than two.
template <class T>
void RemoveKeepingTwo(std::vector<T>& all, std::vector<T>& bag, const T& element) {
    if (all.size() < 3) return Logger::Error(kRemovalRefused);
    if (const auto found = std::ranges::find(all, element); found != all.end()) all.erase(found);
    if (const auto found = std::ranges::find(bag, element); found != bag.end()) bag.erase(found);
}

} // namespace detail

/// A shuffle bag of the integers from `min` up to `max`. Copies share the bag, but not the value handed out last.
class RangeI {
public:
    /// Throws when the range holds nothing.
    RangeI(int min, int max);

    int GetRandom() { return detail::DrawFromBag(*_elemAll, *_elemLeft, _lastRandomGot); }

private:
    std::shared_ptr<std::vector<int>> _elemAll, _elemLeft;
    [[maybe_unused]] int _min, _max;
    int _lastRandomGot;
};

namespace detail {

/// What the two hand-out lists share: every element, and those still to come in the running pass.
template <class T>
class HandOutList {
public:
    int Count() const { return int(_elemAll.size()); }
    /// It joins the running pass too.
    void Add(T element) {
        _elemAll.push_back(element);
        _elemLeft.push_back(std::move(element));
    }
    void Remove(const T& element) { RemoveKeepingTwo(_elemAll, _elemLeft, element); }

protected:
    /// Throws for fewer than two elements.
    explicit HandOutList(std::vector<T> elementsList) : _elemAll(std::move(elementsList)) {
        if (_elemAll.size() < 2) throw std::runtime_error(std::string(kTooFewElements));
    }

    std::vector<T> _elemAll, _elemLeft;
};

} // namespace detail

/// A shuffle bag of its elements: each comes once a pass, and never twice in a row. An added element may come up in
/// the running pass.
template <class T>
class RandomList : public detail::HandOutList<T> {
public:
    /// Throws for fewer than two elements.
    explicit RandomList(std::vector<T> elementsList) : detail::HandOutList<T>(std::move(elementsList)) {}
    explicit RandomList(std::span<const T> elementsList)
        : RandomList(std::vector<T>(elementsList.begin(), elementsList.end())) {}

    T Get() { return detail::DrawFromBag(this->_elemAll, this->_elemLeft, _lastRandomGot); }

private:
    T _lastRandomGot{};
};

/// Hands out its elements from the last to the first, and round again. An added element comes next.
template <class T>
class CyclicList : public detail::HandOutList<T> {
public:
    /// Throws for fewer than two elements.
    explicit CyclicList(std::vector<T> elementsList) : detail::HandOutList<T>(std::move(elementsList)) {}

    T Get() {
        if (this->_elemLeft.empty()) this->_elemLeft = this->_elemAll;
        T element = std::move(this->_elemLeft.back());
        this->_elemLeft.pop_back();
        return element;
    }
};

/// Small operations on lists, enumerations, scene objects, sprites, tweens, colours and animators.
class Extensions {
public:
    // Lists

    template <class T>
    static std::vector<T> ToList(std::span<const T> array) {
        return {array.begin(), array.end()};
    }
    /// From `count` - 1 down to 0.
    static std::vector<int> ToList(int count);

    /// Throws for an empty list.
    template <class T>
    static T EraseRandomGot(std::vector<T>& list) {
        if (list.empty()) throw std::runtime_error("List is empty.");
        const auto at = list.begin() + engine::Random::Range(0, int(list.size()));
        T element = std::move(*at);
        list.erase(at);
        return element;
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::vector<T> left = std::move(list);
        list.clear();
        while (!left.empty()) list.push_back(EraseRandomGot(left));
    }

    /// The default value for an empty list.
    template <class T>
    static T GetLastAndRemove(std::vector<T>& list) {
        if (list.empty()) return T{};
        T element = std::move(list.back());
        list.pop_back();
        return element;
    }

    /// The index that many steps away, going round the list either way.
    template <class T>
    static int GetCyclicIndexByDelta(const std::vector<T>& list, int indexOrigin, int deltaIndexes) {
        return CyclicIndex(int(list.size()), indexOrigin, deltaIndexes);
    }

    // Enumerations

    template <MOX::Enum E>
    static int GetEnumSize() {
        return int(MOX::Utils::EnumValues<E>().size());
    }
    template <MOX::Enum E>
    static int GetEnumSize([[maybe_unused]] E enumValue) {
        return GetEnumSize<E>();
    }

    // Scene objects

    /// A direct child before any deeper one; none without a match.
    static Ref<engine::SceneObject> FindByNamePartInChildren(const Ref<engine::SceneObject>& transform,
                                                             std::string_view nameContains);
    /// The same, with the children's names in lower case: pass the part in lower case.
    static Ref<engine::SceneObject> FindByNamePartToLowerInChildren(const Ref<engine::SceneObject>& transform,
                                                                    std::string_view nameContainsToLower);

    /// Below each child first, then the child's own.
    template <class T>
    static void GetComponentsInChildrenRecursively(const Ref<engine::SceneObject>& transform,
                                                   std::stack<Ref<T>>& childrens) {
        for (const Ref<engine::SceneObject>& child : transform->Children()) {
            GetComponentsInChildrenRecursively(child, childrens);
            if (const Ref<T> own = child->GetComponent<T>()) childrens.push(own);
        }
    }

    // Drawing order: the sprites of the object and of all below it move by the delta

    static void ChangeOrder(const Ref<engine::SceneObject>& objectTransform, int changeDelta);
    static void ChangeOrderRecursively(const Ref<engine::SceneObject>& transform, int value);
    /// Direct children in the list are passed over, with all below them.
    static void ChangeOrderRecursively(const Ref<engine::SceneObject>& transform, int value,
                                       const std::vector<Ref<engine::SceneObject>>& ignoreList);

    // Fades of the sprites of the object and of all below it

    static void FadeRecursively(const Ref<engine::SceneObject>& transform, float endValue, float duration,
                                std::optional<float> startValue = std::nullopt);
    /// Each sprite gets its alpha back once faded, and its object is then switched by `active`.
    static void FadeToActiveRecursively(const Ref<engine::SceneObject>& transform, float endValue, float duration,
                                        bool active);

    static void KillIfPlaying(const engine::Tween& tween, bool complete);

    // Colours

    /// "RRGGBB", upper case, without alpha.
    static std::string ColorToHex(engine::Pixel color);
    static std::string ToHex(engine::Pixel color) { return ColorToHex(color); }
    /// Takes "#" and "0x" anywhere, and alpha from an eighth and seventh digit. Throws for a text that is no colour.
    static engine::Color HexToColor(std::string_view hex);

    /// 0 without such a clip.
    static float GetCurrentClipLength(const Ref<engine::Animator>& self, std::string_view clipName);

    /// Throws the object in an arc onto the point, under the physics' gravity, then calls `nextAction`.
    static engine::Routine ProjectileMotion(Ref<engine::SceneObject> transform, engine::Vec2 targetPos,
                                            engine::Vec2 offset, bool changeScale, engine::Action nextAction);

private:
    static int CyclicIndex(int count, int indexOrigin, int deltaIndexes);
};

template <class T>
T detail::DrawFromBag(const std::vector<T>& all, std::vector<T>& bag, T& last) {
    if (bag.empty()) {
        bag = all;
        Extensions::Shuffle(bag);
    }
    int index = engine::Random::Range(0, int(bag.size()));
    if (bag[std::size_t(index)] == last) index = (index + 1) % int(bag.size());
    last = bag[std::size_t(index)];
    bag.erase(bag.begin() + index);
    return last;
}

namespace Android {

/// Asks Android about our other apps. Elsewhere no app is installed and none is started.
class AndroidExtensions {
public:
    static bool IsAppInstalled(const std::string& bundleID);
    static void RunAppIfInstalled(const std::string& bundleID);
};

} // namespace Android

} // namespace Extensions
