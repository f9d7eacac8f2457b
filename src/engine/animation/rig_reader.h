#pragma once

#include <set>

#include "engine/animation/rig.h"

namespace engine {

/// Makes a rig of what its files say, and refuses every mistake in them with its file and line.
class RigReader {
public:
    explicit RigReader(Rig& rig) : _rig(rig) {}

    void Read();

private:
    /// One of the names in a key such as "neck arm*", where the star stands for L and for a mirrored R.
    struct Named {
        std::string name;
        bool mirrored = false;
    };
    /// Skins or clips as they are written. They may build on each other in any order, but not in a ring.
    struct Drafts {
        std::string_view kind;
        std::map<std::string, const Data*> written;
        std::set<std::string> begun;

        void Add(const Data& map);
        const Data& Begin(const Data& name);
    };

    static std::vector<Named> Expand(std::string_view names);
    /// A name that a bone or slot refers to, on that one's own side.
    static std::string OnSide(const Data& name, const Named& side);
    std::size_t Bone(std::string_view name, const Data& asked) const;
    std::size_t Slot(std::string_view name, const Data& asked) const;

    void GatherDrafts();
    void ReadBone(const Named& bone, const Data& data);
    void ReadRest(BonePose& rest, const Data& data, bool mirrored) const;
    void ReadSlot(const Named& slot, const Data& data);
    void ReadTies(const Named& slot, const Data& data);

    const Skin& ReadSkin(const Data& name);
    void ReadPictures(Skin& skin, const Data& data);
    void TakeArt(Skin& skin, const Data& folder);
    void Dress(Skin::Slot& slot, const Data& data);
    Attachment Enlist(std::string_view attachment);

    const RigClip& ReadClip(const Data& name);
    void ReadKeys(RigClip& clip, const Data::Entry& entry) const;
    void ReadChannel(RigClip& clip, const Named& target, float delay, const Data::Entry& channel) const;
    Attachment KeyedAttachment(std::size_t slot, const Data& name) const;
    void Mirror(RigClip& clip) const;

    Rig& _rig;
    /// What every skin starts from.
    Skin _bare;
    Drafts _skins{"skin", {}, {}}, _clips{"clip", {}, {}};
};

} // namespace engine
