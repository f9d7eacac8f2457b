#include "framework/localization/lang_widgets.h"

#include <array>
#include <utility>

#include "framework/core/debug.h"
#include "framework/core/enums.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"
#include "framework/core/smooth_instruction.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace MOX::Localization {
namespace {

constexpr std::array<std::pair<Language, std::string_view>, 24> kNativeCaptions{{
    {Language::Belarusian, "Мова: Беларуская"},
    {Language::Catalan, "Idioma: català"},
    {Language::Chinese, "语言中文"},
    {Language::Czech, "Jazyk: čeština"},
    {Language::Danish, "Sprog: dansk"},
    {Language::Dutch, "Taal: Nederlands"},
    {Language::Finnish, "Suomalainen"},
    {Language::French, "Langue: Française"},
    {Language::German, "Sprache: Deutsche"},
    {Language::Greek, "ελληνική γλώσσα"},
    {Language::Indonesian, "Bahasa: Indonesia"},
    {Language::Italian, "lingua italiana"},
    {Language::Japanese, "日本語"},
    {Language::Korean, "언어 한국어"},
    {Language::Norwegian, "Norsk språk"},
    {Language::Polish, "Język: Polski"},
    {Language::Portuguese, "Idioma: Portugues"},
    {Language::Romanian, "limba română"},
    {Language::Russian, "Язык: Русский"},
    {Language::Spanish, "Lengua: Española"},
    {Language::Turkish, "Dil Türkçe"},
    {Language::Ukrainian, "Мова: Українська"},
    {Language::Vietnamese, "Tiếng việt"},
    {Language::Hindi, "भाषा हिंदी"},
}};

/// A sprite's own name, without the folders of its sheet.
std::string_view OwnName(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string_view(name) : std::string_view(name).substr(slash + 1);
}

constexpr float kShownAngle = 180;

} // namespace

void LangButton::Describe(Fields& fields) {
    fields("lang_array", lang_array)("parentSettings", parentSettings)("toggles_parrent", toggles_parrent);
    fields("toggle_prefab", toggle_prefab)("language_text", language_text);
    fields.Method("SpawnAllToggles", &LangButton::SpawnToggles);
}

void LangButton::WhenCreated() {
    if (MOXSettings::settings().available_languages.size() <= 1 && parentSettings) parentSettings->SetActive(false);
    img = GetComponent<Image>();
    ParseIcons();
}

void LangButton::WhenEnabled() {
    SetSprite(Languages::GetLanguage());
    LocalizationManager::OnLanguageLoaded() += {this, &LangButton::SetSprite};
}

void LangButton::WhenDisabled() { LocalizationManager::OnLanguageLoaded() -= {this, &LangButton::SetSprite}; }

void LangButton::ParseIcons() {
    lang_icons.clear();
    for (std::size_t i = 0; i < lang_array.size(); ++i) {
        const Ref<Sprite>& sprite = lang_array[i];
        if (!sprite) continue;
        const auto lang = Utils::ToEnum(OwnName(sprite->Name()), Language::None);
        if (lang == Language::None) {
            MOXDebugExtensions::Error(MOXDebug::Localization,
                                      "Icon Key should be language name, but is: " + sprite->Name());
            continue;
        }
        lang_icons[lang] = int(i);
    }
}

void LangButton::SetSprite(Language lang) {
    if (const auto found = lang_icons.find(lang); found != lang_icons.end() && img)
        img->sprite = lang_array[found->second];
    if (language_text) language_text->text = GetLangText(lang);
}

Ref<Sprite> LangButton::GetLangSprite(Language lang) {
    if (const auto found = lang_icons.find(lang); found != lang_icons.end()) return lang_array[found->second];
    MOXDebugExtensions::Error(MOXDebug::Localization, "Language icon not found for name: " + Utils::EnumText(lang));
    return nullptr;
}

std::string LangButton::GetLangText(Language lang) {
    for (const auto& [language, caption] : kNativeCaptions)
        if (language == lang) return std::string(caption);
    return "Language: " + Utils::EnumText(lang);
}

