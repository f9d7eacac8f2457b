/*
 * Plays clips on a rig's bones and slots and draws the result. `AdvanceAll` moves the entries of
 * each track on, lets the links steer, and calls `Pose`, which samples the front entry of each
 * track, blends it with the motion before, and places the bones from parent to child. Drawing uses
 * the placements and colors that the last `Pose` left, but looks up attachments afresh for each
 * slot. `WhenLoaded` has to size the bones and slots first, since the rest indexes them by the
 * rig's numbers.
 */
#include "engine/animation/skeleton.h"

#include <fmt/core.h>

#include "engine/animation/skeleton_links.h"
#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

LiveList<Skeleton>& LiveSkeletons() { return Lasting<LiveList<Skeleton>>(); }

} // namespace

Ref<TrackEntry> Skeleton::Play(std::string_view clip, bool loop, int track) {
    // An unknown clip throws here, while the track and the running blend are still untouched.
    auto entry = std::make_unique<TrackEntry>(_rig->Clip(clip), loop);
    Track& entries = TrackAt(track);
    BeginBlend(entry->_clip);
    entries.clear();
    return entries.emplace_back(std::move(entry)).get();
}

Ref<TrackEntry> Skeleton::Queue(std::string_view clip, bool loop, float delay, int track) {
    Track& entries = TrackAt(track);
    // With nothing to wait for, the clip starts at once and the delay is dropped.
    if (entries.empty()) return Play(clip, loop, track);
    auto entry = std::make_unique<TrackEntry>(_rig->Clip(clip), loop);
    const TrackEntry& before = *entries.back();
    // Never earlier than the time already reached. Behind a looping 2 s clip that is at 5 s, no
    // delay gives 6, the end of its third pass, and a delay of 3 gives 5, so it takes over at the
    // next step.
    entry->_startsAt = std::max(delay > 0 ? delay : before.EndOfPass(), before._playhead.time);
    return entries.emplace_back(std::move(entry)).get();
}

void Skeleton::KeepLooping(std::string_view clip) {
    const Ref<TrackEntry> current = Current();
    if (current && current->IsLooping() && current->ClipName() == clip)
        _tracks.front().resize(1);
    else
        Play(clip, /*loop=*/true);
}

Ref<TrackEntry> Skeleton::Current(int track) const {
    // A negative track becomes a huge index here, so it finds nothing instead of throwing as
    // `TrackAt` does.
    const auto index = std::size_t(track);
    return index < _tracks.size() && !_tracks[index].empty() ? _tracks[index].front().get() : nullptr;
}

Skeleton::Track& Skeleton::TrackAt(int track) {
    if (track < 0) throw std::invalid_argument("tracks are numbered from 0");
    if (std::size_t(track) >= _tracks.size()) _tracks.resize(std::size_t(track) + 1);
    return _tracks[std::size_t(track)];
}

void Skeleton::SetSkin(const std::string& skin) {
    _skin = &_rig->SkinNamed(skin);
    _skinName = skin;
    for (const auto& claim : _skin->claims) claim();
    // The rest pose belongs to the skin, so the bones have to be placed again before anything is
    // drawn or follows them.
    Pose();
}

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const std::size_t index = _rig->SlotIndex(slot);
    const Attachment chosen = _rig->AttachmentNamed(attachment);
    // `None` needs no sprite in the skin, as it hides the slot. All checks come before the first
    // write, so a throw leaves the slot as it was.
    if (chosen != Attachment::None && !_skin->slots[index].sprites.contains(chosen))
        throw std::invalid_argument(fmt::format("{} has no attachment \"{}\" for {}", Name(), attachment, slot));
    _slots[index].chosen = chosen;
    _attachments[std::string(slot)] = attachment;
}

std::string_view Skeleton::ShownAttachment(std::string_view slot) const {
    return _rig->NameOf(ShownBy(_rig->SlotIndex(slot)));
}

void Skeleton::AdvanceAll() {
    LiveSkeletons().ForEach([](Skeleton& skeleton) {
        // The cap keeps a long stall from running clips far ahead. A negative time scale counts as
        // 0, and at 0 the links still steer and the pose is still renewed.
        const float seconds = skeleton.realTime ? std::min(Clock::RealDelta(), Clock::kLongestFrame) : Clock::Delta();
        Guard("Skeleton", [&] { skeleton.Advance(seconds * std::max(skeleton.timeScale, 0.0f)); });
    });
}

void Skeleton::Advance(float seconds) {
    if (!_rig || !_skin) return;
    // Counted before the tracks move, so that a blend begun by one of them starts from 0 and not
    // from this frame's seconds.
    _blended += seconds;
    for (std::size_t track = 0; track < _tracks.size(); ++track) AdvanceTrack(track, seconds);
    TellLinks(&SkeletonLink::Steer);
    // A handler or a link may have disabled the skeleton. Leaving here keeps `_seen` false, as
    // `WhenDisabled` set it.
    if (!IsLive()) return;
    Pose();
    _seen = true;
}

