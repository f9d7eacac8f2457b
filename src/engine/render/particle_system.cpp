/*
 * Runs particle effects and paints them. StepAll steps each live system: its particles age, the
 * dead are dropped, and new ones are born while a round lasts or loops. All chance is drawn at
 * birth and stored in the particle, and Draw works out place, size and colour from its age, so
 * stepping moves nothing and drawing changes nothing. Play, Stop and the check before the object
 * is destroyed also cover the systems on the objects below.
 */
#include "engine/render/particle_system.h"

#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

struct Systems {
    LiveList<ParticleSystem> live;
    /// Seeds each play, so that no two look alike and the game's own chance is left alone.
    std::uint64_t plays = 0;
};

constexpr float kFullTurn = 2 * kPi;

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

template <class T>
T PickOne(const std::vector<T>& choices, Dice& dice, T otherwise) {
    return choices.empty() ? otherwise : choices[std::size_t(dice.Range(0, int(choices.size())))];
}

template <class T>
T OverLife(const std::vector<T>& keys, float share, T otherwise) {
    if (keys.empty()) return otherwise;
    // The keys 0, 1, 0.8, 0 at a share of 0.5 give place 1.5, halfway from 1 to 0.8, so 0.9. A
    // single key, or a share of 1, gives the last key.
    const float place = share * float(keys.size() - 1);
    const auto key = std::size_t(place);
    return key + 1 < keys.size() ? Lerp(keys[key], keys[key + 1], place - float(key)) : keys.back();
}

/// What a flight through braking air makes of a unit of speed and of a unit of gravity.
struct Flight {
    Flight(float drag, float seconds) {
        constexpr float kNoDrag = 0.01f;
        // The braked formulas divide by the drag, so a drag near 0 takes the plain ones. With a
        // drag of 4, after 0.5 seconds 0.135 of the speed is left, and a unit of speed has gone
        // 0.216 instead of 0.5.
        const bool free = drag < kNoDrag;
        speedLeft = free ? 1 : std::exp(-drag * seconds);
        reach = free ? seconds : -std::expm1(-drag * seconds) / drag;
        fall = free ? seconds * seconds / 2 : (seconds - reach) / drag;
    }

    /// `reach` is also the speed that the fall has gained.
    float speedLeft, reach, fall;
};

void DrawSquare(Painter& painter, const Affine& placement, Color color) {
    const auto corner = [&](float x, float y) { return Vertex{placement * Vec2(x, y), Vec2(0), color}; };
    const std::array corners{corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f), corner(-0.5f, 0.5f)};
    painter.DrawPolygon(nullptr, corners);
}

void DrawAtUnitSize(Painter& painter, const Sprite& sprite, const Affine& placement, Color color) {
    const float side = std::max(sprite.bounds.Width(), sprite.bounds.Height());
    // Scales the longer side to one unit, so that a particle's size means the same for any sprite.
    // A sprite without extent is not drawn, as there is nothing to divide by.
    if (side > 0) painter.DrawSprite(sprite, {placement.x / side, placement.y / side, placement.origin}, color);
}

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("autoPlay", autoPlay)("loops", loops)("destroysObject", destroysObject);
    fields("delay", delay)("duration", duration)("burst", burst)("rate", rate)("limit", limit);
    fields("shape", shape)("area", area)("startLifetime", startLifetime)("lifetimeSpread", lifetimeSpread);
    fields("startColor", startColor)("colors", colors)("sprites", sprites)("size", size);
    fields("speed", speed)("direction", direction)("spread", spread)("angle", angle)("spin", spin);
    fields("space", space)("gravity", gravity)("drag", drag)("sway", sway)("swayRate", swayRate);
    fields("flutter", flutter)("facesMotion", facesMotion);
    fields("sizeOverLife", sizeOverLife)("alphaOverLife", alphaOverLife)("colorOverLife", colorOverLife);
}

void ParticleSystem::WhenLoaded() {
    // With a duration of 0 a looping system would burst in every step.
    if (duration <= 0 || limit <= 0) throw std::invalid_argument("duration and limit must be more than 0");
    if (delay < 0 || burst < 0 || rate < 0 || drag < 0)
        throw std::invalid_argument("delay, burst, rate and drag cannot be negative");
}

