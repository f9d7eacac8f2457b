#pragma once

#include <optional>

#include "engine/core/random.h"
#include "engine/render/drawable.h"

namespace engine {

/// Sparkles, drops, dust, bubbles and confetti. Lengths are in its object's units, so an effect scales and turns with
/// the object; time is game time. A `Span` is one number, or `[least, most]` for each particle to draw from.
///
///     ParticleSystem: {sprites: [Effects/star], burst: 24, startLifetime: 0.8, size: [0.2, 0.5], speed: [2, 6],
///                      drag: 4, gravity: 3, spin: [-180, 180], sizeOverLife: [0, 1, 0.8, 0]}
class ParticleSystem : public Drawable {
public:
    using Span = Vec2;
    /// Particles are born anywhere in a box or a disc, or on the rim of a ring.
    enum class Shape { Box, Disc, Ring };
    /// Particles stay where they were born, or travel with the object.
    enum class Space { World, Local };

    // When

    /// It plays whenever it is enabled.
    bool autoPlay = false;
    bool loops = false;
    /// Its object is destroyed once it has played and neither it nor a system below it has anything left to show.
    bool destroysObject = false;
    /// Seconds from `Play` to the first round, and of a round.
    float delay = 0, duration = 1;
    /// Particles at the start of each round, and in each second of it.
    int burst = 0;
    float rate = 0;
    /// While this many live, no more are born.
    int limit = 200;

    // Birth. A change touches only the particles born after it.

    Shape shape = Shape::Disc;
    /// The shape's width and height.
    Vec2 area{0};
    float startLifetime = 1;
    /// A life is shorter by up to this share.
    float lifetimeSpread = 0;
    Color startColor = kWhite;
    /// Each particle takes one of each; the colour is multiplied by `startColor`. Without sprites it is a square.
    std::vector<Color> colors;
    std::vector<Ref<Sprite>> sprites;
    /// Of a particle's longer side.
    Span size{0.25f};
    Span speed{1};
    /// Degrees from the object's x axis: where they fly, and how wide the fan is.
    float direction = 90, spread = 360;
    /// Degrees, and degrees a second.
    Span angle{0}, spin{0};

    // Life

    Space space = Space::World;
    /// Down the screen, however the object is turned. Negative rises.
    float gravity = 0;
    /// How fast the air brakes them: after 1 / `drag` seconds about a third of the speed is left.
    float drag = 0;
    /// How far they swing from side to side, and how many times a second.
    float sway = 0, swayRate = 1;
    /// Turns a second about their own upright axis, like falling paper.
    float flutter = 0;
    /// A sprite's x axis points where it flies, and `angle` is added to that.
    bool facesMotion = false;
    /// Factors, spread evenly from birth to death. Empty means no change.
    std::vector<float> sizeOverLife, alphaOverLife{1, 1, 0};
    std::vector<Color> colorOverLife;

    /// Also plays the systems below it. One that is looping goes on; any other begins again and keeps its particles.
    /// Does nothing to one that is disabled or inactive.
    void Play();
    /// No more are born, here or below; those that live run their course.
    void Stop();
    /// From `Play` until `Stop`, or until its round is over and its last particle has died.
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return int(_particles.size()); }

    /// For the frame loop.
    static void StepAll();

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;
    void WhenLoaded() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    /// All but its age is fixed at birth, and its place follows from its age: a frame that is not drawn costs little,
    /// and the flight is the same at any frame rate.
    struct Particle {
        float age, lifetime;
        /// Where the object stood at its birth.
        Affine home;
        Vec2 start, velocity;
        float size, angle, spin;
        /// Turns; keeps it out of step with the others as it sways and flutters.
        float phase;
        Color color;
        Ref<Sprite> sprite;
    };

    template <class Visit>
    void WithThoseBelow(Visit visit);
    void Begin();
    void Step(float seconds);
    void Emit(float seconds);
    void EmitBurst(const Affine& home);
    void EmitStream(float seconds, Affine home);
    void Bear(const Affine& home, float age);
    Vec2 PickBirthplace();
    float Pick(Span span) { return _dice.Range(span.x, span.y); }
    void DestroyObjectIfSpent();
    bool IsEmitting() const { return _playing && (loops || _time < duration); }
    Affine PlacementOf(const Particle& particle, const Affine& home) const;
    Color ColorOf(const Particle& particle) const;

    std::vector<Particle> _particles;
    Dice _dice;
    /// Since the first round began; negative during the delay.
    double _time = 0;
    double _nextBurst = 0;
    /// The part of a particle that the rate has earned so far.
    float _earned = 0;
    std::optional<Vec2> _lastOrigin;
    bool _playing = false, _hasPlayed = false;
};

} // namespace engine
