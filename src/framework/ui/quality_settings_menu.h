#pragma once

#include "engine/ui/text.h"
#include "framework/ui/pointer_click.h"

namespace MOX {

/// Steps through the engine's quality levels. The one shown is stored at once, and applies when the menu closes.
class QualitySettingsMenu : public Component {
public:
    static constexpr std::string_view settingLevelPref = "QualitySettingsLevel";

    Ref<Text> levelName;
    /// The bar: its right anchor shows the level.
    Ref<UiRect> fillProgress;
    Ref<PointerClickHandler> increaseLevel, decreaseLevel;

    int targetLevel() const { return _targetLevel; }
    void SetLevel(int level);
    void IncreaseLevel(const PointerEvent* eventData);
    void DecreseLevel(const PointerEvent* eventData);
    virtual std::string GetLevelName(int level) const;

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    /// The highest level.
    int levelCount = 0;

private:
    int _targetLevel = 0;
};

} // namespace MOX
