#pragma once

#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/animation/ease.h"
#include "engine/core/data.h"
#include "engine/core/math.h"

// What the clips of rigs and of animators are made of. Data gives times in seconds; here they are shares of the clip.

namespace engine {

/// A value of data and the moment of a clip that it belongs to.
struct Moment {
    float at;
    const Data* value;
};

/// Values that hold until the next: one for the whole clip, a list of equally long ones, or a map by time.
std::vector<Moment> ReadMoments(const Data& data, float length);
/// A clip's `length`, which is positive.
float ReadLength(const Data& clip, float otherwise);
/// A clip's `blend`: the seconds that it takes to come out of the pose before it.
float ReadBlend(const Data& clip, float otherwise);
/// A map's key as a value, so that a mistake in it is reported at its line.
Data KeyOf(const Data::Entry& entry);
std::vector<std::string_view> Words(std::string_view text);
/// The items of a list, or the one value.
std::span<const Data> OneOrMany(const Data& data);
/// Null when the map lacks the key.
const Data& Optional(const Data& map, std::string_view key);

/// The place of the item that has this `name`.
template <class Item>
std::optional<std::size_t> IndexOf(const std::vector<Item>& items, std::string_view name) {
    for (std::size_t index = 0; index < items.size(); ++index)
        if (items[index].name == name) return index;
    return std::nullopt;
}

/// Up to four numbers that glide from key to key, with a wave on top.
class Curve {
public:
    static constexpr int kColorWidth = 4;

    /// `width` numbers to a value. `neutral` is what a wave without keys swings about.
    Curve(const Data& data, float length, int width = 1, float neutral = 0);

    glm::vec4 At(float progress) const;
    void Negate();

private:
    struct Key {
        float at;
        glm::vec4 value;
        /// Of the way to this key.
        Ease ease;
    };

    void ReadList(const Data& list, int width);
    void ReadMap(const Data& map, float length, int width);
    glm::vec4 KeyedAt(float progress) const;

    std::vector<Key> _keys;
    float _wave = 0, _cycles = 1, _lag = 0;
};

/// The last of the steps that has been reached, or null before the first.
template <class Step>
const Step* StepAt(const std::vector<Step>& steps, float progress) {
    const Step* reached = nullptr;
    for (const Step& step : steps)
        if (step.at <= progress) reached = &step;
    return reached;
}

/// How far a bone or an object is from its rest.
struct Motion {
    using Channel = float Motion::*;

    float x = 0, y = 0, turn = 0, scale = 1, scaleX = 1, scaleY = 1;
    /// Taller and thinner by this factor.
    float stretch = 1;

    /// Null for a name that is no channel.
    static Channel ChannelNamed(std::string_view name);
    /// Turns the short way round.
    static Motion Blend(const Motion& from, const Motion& to, float factor);
    Vec2 Scale() const { return Vec2(stretch > 0 ? scaleX / stretch : 0, scaleY * stretch) * scale; }
};

/// A position in a clip that plays.
struct Playhead {
    double time = 0;
    float length = 1;
    bool loop = false;

    float Progress() const {
        return float(loop ? time / length - std::floor(time / length) : std::min(time / length, 1.0));
    }
    bool HasEnded() const { return time > length; }
    /// Whether it has gone over that share of the clip since the time `before`.
    bool Crossed(float at, double before) const;
};

/// The weight of a new pose that takes `blend` seconds to come in.
inline float BlendWeight(double elapsed, float blend) {
    return elapsed < blend ? Eased(Ease::OutSine, float(elapsed) / blend) : 1;
}

} // namespace engine
