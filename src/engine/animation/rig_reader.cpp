/*
 * Builds a rig from its written data, resolving names to indices as it goes. Bones come first,
 * then slots, the ties between slots, skins and finally clips, each step looking up what the
 * earlier ones stored. Skins and clips from additions are gathered with the rig's own before any
 * is read, so they can build on each other across files. A bare skin grows along with the bones
 * and slots and is the starting point for skins without a base.
 */
#include "engine/animation/rig_reader.h"

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/scene/fields.h"

namespace engine {

void RigReader::Read() {
    const Rig::Written& written = _rig._written;
    for (const auto& [names, bone] : written.bones.Entries())
        for (const Named& named : Expand(names)) ReadBone(named, bone);
    for (const auto& [names, slot] : written.slots.Entries())
        for (const Named& named : Expand(names)) ReadSlot(named, slot);
    // A second round over the slots, because a slot may follow or repeat one that is written after
    // it.
    for (const auto& [names, slot] : written.slots.Entries())
        for (const Named& named : Expand(names)) ReadTies(named, slot);

    GatherDrafts();
    // Skins come before clips, since KeyedAttachment searches their pictures. The order among
    // skins doesn't matter, as bases are read on demand.
    for (const auto& [name, skin] : _skins.written) ReadSkin(name);
    for (const auto& [name, clip] : _clips.written) ReadClip(name);
}

void RigReader::GatherDrafts() {
    const Rig::Written& written = _rig._written;
    if (written.skins.Entries().empty()) throw std::invalid_argument("it needs a skin");
    // Taken from the rig's own file, so additions can't change which skin is the default.
    _rig._firstSkin = written.skins.Entries().front().key;
    _skins.Add(written.skins);
    _clips.Add(written.clips);
    if (written.additions.IsNull()) return;

    const std::vector<std::string> paths = Resources::List(written.additions.AsText());
    if (paths.empty()) written.additions.FailExpecting("a folder of rig additions");
    for (const std::string& path : paths) {
        const auto addition = Resources::Require(path, &IsA<RigAddition>).As<RigAddition>();
        if (!addition) written.additions.Fail(fmt::format("{} is no RigAddition", path));
        _skins.Add(addition->skins);
        _clips.Add(addition->clips);
    }
}

// Keeps pointers to the data instead of copies. A name that is taken fails, so an addition can add
// to a rig but not replace its skins or clips.
void RigReader::Drafts::Add(const Data& map) {
    for (const auto& [name, data] : map.Entries())
        if (!written.emplace(name, &data).second) data.Fail(fmt::format("there already is a {} \"{}\"", kind, name));
}

// ReadSkin and ReadClip ask here only for what isn't finished. A name that comes a second time is
// therefore among its own bases, and failing ends what would be an endless recursion.
const Data& RigReader::Drafts::Begin(const Data& name) {
    const auto found = written.find(name.AsText());
    if (found == written.end()) name.Fail(fmt::format("there is no {} \"{}\"", kind, name.AsText()));
    if (!begun.insert(name.AsText()).second)
        name.Fail(fmt::format("the {} \"{}\" builds on itself", kind, name.AsText()));
    return *found->second;
}

// "arm* head" becomes armL, armR and head, with armR marked as mirrored. Words drops empty words,
// so the length less 1 can't wrap around.
std::vector<RigReader::Named> RigReader::Expand(std::string_view names) {
    std::vector<Named> expanded;
    for (const std::string_view word : Words(names)) {
        const std::string stem(word.substr(0, word.size() - 1));
        if (word.ends_with('*'))
            expanded.insert(expanded.end(), {{stem + 'L', false}, {stem + 'R', true}});
        else
            expanded.push_back({std::string(word)});
    }
    return expanded;
}

// For the side "handR", "arm*" becomes "armR".
std::string RigReader::OnSide(const Data& name, const Named& side) {
    std::string sided = name.AsText();
    if (sided.ends_with('*')) sided.back() = side.name.back();
    return sided;
}

std::size_t RigReader::Bone(std::string_view name, const Data& asked) const {
    if (const auto index = IndexOf(_rig._bones, name)) return *index;
    asked.Fail(fmt::format("there is no bone \"{}\"", name));
}

std::size_t RigReader::Slot(std::string_view name, const Data& asked) const {
    if (const auto index = IndexOf(_rig._slots, name)) return *index;
    asked.Fail(fmt::format("there is no slot \"{}\"", name));
}

void RigReader::ReadBone(const Named& bone, const Data& data) {
    data.ExpectKeys({"on", "at", "turn", "scale"});
    if (IndexOf(_rig._bones, bone.name)) data.Fail(fmt::format("there already is a bone \"{}\"", bone.name));
    const Data* parent = data.Find("on");
    // The parent is looked up before the bone is added, so it has to be an earlier one, and a bone
    // can't hang on itself.
    _rig._bones.push_back({bone.name, parent ? std::optional(Bone(OnSide(*parent, bone), *parent)) : std::nullopt});
    // Keeps the bare skin's rest poses at the same indices as the bones.
    ReadRest(_bare.rest.emplace_back(), data, bone.mirrored);
}

// Changes only what the data names, so a skin keeps the rest of its base's pose. At 100 units, a
// mirrored "at" of [30, 10] becomes (-0.3, 0.1); a turn changes its sign and a scale doesn't.
void RigReader::ReadRest(BonePose& rest, const Data& data, bool mirrored) const {
    const float side = mirrored ? -1 : 1;
    if (const Data* at = data.Find("at")) rest.position = ReadValue<Vec2>(*at) * Vec2(side, 1) * _rig.Unit();
    if (const Data* turn = data.Find("turn")) rest.angle = turn->AsFloat() * side;
    if (const Data* scale = data.Find("scale")) rest.scale = ReadValue<Vec2>(*scale);
}

void RigReader::ReadSlot(const Named& slot, const Data& data) {
    data.ExpectKeys({"on", "follows", "repeats", "mirror"});
    if (IndexOf(_rig._slots, slot.name)) data.Fail(fmt::format("there already is a slot \"{}\"", slot.name));
    const Data *bone = data.Find("on"), *mirror = data.Find("mirror");
    // A written "mirror" overrules what the side of a pair implies.
    const bool mirrored = mirror ? mirror->AsBool() : slot.mirrored;
    // Without "on", the slot hangs on the bone of its own name. Its leader and repeats stay empty
    // until ReadTies.
    _rig._slots.push_back({slot.name, Bone(bone ? OnSide(*bone, slot) : slot.name, data), mirrored, {}, {}});
    _bare.slots.emplace_back();
}

void RigReader::ReadTies(const Named& slot, const Data& data) {
    // The reference holds because no slot is added any more at this point.
    Rig::Slot& tied = _rig._slots[Slot(slot.name, data)];
    if (const Data* leader = data.Find("follows")) tied.leader = Slot(OnSide(*leader, slot), *leader);
    for (const Data& other : OneOrMany(Optional(data, "repeats")))
        tied.repeated.push_back(Slot(OnSide(other, slot), other));
}

const Skin& RigReader::ReadSkin(const Data& name) {
    if (const auto done = _rig._skins.find(name.AsText()); done != _rig._skins.end()) return done->second;
    const Data& data = _skins.Begin(name);
    data.ExpectKeys({"base", "art", "bones", "slots"});
    // A copy, which takes along the base's pictures, poses and claims; the changes below don't
    // reach the base.
    Skin skin = data.Find("base") ? ReadSkin(data["base"]) : _bare;
    // The lambda works on the local skin by reference, so it must have run before the skin is
    // moved into the rig.
    skin.claims.push_back(Resources::PutAside([&] { ReadPictures(skin, data); }));
    for (const auto& [names, bone] : Optional(data, "bones").Entries()) {
        bone.ExpectKeys({"at", "turn", "scale"});
        for (const Named& named : Expand(names)) ReadRest(skin.rest[Bone(named.name, bone)], bone, named.mirrored);
    }
    return _rig._skins[name.AsText()] = std::move(skin);
}

void RigReader::ReadPictures(Skin& skin, const Data& data) {
    const std::span<const Data> art = OneOrMany(Optional(data, "art"));
    // Later folders replace pictures of earlier ones, and the slots written in the skin come last
    // and replace both.
    for (const Data& folder : art) TakeArt(skin, folder);
    // A skin without art keeps the page of its base.
    if (!art.empty()) skin.page = Resources::Load<Texture>(art.front().AsText());
    for (const auto& [names, slot] : Optional(data, "slots").Entries())
        for (const Named& named : Expand(names)) Dress(skin.slots[Slot(named.name, slot)], slot);
}

void RigReader::TakeArt(Skin& skin, const Data& folder) {
    // In name order, so the sprite for one side comes after the pair's and replaces it.
    const std::vector<std::string> paths = Resources::List(folder.AsText());
    if (paths.empty()) folder.Fail(fmt::format("there are no sprites in \"{}\"", folder.AsText()));
    for (const std::string& path : paths) {
        const auto sprite = Resources::Require(path, &IsA<Sprite>).As<Sprite>();
        // "art/hand-fist" gives the slot "hand" and the attachment "fist". A name without a dash
        // is the slot alone and its plain picture.
        const std::string id = path.substr(path.rfind('/') + 1), slot = id.substr(0, id.find('-'));
        const Attachment attachment = slot == id ? Attachment::Plain : Enlist(id.substr(slot.size() + 1));
        // If there is no slot "hand", the picture goes to both handL and handR, and each of them
        // must exist.
        for (const Named& named : Expand(IndexOf(_rig._slots, slot) ? slot : slot + '*')) {
            const auto index = IndexOf(_rig._slots, named.name);
            if (!index || !sprite) folder.Fail(fmt::format("{} is not a sprite named after a slot", path));
            skin.slots[*index].sprites[attachment] = sprite;
        }
    }
}

void RigReader::Dress(Skin::Slot& slot, const Data& data) {
    data.ExpectKeys({"sprites", "show", "color"});
    // Pictures are added before "show" is checked, so a slot can show one that it has just been
    // given.
    for (const auto& [name, sprite] : Optional(data, "sprites").Entries())
        slot.sprites[Enlist(name)] = ReadValue<Ref<Sprite>>(sprite);
    if (const Data* color = data.Find("color")) slot.color = ReadValue<Color>(*color);
    if (const Data* shown = data.Find("show")) {
        // A written null hides the slot, whereas leaving "show" out keeps what the skin had
        // before.
        slot.shown = shown->IsNull() ? Attachment::None : Enlist(shown->AsText());
        if (!shown->IsNull() && !slot.sprites.contains(slot.shown))
            shown->Fail(fmt::format("the slot has no attachment \"{}\"", shown->AsText()));
    }
}

// Names are only ever appended, so numbers given out earlier stay valid. All slots share the one
// list, which gives a name the same number on each of them.
Attachment RigReader::Enlist(std::string_view attachment) {
    std::vector<std::string>& names = _rig._attachments;
    if (std::find(names.begin(), names.end(), attachment) == names.end()) names.emplace_back(attachment);
    return _rig.AttachmentNamed(attachment);
}

} // namespace engine
