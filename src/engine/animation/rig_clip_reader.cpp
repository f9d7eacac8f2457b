/*
 * Turns the written clips of a rig into RigClips whose keys refer to bones and slots by index.
 * ReadClip layers each clip: first the keys of its bases, stretched to fit, then an optional
 * mirroring, and last its own keys, which replace inherited ones of the same channel. Bases are
 * read on demand by recursion, and finished clips are kept in the rig. Bones, slots and skins must
 * have been read before, because keys are checked against them.
 */
#include <fmt/core.h>

#include "engine/animation/rig_reader.h"

namespace engine {
namespace {

bool IsSetting(std::string_view key) {
    return key == "length" || key == "blend" || key == "base" || key == "mirror" || key == "events";
}

// Later keys replace the earlier ones of the same channel.

void Put(RigClip& clip, RigClip::MotionKeys keys) {
    std::erase_if(clip.motions,
                  [&](const auto& old) { return old.bone.index == keys.bone.index && old.channel == keys.channel; });
    clip.motions.push_back(std::move(keys));
}

template <class SlotKeys>
void Put(std::vector<SlotKeys>& list, SlotKeys keys) {
    std::erase_if(list, [&](const SlotKeys& old) { return old.slot.index == keys.slot.index; });
    list.push_back(std::move(keys));
}

/// The base runs a whole number of times, a little faster or slower, so that the clip loops without a jump.
void BuildOn(RigClip& clip, RigClip base) {
    // A base of 0.6 seconds in a clip of 2 runs 3 times, at about 0.67 seconds a pass. A base that
    // is far longer than the clip would round to 0, so it runs once.
    const int repeats = std::max(int(std::lround(clip.length / base.length)), 1);
    for (RigClip::MotionKeys& keys : base.motions) {
        // Multiplied rather than set, because the base may itself repeat a base of its own: 2
        // times 3 gives 6. The delay stays as it is, since it counts in passes of the keys.
        keys.bone.repeats *= float(repeats);
        Put(clip, std::move(keys));
    }
    const auto takeSlotKeys = [&](auto& to, auto& from) {
        for (auto& keys : from) {
            keys.slot.repeats *= float(repeats);
            Put(to, std::move(keys));
        }
    };
    takeSlotKeys(clip.colors, base.colors);
    takeSlotKeys(clip.attachments, base.attachments);
    // Cues have no repeats of their own, so they are written out for every pass: one at 0.5 in a
    // base that runs twice lands at 0.25 and 0.75.
    for (int pass = 0; pass < repeats; ++pass)
        for (const RigClip::Cue& cue : base.events)
            clip.events.push_back({(float(pass) + cue.at) / float(repeats), cue.name});
}

void ReadEvents(RigClip& clip, const Data& events) {
    // ReadMoments would take null for a value at time 0.
    if (events.IsNull()) return;
    for (const Moment& moment : ReadMoments(events, clip.length))
        for (const Data& name : OneOrMany(*moment.value)) clip.events.push_back({moment.at, name.AsText()});
}

// A reflection from left to right reverses only sideways movement and turning; height and scales
// stay.
void Reflect(RigClip::MotionKeys& keys) {
    if (keys.channel == &Motion::x || keys.channel == &Motion::turn) keys.curve.Negate();
}

/// The other one of a pair of bones or slots; one that has no twin stands for itself.
template <class Item>
std::size_t Twin(const std::vector<Item>& items, std::size_t index) {
    std::string name = items[index].name;
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.ends_with('L') ? 'R' : 'L';
    return IndexOf(items, name).value_or(index);
}

} // namespace

// The rig's map keeps its clips in place, so the returned reference stays valid while further
// clips are added.
const RigClip& RigReader::ReadClip(const Data& name) {
    if (_rig.HasClip(name.AsText())) return _rig.Clip(name.AsText());
    // A clip that was begun but isn't finished is still being read further up the recursion, so
    // Begin can report it as building on itself.
    const Data& data = _clips.Begin(name);
    const std::span<const Data> bases = OneOrMany(Optional(data, "base"));
    RigClip clip;
    clip.name = name.AsText();
    // Without a length of its own, a clip takes that of its first base. The length has to be known
    // before any key is read, as times are divided by it.
    clip.length = ReadLength(data, bases.empty() ? clip.length : ReadClip(bases.front()).length);
    clip.blend = ReadBlend(data, _rig._blend);
    // BuildOn gets a copy that it can take apart; the finished base stays whole for other clips.
    for (const Data& base : bases) BuildOn(clip, ReadClip(base));
    // Comes before the clip's own keys, so that only inherited ones are mirrored.
    if (data.Find("mirror") && data["mirror"].AsBool()) Mirror(clip);
    for (const Data::Entry& entry : data.Entries())
        if (!IsSetting(entry.key)) ReadKeys(clip, entry);
    ReadEvents(clip, Optional(data, "events"));
    // Cues at the same moment keep their order, those of the bases before the clip's own.
    std::stable_sort(clip.events.begin(), clip.events.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    return _rig._clips[name.AsText()] = std::move(clip);
}

void RigReader::ReadKeys(RigClip& clip, const Data::Entry& entry) const {
    const Data* stagger = entry.value.Find("stagger");
    float delay = 0;
    // Each further target starts later: a stagger of 0.1 seconds in a clip of 2 gives delays of 0,
    // 0.05 and 0.1.
    for (const Named& target : Expand(entry.key)) {
        for (const Data::Entry& channel : entry.value.Entries())
            if (&channel.value != stagger) ReadChannel(clip, target, delay, channel);
        if (stagger) delay += stagger->AsFloat() / clip.length;
    }
}

void RigReader::ReadChannel(RigClip& clip, const Named& target, float delay, const Data::Entry& channel) const {
    const Data& keys = channel.value;
    // Movement looks the target up among the bones, "color" and "show" among the slots, so one
    // entry can hold both only if the name exists as both.
    if (const Motion::Channel moved = Motion::ChannelNamed(channel.key)) {
        // A wave without keys swings about the channel's value at rest, which is 0 for x and 1 for
        // scale.
        RigClip::MotionKeys motion{
            {Bone(target.name, keys), 1, delay}, moved, Curve(keys, clip.length, 1, Motion().*moved)};
        if (target.mirrored) Reflect(motion);
        Put(clip, std::move(motion));
    } else if (channel.key == "color") {
        Put(clip.colors, {{Slot(target.name, keys), 1, delay}, Curve(keys, clip.length, Curve::kColorWidth, 1)});
    } else if (channel.key == "show") {
        RigClip::AttachmentKeys shown{{Slot(target.name, keys), 1, delay}, {}};
        for (const Moment& moment : ReadMoments(keys, clip.length))
            shown.steps.push_back({moment.at, KeyedAttachment(shown.slot.index, *moment.value)});
        Put(clip.attachments, std::move(shown));
    } else {
        keys.Fail(fmt::format("there is no channel \"{}\"", channel.key));
    }
}

// One skin that has the picture for this slot is enough; the same name on another slot doesn't
// count. A slot that repeats others accepts the plain name even without a picture.
Attachment RigReader::KeyedAttachment(std::size_t slot, const Data& name) const {
    if (name.IsNull()) return Attachment::None;
    if (!_rig._slots[slot].repeated.empty() && name.AsText() == _rig.NameOf(Attachment::Plain))
        return Attachment::Plain;
    for (const auto& [skinName, skin] : _rig._skins)
        for (const auto& [attachment, sprite] : skin.slots[slot].sprites)
            if (_rig.NameOf(attachment) == name.AsText()) return attachment;
    name.Fail(fmt::format("no skin has an attachment \"{}\" for {}", name.AsText(), _rig._slots[slot].name));
}

// Twins trade places one for one, so no two sets of keys end up on the same channel of a bone.
// Colors and attachments only change sides.
void RigReader::Mirror(RigClip& clip) const {
    for (RigClip::MotionKeys& keys : clip.motions) {
        keys.bone.index = Twin(_rig._bones, keys.bone.index);
        Reflect(keys);
    }
    for (RigClip::ColorKeys& keys : clip.colors) keys.slot.index = Twin(_rig._slots, keys.slot.index);
    for (RigClip::AttachmentKeys& keys : clip.attachments) keys.slot.index = Twin(_rig._slots, keys.slot.index);
}

} // namespace engine
