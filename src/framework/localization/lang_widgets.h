#pragma once

#include <map>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/core/mox.h"
#include "framework/localization/language.h"

namespace MOX::Localization {

/// Shows the current language by its icon and, when it has a text, its caption in that language.
class LangButton : public Component {
public:
    std::map<Language, int> lang_icons;
    Ref<Image> img;
    /// Each sprite is named for its language, in any letter case.
    std::vector<Ref<Sprite>> lang_array;
    /// Hidden when there is no choice to make.
    Ref<SceneObject> parentSettings;
    Ref<SceneObject> toggles_parrent, toggle_prefab;
    Ref<Text> language_text;

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void SetSprite(Language lang);
    Ref<Sprite> GetLangSprite(Language lang);
    /// In the language itself, so that a speaker finds it.
    static std::string GetLangText(Language lang);
    Ref<Image> GetButtonImage() const { return img; }
    void ParseIcons();
    /// Makes one toggle a language of the icons under `toggles_parrent`, in place of what was there.
    void SpawnToggles();
};

/// Chooses its language when it is switched on.
class LangToggle : public Component {
public:
    Language lang = Language::None;

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void OnValueChanged(bool on);
};

/// A panel that slides out of its place and back, turning an arrow as it goes, and shows the current language's
/// toggle when it opens.
class SlidingPanel : public Component {
public:
    bool default_hidden = true;
    bool sliderShown = false;
    bool isMoving = false;
    Ref<UiRect> Slider;
    Ref<UiRect> Rotator;
    Ref<ScrollView> scroller;
    /// y = 1 slides up, y = -1 down; x likewise sideways. In units of the panel's own size.
    Vec2 slide_direction{0, 1};
    float sliderDeuration = 0.5f;
    std::vector<Ref<LangToggle>> children;

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenStarted() override { Init(); }

    virtual void Init();
    void ShowMenu();
    void OnStopMove() { isMoving = false; }
    Vec2 GetSlidingTarget(bool show, const Ref<UiRect>& rect) const;
    /// Where the toggle at `index` lies along the list, 0 to 1.
    float GetScrollPos(int index) const;
    void ScrollToActive(float pos);

private:
    void Turn(float angle) { Rotator->Self()->SetLocalAngle(angle); }
    void Move(Vec3 position) { Slider->Self()->SetLocalPosition(position); }
    void ScrollToCurrent();

    RoutineHandle _turning, _sliding;
    float _pendingScroll = 0;
};

} // namespace MOX::Localization