void ParticleSystem::WhenEnabled() {
    Drawable::WhenEnabled();
    // A second list besides that of the drawables: the one is painted, this one is stepped.
    Lasting<Systems>().live.Add(this);
    if (autoPlay) Play();
}

void ParticleSystem::WhenDisabled() {
    Drawable::WhenDisabled();
    Lasting<Systems>().live.Remove(this);
    _particles.clear();
    // Forgetting that it has played keeps `destroysObject` from taking the object when it is
    // enabled again but not yet played.
    _playing = _hasPlayed = false;
}

template <class Visit>
void ParticleSystem::WithThoseBelow(Visit visit) {
    // Only this system and those on objects below are visited, not another one on the same object.
    visit(*this);
    for (const Ref<SceneObject>& child : Self()->Children())
        child->Walk([&](SceneObject& object) {
            for (const Ref<Component>& component : object.Components())
                if (const auto system = component.As<ParticleSystem>()) visit(*system);
        });
}

void ParticleSystem::Play() {
    WithThoseBelow([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    // `_hasPlayed` stays set, so a stopped system can still destroy its object once the last
    // particles are gone.
    WithThoseBelow([](ParticleSystem& system) { system._playing = false; });
}

// It need not be live yet: a parent that plays as it is enabled comes before its children.
void ParticleSystem::Begin() {
    if (!IsEnabled() || !Self()->IsActive() || (_playing && loops)) return;
    _playing = _hasPlayed = true;
    // The delay is a time before zero: it counts as playing, but Emit makes nothing until `_time`
    // is above 0.
    _time = -delay;
    _nextBurst = _earned = 0;
    // Otherwise the first births would be strung out from where the object stood in its previous
    // play.
    _lastOrigin.reset();
    _dice = Dice(++Lasting<Systems>().plays);
    _particles.reserve(std::size_t(std::max(limit, 0)));
}

void ParticleSystem::StepAll() {
    // Steps are always longer than 0, which EmitStream needs to place births within the frame.
    if (Clock::Delta() > 0)
        Lasting<Systems>().live.ForEach([](ParticleSystem& system) { system.Step(Clock::Delta()); });
}

void ParticleSystem::Step(float seconds) {
    // Ageing comes before emitting: newborns get their age from EmitStream and must not be aged
    // again for the same frame.
    for (Particle& particle : _particles) particle.age += seconds;
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (IsEmitting())
        Emit(seconds);
    else if (_particles.empty())
        _playing = false;
    // Asked in each step after the end, not just once, because a system below may outlast this
    // one.
    if (destroysObject && _hasPlayed && !_playing) DestroyObjectIfSpent();
}

void ParticleSystem::DestroyObjectIfSpent() {
    bool spent = true;
    // A system below that is still in its delay counts as playing and so holds the object.
    WithThoseBelow([&](ParticleSystem& system) { spent = spent && !system._playing && system._particles.empty(); });
    if (spent) Destroy(Self());
}

void ParticleSystem::Emit(float seconds) {
    // Only the part of the step inside the round emits. From -0.01, a step of 0.03 yields 0.02
    // seconds; from 0.99 in a single round of 1 second, it yields 0.01.
    const double from = std::max(_time, 0.0);
    _time += seconds;
    if (_time <= 0) return;
    const Affine home = Self()->Placement();
    if (_time > _nextBurst) EmitBurst(home);
    EmitStream(float((loops ? _time : std::min(_time, double(duration))) - from), home);
}

void ParticleSystem::EmitBurst(const Affine& home) {
    for (int i = 0; i < std::min(burst, limit); ++i) Bear(home, 0);
    // Infinity keeps a single round from bursting twice. After a long frame the missed bursts are
    // not all made up: with a duration of 1, a burst due at 1 and `_time` at 5.3, the next is due
    // at 5.3 and not at 2.
    _nextBurst = loops ? std::max(_nextBurst + duration, _time) : std::numeric_limits<double>::infinity();
}

// Births are spread over the frame and over the way that the object came, so that a quick drag leaves an even trail.
void ParticleSystem::EmitStream(float seconds, Affine home) {
    const Vec2 origin = home.origin, before = std::exchange(_lastOrigin, origin).value_or(origin);
    // The fraction left over carries on to the next frame. The cap keeps a long frame from running
    // up more births than could live at once.
    _earned = std::min(_earned + rate * seconds, float(limit));
    while (_earned >= 1 && rate > 0) {
        _earned -= 1;
        // At a rate of 10, a frame of 0.25 seconds earns 2.5: one particle is born at age 0.15,
        // one at 0.05, and 0.5 is kept. The first starts 0.6 of the way back to the object's
        // previous place.
        const float age = _earned / rate;
        home.origin = Lerp(origin, before, InverseLerp(0, seconds, age));
        Bear(home, age);
    }
}

void ParticleSystem::Bear(const Affine& home, float age) {
    const float lifetime = startLifetime * (1 - lifetimeSpread * _dice.Value());
    // A particle whose life would already be over is not born. This also makes every stored
    // lifetime more than 0, so that the shares taken from it never divide by 0.
    if (ParticleCount() >= limit || age >= lifetime) return;
    // A direction of 90 and a spread of 60 give headings from 60 to 120 degrees.
    const Vec2 heading = Heading((direction + Pick({-spread, spread}) / 2) * kRadiansPerDegree);
    _particles.push_back({
        .age = age,
        .lifetime = lifetime,
        .home = home,
        .start = PickBirthplace(),
        .velocity = heading * Pick(speed),
        .size = Pick(size),
        .angle = Pick(angle),
        .spin = Pick(spin),
        .phase = _dice.Value(),
        .color = startColor * PickOne(colors, _dice, kWhite),
        .sprite = PickOne(sprites, _dice, Ref<Sprite>()),
    });
}

Vec2 ParticleSystem::PickBirthplace() {
    const float first = _dice.Value(), second = _dice.Value();
    if (shape == Shape::Box) return (Vec2(first, second) - 0.5f) * area;
    // The root fills the disc evenly: the inner half of the radius is a quarter of the area and
    // gets a quarter of the births. Half of `area` is the radius along each axis, so unequal sides
    // give an ellipse.
    return Heading(first * kFullTurn) * (shape == Shape::Ring ? 1 : std::sqrt(second)) * area / 2.0f;
}

void ParticleSystem::Draw(Painter& painter) {
    const Affine here = Self()->Placement();
    for (const Particle& particle : _particles) {
        const Affine placement = PlacementOf(particle, space == Space::World ? particle.home : here);
        if (particle.sprite)
            DrawAtUnitSize(painter, *particle.sprite, placement, ColorOf(particle));
        else
            DrawSquare(painter, placement, ColorOf(particle));
    }
}

Affine ParticleSystem::PlacementOf(const Particle& particle, const Affine& home) const {
    const auto wave = [&](float perSecond) {
        return std::sin((particle.phase + perSecond * particle.age) * kFullTurn);
    };
    const Flight flight(drag, particle.age);
    // Turns the pull down the screen into the object's own axes. The factor offsets the scale that
    // the inverse takes out: at scale 2, a gravity of 3 pulls with 6 in the world and 3 in the
    // object's units.
    const Vec2 pull = home.Inverse().Direction({0, -gravity * glm::length(home.y)});

    Vec2 position = particle.start + particle.velocity * flight.reach + pull * flight.fall;
    // Subtracting the wave at age 0 makes the swing start from the birthplace, whatever the phase.
    if (sway != 0) position.x += sway * (wave(swayRate) - wave(0));
    float degrees = particle.angle + particle.spin * particle.age;
    // The heading comes from the present velocity, what is left of the first speed plus what the
    // fall has gained, so it tips over along the arc.
    if (facesMotion) degrees += DirectionAngle(particle.velocity * flight.speedLeft + pull * flight.reach);
    Vec2 scale(particle.size * OverLife(sizeOverLife, particle.age / particle.lifetime, 1.0f));
    // The wave runs from 1 through 0 to -1, so the width shrinks to nothing and comes back
    // mirrored.
    if (flutter != 0) scale.x *= wave(flutter);
    return home * Affine::From(position, degrees, scale);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float share = particle.age / particle.lifetime;
    const Color color = particle.color * OverLife(colorOverLife, share, kWhite);
    // Both alphas count, that of the colour and that of `alphaOverLife`. Its default keys 1, 1, 0
    // hold until half of the life and are at 0.5 after three quarters.
    return color.WithAlpha(color.a * OverLife(alphaOverLife, share, 1.0f));
}

} // namespace engine
