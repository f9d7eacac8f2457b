/*
 * Lets the player step through the quality levels, showing the name and a progress bar. Each step
 * is saved at once, but the engine's level is set only when the menu is disabled. On creation the
 * saved level is applied, with the current one as the default.
 */
#include "framework/ui/quality_settings_menu.h"

#include "engine/render/quality.h"
#include "engine/storage/settings_store.h"

namespace MOX {

void QualitySettingsMenu::SetLevel(int level) {
    // The name lookup throws for a level out of range, before anything is stored.
    levelName->text = GetLevelName(level);
    _targetLevel = level;
    // `levelCount` is the highest index: with five levels it is 4, and level 2 fills half. A
    // single level fills the bar.
    fillProgress->SetAnchorMax({levelCount > 0 ? float(level) / float(levelCount) : 1, 1});
    SettingsStore::SetInt(settingLevelPref, level);
}

void QualitySettingsMenu::IncreaseLevel(const PointerEvent*) {
    if (_targetLevel < levelCount) SetLevel(_targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel(const PointerEvent*) {
    if (_targetLevel > 0) SetLevel(_targetLevel - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
    return std::string(Quality::kLevels.at(std::size_t(level)).name);
}

void QualitySettingsMenu::Describe(Fields& fields) {
    fields("levelName", levelName)("fillProgress", fillProgress);
    fields("increaseLevel", increaseLevel)("decreaseLevel", decreaseLevel);
}

void QualitySettingsMenu::WhenCreated() {
    Quality::Set(SettingsStore::GetInt(settingLevelPref, Quality::Current()));
    levelCount = int(Quality::kLevels.size()) - 1;
    increaseLevel->OnClick({this, &QualitySettingsMenu::IncreaseLevel});
    decreaseLevel->OnClick({this, &QualitySettingsMenu::DecreseLevel});
}

void QualitySettingsMenu::WhenEnabled() { SetLevel(Quality::Current()); }

void QualitySettingsMenu::WhenDisabled() { Quality::Set(_targetLevel); }

} // namespace MOX
