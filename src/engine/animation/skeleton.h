#pragma once

#include "engine/animation/track_entry.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

class SkeletonLink;

/// A rig in a skin that plays clips. A name that the rig lacks throws and changes nothing.
class Skeleton : public Drawable {
public:
    Color color;
    float timeScale = 1;
    /// Whether its clips run on while the game's time stands still. An animator that plays its clips sets it.
    bool realTime = false;
    /// Its texture takes the place of the skin's own page. Shared pictures, such as a wardrobe, stay as they are.
    Ref<Material> material;

    const Ref<Rig>& GetRig() const { return _rig; }
    float Duration(std::string_view clip) const { return _rig->Duration(clip); }

    /// Replaces what plays and waits on the track. A higher track overrides the channels that its clip has keys for.
    Ref<TrackEntry> Play(std::string_view clip, bool loop = false, int track = 0);
    /// Begins `delay` seconds after the entry before it began; without a delay, when that one's pass ends.
    Ref<TrackEntry> Queue(std::string_view clip, bool loop = false, float delay = 0, int track = 0);
    /// Loops the clip on track 0, without starting it anew if it already loops there.
    void KeepLooping(std::string_view clip);
    /// Empty when the track has played nothing.
    Ref<TrackEntry> Current(int track = 0) const;

    /// Attachments that were set stay, as far as the new skin has them.
    void SetSkin(const std::string& skin);
    /// Shows an attachment of the skin, or with the empty name nothing, whenever no clip has keys for the slot.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    /// The name of what the slot shows now; empty for nothing.
    std::string_view ShownAttachment(std::string_view slot) const;

    /// In this object's local space.
    const BonePose& PoseOf(std::size_t bone) const { return _bones.at(bone).pose; }
    /// Moves a bone by this much in its parent's space, on top of what the clips do.
    void SetBoneShift(std::size_t bone, Vec2 shift) { _bones.at(bone).shift = shift; }

    /// For the frame loop.
    static void AdvanceAll();

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;
    void WhenLoaded() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class SkeletonBand;
    friend class SkeletonLink;
    /// What plays, then what waits.
    using Track = std::vector<std::unique_ptr<TrackEntry>>;

    struct Bone {
        Motion motion, blendsFrom;
        Vec2 shift{0};
        BonePose pose;
        Affine placement;
    };
    struct Slot {
        std::optional<Attachment> chosen, keyed;
        Color color, blendsFrom;
        bool beginsBand = false;
    };

    Track& TrackAt(int track);
    void BeginBlend(const RigClip& clip);
    void Advance(float seconds);
    void AdvanceTrack(std::size_t track, double seconds);
    void TellLinks(void (SkeletonLink::*step)());
    void Pose();
    void Sample(const TrackEntry& entry);
    void Blend(float weight);
    void PlaceBones();
    Attachment OwnAttachment(std::size_t slot) const;
    Attachment ShownBy(std::size_t slot) const;
    void DrawBand(Painter& painter, std::size_t firstSlot) const;
    void DrawSlot(Painter& painter, const Affine& world, std::size_t index) const;

    Ref<Rig> _rig;
    std::string _skinName, _firstClip;
    bool _firstClipLoops = true;
    /// The attachments that were set, by slot name, for a copy to keep.
    std::map<std::string, std::string> _attachments;

    const Skin* _skin = nullptr;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<Track> _tracks;
    std::vector<Ref<SkeletonLink>> _links;
    float _blend = 0, _blended = 0;
    /// A pose that nobody has seen is not blended from.
    bool _seen = false;
};

/// Draws the slots of the skeleton on its object from one of them up to the next band, at an order of its own,
/// so that other things can be drawn in between.
class SkeletonBand : public Drawable {
public:
    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;
    void WhenLoaded() override;

private:
    std::string _from;
    Ref<Skeleton> _skeleton;
    std::size_t _firstSlot = 0;
};

} // namespace engine
