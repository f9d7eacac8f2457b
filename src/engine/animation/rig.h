#pragma once

#include <functional>
#include <map>

#include "engine/animation/keys.h"
#include "engine/render/sprite.h"

namespace engine {

/// A place, turn and scale. Unlike an `Affine` it never skews, so that a scene object can match it exactly.
struct BonePose {
    Vec2 position{0};
    float angle = 0;
    Vec2 scale{1};
};

/// The name of something that a slot can show, as a number of its rig.
enum class Attachment { None = -1, Plain = 0 };

/// One look of a rig: its proportions, and the pictures of its slots.
struct Skin {
    struct Slot {
        std::map<Attachment, Ref<Sprite>> sprites;
        Attachment shown = Attachment::Plain;
        Color color;
    };

    std::vector<BonePose> rest;
    std::vector<Slot> slots;
    /// The first page of its own first art file, which a skeleton's material stands in for.
    Ref<Texture> page;
    /// Each counts some of its pictures as used by what is being loaded. The rig itself uses none.
    std::vector<std::function<void()>> claims;
};

/// A named movement of a rig.
struct RigClip {
    /// Whom some keys move, and how their time runs against the clip's.
    struct Target {
        std::size_t index;
        float repeats = 1, delay = 0;

        float Phase(float progress) const;
    };
    struct MotionKeys {
        Target bone;
        Motion::Channel channel;
        Curve curve;
    };
    struct ColorKeys {
        Target slot;
        Curve curve;
    };
    struct AttachmentKeys {
        struct Step {
            float at;
            Attachment attachment;
        };
        Target slot;
        std::vector<Step> steps;
    };
    struct Cue {
        float at;
        std::string name;
    };

    std::string name;
    float length = 1, blend = 0;
    std::vector<MotionKeys> motions;
    std::vector<ColorKeys> colors;
    std::vector<AttachmentKeys> attachments;
    std::vector<Cue> events;
};

/// Bones, the slots that hang on them, skins and clips: all that skeletons of one kind share.
/// content/rigs/README.md describes its file. Asking for a name that it lacks throws.
class Rig : public Asset {
public:
    struct Bone {
        std::string name;
        /// An earlier bone.
        std::optional<std::size_t> parent;
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        /// The right one of a pair shows its pictures mirrored.
        bool mirrored = false;
        /// The slot whose attachment name this one shows too, as a sleeve does with its dress.
        std::optional<std::size_t> leader;
        /// The slots that it draws once more while a clip shows it, as an arm that comes before the face.
        std::vector<std::size_t> repeated;
    };

    const std::vector<Bone>& Bones() const { return _bones; }
    /// From back to front.
    const std::vector<Slot>& Slots() const { return _slots; }
    /// The world units in one of the file's.
    float Unit() const { return 1 / _unit; }

    std::size_t BoneIndex(std::string_view name) const;
    std::size_t SlotIndex(std::string_view name) const;
    /// The empty name stands for none.
    Attachment AttachmentNamed(std::string_view name) const;
    std::string_view NameOf(Attachment attachment) const;
    /// The empty name stands for the first skin.
    const Skin& SkinNamed(std::string_view name) const;
    const RigClip& Clip(std::string_view name) const;
    bool HasClip(std::string_view name) const { return _clips.contains(name); }
    /// In name order.
    std::vector<std::string> ClipNames() const;
    float Duration(std::string_view clip) const { return Clip(clip).length; }

    void Describe(Fields& fields) override;
    void WhenLoaded() override;

private:
    friend class RigReader;
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// What the file says, until it has been read.
    struct Written {
        Data bones, slots, skins, clips, additions;
    };

    [[noreturn]] void FailLacking(std::string_view kind, std::string_view name) const;

    Written _written;
    float _unit = 1, _blend = 0.15f;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<std::string> _attachments{"plain"};
    ByName<Skin> _skins;
    std::string _firstSkin;
    ByName<RigClip> _clips;
};

/// More skins and clips for the rig that names this file's folder as its `additions`.
class RigAddition : public Asset {
public:
    Data skins, clips;

    void Describe(Fields& fields) override;
};

} // namespace engine