// Each round advances the front entry and, if it has passed the start of the next, hands the rest
// of the time on. With the front at 1.9 s, the next due at 2.0 and a step of 0.3, the front
// reaches 2.2, is dropped, and the next one begins with 0.2.
void Skeleton::AdvanceTrack(std::size_t track, double seconds) {
    while (IsLive() && Current(int(track))) {
        const Ref<TrackEntry> entry = Current(int(track));
        entry->Advance(seconds);
        // Fetched only after the handlers ran: playing a clip on a new track may have moved the
        // whole list. If they replaced the entry itself, its successor waits for the next frame.
        Track& entries = _tracks[track];
        if (!entry || entries.size() < 2 || entry->_playhead.time <= entries[1]->_startsAt) return;
        // A time set far ahead by `SetTime` must not give the next entry more than this frame's
        // share.
        seconds = std::min(entry->_playhead.time - entries[1]->_startsAt, seconds);
        entries.erase(entries.begin());
        BeginBlend(entries.front()->_clip);
    }
}

void Skeleton::TellLinks(void (SkeletonLink::*step)()) {
    // By index: a link may add another.
    for (std::size_t i = 0; i < _links.size(); ++i)
        if (SkeletonLink* link = _links[i].Get(); link && link->IsEnabled())
            Guard(link->Type().name, [&] { (link->*step)(); });
}

// One blend serves all tracks, so a clip that starts on any of them blends the whole pose.
// Attachments are not part of it and switch at once.
void Skeleton::BeginBlend(const RigClip& clip) {
    _blend = _seen ? clip.blend : 0;
    _blended = 0;
    // This may itself be a half blended motion, so a clip that interrupts a blend goes on from
    // where the bones are.
    for (Bone& bone : _bones) bone.blendsFrom = bone.motion;
    for (Slot& slot : _slots) slot.blendsFrom = slot.color;
}

void Skeleton::Pose() {
    // Sampling writes only the channels that have keys. The others would keep last frame's values
    // without this reset.
    for (Bone& bone : _bones) bone.motion = {};
    for (Slot& slot : _slots) {
        slot.keyed.reset();
        slot.color = kWhite;
    }
    // Rising order lets a higher track overwrite what a lower one wrote.
    for (const Track& track : _tracks)
        if (!track.empty()) Sample(*track.front());
    if (const float weight = BlendWeight(_blended, _blend); weight < 1) Blend(weight);
    PlaceBones();
    TellLinks(&SkeletonLink::Follow);
}

void Skeleton::Sample(const TrackEntry& entry) {
    const float progress = entry._playhead.Progress();
    // Each curve drives a single number of the motion, picked by the member pointer.
    for (const auto& [bone, channel, curve] : entry._clip.motions)
        _bones[bone.index].motion.*channel = curve.At(bone.Phase(progress)).x;
    for (const auto& [slot, curve] : entry._clip.colors) {
        const glm::vec4 keyed = curve.At(slot.Phase(progress));
        _slots[slot.index].color = {keyed.r, keyed.g, keyed.b, keyed.a};
    }
    // Without a step at this phase, the slot keeps what a lower track keyed.
    for (const auto& [slot, steps] : entry._clip.attachments)
        if (const auto* step = StepAt(steps, slot.Phase(progress))) _slots[slot.index].keyed = step->attachment;
}

void Skeleton::Blend(float weight) {
    for (Bone& bone : _bones) bone.motion = Motion::Blend(bone.blendsFrom, bone.motion, weight);
    for (Slot& slot : _slots) slot.color = Lerp(slot.blendsFrom, slot.color, weight);
}

// Relies on the rig listing each parent before its children, because a child reads the placement
// that its parent got in this same pass.
void Skeleton::PlaceBones() {
    const Rig& rig = *_rig;
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        Bone& bone = _bones[index];
        const BonePose& rest = _skin->rest[index];
        // The clips' offsets are scaled by the rig's unit, but the shift is already in the
        // parent's space.
        BonePose pose{rest.position + Vec2(bone.motion.x, bone.motion.y) * rig.Unit() + bone.shift,
                      rest.angle + bone.motion.turn, rest.scale * bone.motion.Scale()};
        if (const auto parentIndex = rig.Bones()[index].parent) {
            const Bone& parent = _bones[*parentIndex];
            // Under a mirrored parent a turn runs the other way: with the parent at 10 degrees, a
            // child's 30 gives -20 and not 40.
            const float turn = parent.placement.Determinant() < 0 ? -pose.angle : pose.angle;
            pose = {parent.placement * pose.position, parent.pose.angle + turn, parent.pose.scale * pose.scale};
        }
        bone.pose = pose;
        bone.placement = Affine::From(pose.position, pose.angle, pose.scale);
    }
}

