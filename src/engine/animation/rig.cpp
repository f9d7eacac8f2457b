/*
 * Answers lookups by name on a rig and starts the reading of its file. Describe takes the sections
 * of the file as raw data, and WhenLoaded has a RigReader turn them into bones, slots, skins and
 * clips. The lookups depend on that having happened, and they throw for names that the rig lacks.
 */
#include "engine/animation/rig.h"

#include <fmt/core.h>

#include "engine/animation/rig_reader.h"
#include "engine/scene/fields.h"

namespace engine {

float RigClip::Target::Phase(float progress) const {
    // The end of a pass belongs to that pass, so that a clip that has ended holds its last keys.
    const float passes = progress * repeats - delay;
    return passes == 0 ? 0 : passes - std::ceil(passes) + 1;
}

std::size_t Rig::BoneIndex(std::string_view name) const {
    if (const auto index = IndexOf(_bones, name)) return *index;
    FailLacking("bone", name);
}

std::size_t Rig::SlotIndex(std::string_view name) const {
    if (const auto index = IndexOf(_slots, name)) return *index;
    FailLacking("slot", name);
}

// An attachment's number is its place in the list, so the list must never be reordered.
Attachment Rig::AttachmentNamed(std::string_view name) const {
    if (name.empty()) return Attachment::None;
    const auto found = std::find(_attachments.begin(), _attachments.end(), name);
    if (found == _attachments.end()) FailLacking("attachment", name);
    return Attachment(found - _attachments.begin());
}

std::string_view Rig::NameOf(Attachment attachment) const {
    return attachment == Attachment::None ? std::string_view() : _attachments[std::size_t(attachment)];
}

const Skin& Rig::SkinNamed(std::string_view name) const {
    // The map is sorted by name, so the first skin of the file has to be remembered apart.
    const auto found = _skins.find(name.empty() ? _firstSkin : name);
    if (found == _skins.end()) FailLacking("skin", name);
    return found->second;
}

std::vector<std::string> Rig::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : _clips) names.push_back(name);
    return names;
}

const RigClip& Rig::Clip(std::string_view name) const {
    const auto found = _clips.find(name);
    if (found == _clips.end()) FailLacking("clip", name);
    return found->second;
}

void Rig::FailLacking(std::string_view kind, std::string_view name) const {
    throw std::invalid_argument(fmt::format("the rig {} has no {} \"{}\"", Name(), kind, name));
}

void Rig::Describe(Fields& fields) {
    fields("unit", _unit)("blend", _blend)("bones", _written.bones)("slots", _written.slots);
    fields("skins", _written.skins)("clips", _written.clips)("additions", _written.additions);
}

void Rig::WhenLoaded() {
    // Checked before reading, since Unit() divides by the unit.
    if (_unit <= 0 || _blend < 0) throw std::invalid_argument("its unit must be above 0, and its blend not below");
    RigReader(*this).Read();
    // The reader points into the written data while it works, so this may be dropped only once the
    // reader is gone.
    _written = {};
}

void RigAddition::Describe(Fields& fields) { fields("skins", skins)("clips", clips); }

} // namespace engine
