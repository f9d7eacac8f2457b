/*
 * Reads the timed values of clips from data and samples them. Times are divided by the clip's
 * length while reading, so keys and moments hold ascending shares from 0 to 1. Stepped values
 * become moments that hold until the next one, while a Curve glides between its keys and adds a
 * sine wave. Motion blends the sampled channels of two poses, and Playhead tells which moments a
 * stretch of playing time has passed.
 */
#include "engine/animation/keys.h"

#include <fmt/core.h>

#include "engine/core/lasting.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr Ease kUsualEase = Ease::InOutSine;

constexpr std::pair<std::string_view, Motion::Channel> kChannels[] = {
    {"x", &Motion::x},           {"y", &Motion::y},           {"turn", &Motion::turn},       {"scale", &Motion::scale},
    {"scaleX", &Motion::scaleX}, {"scaleY", &Motion::scaleY}, {"stretch", &Motion::stretch},
};

/// The key of a map by time: "0.2", "0.2 0.8" or "0.2 OutBack".
struct Stamp {
    std::vector<float> moments;
    std::optional<Ease> ease;
};

// In a clip of 2 seconds, "0.5 1 OutBack" gives the moments 0.25 and 0.5 with one ease. A number
// outside the clip falls through to the ease lookup and fails there. The division needs a length
// above 0.
Stamp ReadStamp(const Data::Entry& entry, float length) {
    Stamp stamp;
    for (const std::string_view word : Words(entry.key)) {
        const std::optional<float> seconds = ParseNumber<float>(word);
        if (seconds && *seconds >= 0 && *seconds <= length)
            stamp.moments.push_back(*seconds / length);
        else if (!(stamp.ease = EnumFromName<Ease>(word)))
            entry.value.Fail(fmt::format("\"{}\" is neither a time from 0 to {} nor an ease", word, length));
    }
    if (stamp.moments.empty()) entry.value.Fail(fmt::format("\"{}\" names no time", entry.key));
    return stamp;
}

template <class Key>
void PutInOrder(std::vector<Key>& keys, const Data& data) {
    // The sort needn't be stable, since keys with equal times are refused right after it. They
    // would also make a glide of no duration.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.at < b.at; });
    if (std::adjacent_find(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.at == b.at; }) !=
        keys.end())
        data.Fail("two keys have the same time");
}

// A single number fills all four places, and three numbers leave the fourth at 0.
glm::vec4 ReadNumbers(const Data& data, int width) {
    if (width == 1) return glm::vec4(data.AsFloat());
    if (width < Curve::kColorWidth) return {ReadValue<Vec3>(data), 0};
    const auto color = ReadValue<Color>(data);
    return {color.r, color.g, color.b, color.a};
}

// [1, 0.5, 0.2] is one value for a width of 3, but three keys for a width of 1.
bool IsOneValue(const Data& data, int width) {
    if (!data.IsList()) return !data.IsMap();
    return width > 1 && !data.Items().empty() && data.Items().front().GetKind() == Data::Kind::Number;
}

} // namespace

// The moments point into the data, which must outlive them.
std::vector<Moment> ReadMoments(const Data& data, float length) {
    if (!data.IsMap() && !data.IsList()) return {{0, &data}};
    std::vector<Moment> moments;
    if (data.IsList()) {
        // Dividing by the number of items gives the last one as long a stay as the others: four
        // items start at 0, 0.25, 0.5 and 0.75.
        for (const Data& item : data.Items())
            moments.push_back({float(moments.size()) / float(data.Items().size()), &item});
        return moments;
    }
    for (const Data::Entry& entry : data.Entries()) {
        const Stamp stamp = ReadStamp(entry, length);
        if (stamp.ease) entry.value.Fail("this changes at once, and takes no ease");
        for (const float at : stamp.moments) moments.push_back({at, &entry.value});
    }
    PutInOrder(moments, data);
    return moments;
}

float ReadLength(const Data& clip, float otherwise) {
    const Data* length = clip.Find("length");
    if (length && length->AsFloat() <= 0) length->FailExpecting("a length above 0");
    return length ? length->AsFloat() : otherwise;
}

float ReadBlend(const Data& clip, float otherwise) {
    const Data* blend = clip.Find("blend");
    if (blend && blend->AsFloat() < 0) blend->FailExpecting("0 seconds or more");
    return blend ? blend->AsFloat() : otherwise;
}

Data KeyOf(const Data::Entry& entry) {
    Data key(entry.key);
    key.source = entry.value.source;
    return key;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words = Split(text, ' ');
    std::erase(words, std::string_view());
    return words;
}