Attachment Skeleton::OwnAttachment(std::size_t slot) const {
    const Skin::Slot& skin = _skin->slots[slot];
    // A clip's key goes before the attachment that was set, and that before the skin's own. A
    // choice that this skin lacks falls back to the skin's own.
    const Attachment wanted = _slots[slot].keyed.value_or(_slots[slot].chosen.value_or(skin.shown));
    return wanted == Attachment::None || skin.sprites.contains(wanted) ? wanted : skin.shown;
}

Attachment Skeleton::ShownBy(std::size_t slot) const {
    // A slot with a leader copies the leader's choice, but shows it only if it has a sprite for it
    // itself.
    const Attachment attachment = OwnAttachment(_rig->Slots()[slot].leader.value_or(slot));
    return _skin->slots[slot].sprites.contains(attachment) ? attachment : Attachment::None;
}

void Skeleton::Draw(Painter& painter) {
    // If a band begins at slot 0, the bands draw everything and nothing is left for this call.
    if (!_slots.empty() && !_slots.front().beginsBand) DrawBand(painter, 0);
}

void Skeleton::DrawBand(Painter& painter, std::size_t firstSlot) const {
    if (!_rig || !_skin) return;
    const Affine world = Self()->Placement();
    for (std::size_t index = firstSlot; index < _slots.size(); ++index) {
        // The first slot may carry the mark itself, so only later ones end the band. With bands at
        // 4 and 9 of 12 slots, the skeleton draws 0 to 3 and the bands 4 to 8 and 9 to 11.
        if (index > firstSlot && _slots[index].beginsBand) return;
        DrawSlot(painter, world, index);
        // Only a clip's key brings on the repeats, not an attachment that was set. They are drawn
        // again right after this slot, and so on top of it.
        if (_slots[index].keyed != Attachment::Plain) continue;
        for (const std::size_t repeated : _rig->Slots()[index].repeated) DrawSlot(painter, world, repeated);
    }
}

void Skeleton::DrawSlot(Painter& painter, const Affine& world, std::size_t index) const {
    const Skin::Slot& skin = _skin->slots[index];
    const auto shown = skin.sprites.find(ShownBy(index));
    if (shown == skin.sprites.end() || !shown->second) return;
    const Sprite& sprite = *shown->second;
    const Rig::Slot& slot = _rig->Slots()[index];
    Affine placement = world * _bones[slot.bone].placement;
    if (slot.mirrored) placement.x = -placement.x;
    const Color tint = color * skin.color * _slots[index].color;
    if (material && sprite.texture == _skin->page)
        material->DrawSprite(painter, sprite, placement, tint);
    else
        painter.DrawSprite(sprite, placement, tint);
}

void Skeleton::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("rig", _rig)("skin", _skinName)("clip", _firstClip)("loop", _firstClipLoops)("attachments", _attachments);
    fields("color", color)("timeScale", timeScale)("realTime", realTime)("material", material);
}

void Skeleton::WhenLoaded() {
    if (!_rig) throw std::invalid_argument("it needs a rig");
    _bones.resize(_rig->Bones().size());
    _slots.resize(_rig->Slots().size());
    // Played before the skin is set, so that the pose taken by `SetSkin` already shows the clip's
    // start. Attachments come last, since they are checked against the skin.
    if (!_firstClip.empty()) Play(_firstClip, _firstClipLoops);
    SetSkin(_skinName);
    // The call writes to the map being walked, but under a key that is already there, so nothing
    // is inserted.
    for (const auto& [slot, attachment] : _attachments) SetAttachment(slot, attachment);
}

void Skeleton::WhenEnabled() {
    Drawable::WhenEnabled();
    LiveSkeletons().Add(this);
}

void Skeleton::WhenDisabled() {
    Drawable::WhenDisabled();
    LiveSkeletons().Remove(this);
    // A clip played before the next advance then starts without a blend.
    _seen = false;
}

void SkeletonBand::Draw(Painter& painter) {
    if (_skeleton && _skeleton->IsLive()) _skeleton->DrawBand(painter, _firstSlot);
}

void SkeletonBand::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("from", _from);
}

void SkeletonBand::WhenLoaded() {
    _skeleton = GetComponent<Skeleton>();
    // The slots are empty until the skeleton has loaded, which is how a wrong order of components
    // shows.
    if (!_skeleton || _skeleton->_slots.empty())
        throw std::invalid_argument("it must come after a Skeleton on its object");
    _firstSlot = _skeleton->GetRig()->SlotIndex(_from);
    // Ends whichever band, or the skeleton's own drawing, comes before this slot.
    _skeleton->_slots[_firstSlot].beginsBand = true;
}

} // namespace engine