void LangButton::SpawnToggles() {
    if (!toggles_parrent || !toggle_prefab) return;
    if (lang_icons.empty()) ParseIcons();
    for (const Ref<SceneObject>& child : std::vector(toggles_parrent->Children())) DestroyImmediate(child);
    const Ref<ToggleGroup> group = toggles_parrent->GetComponent<ToggleGroup>();
    for (const auto& [lang, index] : lang_icons) {
        const Ref<SceneObject> copy = Instantiate(toggle_prefab, toggles_parrent);
        copy->SetName(Utils::EnumText(lang));
        copy->SetLocalScale(Vec3(1));
        const Ref<Toggle> toggle = copy->GetComponent<Toggle>();
        if (const Ref<Image> graphic = toggle ? toggle->onGraphic.As<Image>() : nullptr)
            graphic->sprite = lang_array[index];
        if (const Ref<LangToggle> langToggle = copy->GetComponent<LangToggle>()) langToggle->lang = lang;
        if (toggle && group) toggle->SetGroup(group);
    }
}

void LangToggle::Describe(Fields& fields) {
    fields("lang", lang);
    fields.Method("OnValueChanged", &LangToggle::OnValueChanged);
}

void LangToggle::WhenCreated() {
    if (!Languages::IsAvailable(lang)) return Self()->SetActive(false);
    const Ref<Toggle> toggle = GetComponent<Toggle>();
    if (lang == Languages::GetLanguage()) toggle->SetOn(true);
    toggle->changed += {this, &LangToggle::OnValueChanged};
}

void LangToggle::OnValueChanged(bool on) {
    if (on) Languages::SetLanguage(lang);
}

void SlidingPanel::Describe(Fields& fields) {
    fields("default_hidden", default_hidden)("Rotator", Rotator)("scroller", scroller);
    fields("slide_direction", slide_direction)("sliderDeuration", sliderDeuration);
    fields.Method("ShowMenu", &SlidingPanel::ShowMenu);
}

void SlidingPanel::WhenCreated() {
    Slider = GetComponent<UiRect>();
    if (!scroller) scroller = Self()->GetComponentInChildren<ScrollView>();
}

void SlidingPanel::Init() {
    children.clear();
    if (scroller && scroller->content) {
        for (const Ref<LangToggle>& toggle : scroller->content->Self()->GetComponentsInChildren<LangToggle>())
            children.push_back(toggle);
    } else {
        MOXDebugExtensions::Warning(MOXDebug::Localization, "SlidingPanel have no ScrollRect in childrens");
    }
    if (Rotator) Turn(0);
    isMoving = false;
    sliderShown = !default_hidden;
    if (default_hidden) Move(Vec3(GetSlidingTarget(false, Slider), 0));
}

Vec2 SlidingPanel::GetSlidingTarget(bool show, const Ref<UiRect>& rect) const {
    if (!show) return {0, 0};
    return rect->Size() * slide_direction;
}

float SlidingPanel::GetScrollPos(int index) const {
    return children.size() < 2 ? 1.0f : float(index) / float(children.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
    if (!scroller) return;
    if (scroller->vertical)
        scroller->SetVerticalPosition(1 - pos);
    else
        scroller->SetHorizontalPosition(pos);
}

void SlidingPanel::ScrollToCurrent() { ScrollToActive(_pendingScroll); }

void SlidingPanel::ShowMenu() {
    _turning.Stop();
    _sliding.Stop();
    sliderShown = !sliderShown;
    if (sliderShown && scroller && !children.empty()) {
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i] && children[i]->lang == Languages::GetLanguage()) {
                _pendingScroll = GetScrollPos(int(i));
                NextFrameCall::Add({this, &SlidingPanel::ScrollToCurrent});
                break;
            }
    }
    isMoving = true;
    if (Rotator) {
        const float from = Rotator->Self()->LocalAngle();
        _turning = StartRoutine(
            DoSmoothInstruction(from, sliderShown ? kShownAngle : 0, sliderDeuration, {this, &SlidingPanel::Turn}));
    }
    const Vec3 target(GetSlidingTarget(sliderShown, Slider), 0);
    _sliding = StartRoutine(
        DoSmoothInstruction(Slider->Self()->LocalPosition(), target, sliderDeuration, {this, &SlidingPanel::Move})
            .OnComplete({this, &SlidingPanel::OnStopMove}));
}

} // namespace MOX::Localization