std::span<const Data> OneOrMany(const Data& data) {
    // The span for a single value points at the argument itself, so a temporary must not be passed
    // and kept.
    return data.IsList() || data.IsNull() ? data.Items() : std::span(&data, 1);
}

const Data& Optional(const Data& map, std::string_view key) {
    struct Absent {
        Data value;
    };
    // The value for a lacking key can't be a local one, because a reference to it is returned.
    const Data* found = map.Find(key);
    return found ? *found : Lasting<Absent>().value;
}

// Leaves at least one key behind, which KeyedAt relies on. A wave of 0 counts as no wave, so an
// empty list or a map with only settings fails.
Curve::Curve(const Data& data, float length, int width, float neutral) {
    if (IsOneValue(data, width))
        _keys.push_back({0, ReadNumbers(data, width), kUsualEase});
    else if (data.IsList())
        ReadList(data, width);
    else
        ReadMap(data, length, width);
    if (_keys.empty() && _wave == 0) data.FailExpecting("a value, keys or a wave");
    if (_keys.empty()) _keys.push_back({0, glm::vec4(neutral), kUsualEase});
}

void Curve::ReadList(const Data& list, int width) {
    // Unlike in ReadMoments the last item lands on the end: three items lie at 0, 0.5 and 1. The
    // lower bound of 1 keeps a single item from dividing by 0.
    const float gaps = std::max(float(list.Items().size()) - 1, 1.0f);
    for (const Data& item : list.Items())
        _keys.push_back({float(_keys.size()) / gaps, ReadNumbers(item, width), kUsualEase});
}

void Curve::ReadMap(const Data& map, float length, int width) {
    // Looked up before the loop, because keys written above "ease" take it too.
    const Ease usual = map.Find("ease") ? ReadValue<Ease>(map["ease"]) : kUsualEase;
    for (const Data::Entry& entry : map.Entries()) {
        if (entry.key == "wave")
            _wave = entry.value.AsFloat();
        else if (entry.key == "cycles")
            _cycles = entry.value.AsFloat();
        else if (entry.key == "lag")
            _lag = entry.value.AsFloat();
        else if (entry.key == "around")
            _keys.push_back({0, ReadNumbers(entry.value, width), usual});
        else if (entry.key != "ease") {
            const Stamp stamp = ReadStamp(entry, length);
            for (const float at : stamp.moments)
                _keys.push_back({at, ReadNumbers(entry.value, width), stamp.ease.value_or(usual)});
        }
    }
    // "around" is a key at 0, so it fails here beside another key for that time.
    PutInOrder(_keys, map);
}

// Holds the first value before the first key and the last value from the last key on. In between,
// the ease of the key ahead applies: with keys at 0.2 and 0.6, a progress of 0.4 is half of the
// way in time. As the next key is strictly later, the divisor is above 0.
glm::vec4 Curve::KeyedAt(float progress) const {
    const auto next = std::find_if(_keys.begin(), _keys.end(), [&](const Key& key) { return key.at > progress; });
    if (next == _keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == _keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (progress - last.at) / (next->at - last.at)));
}

// The lag counts in cycles, not seconds. A wave of 2 with one cycle and no lag adds 2 at a
// progress of 0.25. The swing is added to all four numbers, and a whole number of cycles ends
// where it began.
glm::vec4 Curve::At(float progress) const {
    const float swing = _wave == 0 ? 0 : _wave * std::sin(2 * kPi * (progress * _cycles - _lag));
    return KeyedAt(progress) + swing;
}

void Curve::Negate() {
    for (Key& key : _keys) key.value = -key.value;
    _wave = -_wave;
}

Motion::Channel Motion::ChannelNamed(std::string_view name) {
    for (const auto& [known, channel] : kChannels)
        if (known == name) return channel;
    return nullptr;
}

Motion Motion::Blend(const Motion& from, const Motion& to, float factor) {
    Motion blended;
    for (const auto& [name, channel] : kChannels) blended.*channel = Lerp(from.*channel, to.*channel, factor);
    // Replaces the plain mix from the loop. Counting from the new turn makes a factor of 1 land
    // exactly on it.
    blended.turn = to.turn + DeltaAngle(to.turn, from.turn) * (1 - factor);
    return blended;
}

// Finds the first pass whose moment is not before `before`. In a loop of 2 seconds with a share of
// 0.25 and a `before` of 3, that is pass 2, at 4.5 seconds. The start counts and the end doesn't,
// so stretches that join each other report a moment once.
bool Playhead::Crossed(float at, double before) const {
    const double passes = loop ? std::max(std::ceil(before / length - at), 0.0) : 0;
    const double moment = (passes + at) * length;
    return before <= moment && moment < time;
}

} // namespace engine
