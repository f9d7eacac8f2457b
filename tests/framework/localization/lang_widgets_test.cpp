/*
 * Puts the language button, its toggles, the sliding language panel and the asset bundle widgets
 * into small scenes written as text, then checks what they show, log and change. The button is
 * added in code to an inactive object, so a test can fill its fields before switching it on; the
 * panel and its flags come wholly from scene text. Settings and the current language are shared
 * state that the widgets read, so a test that depends on them sets them before it loads its scene.
 * For the download widget a fake loader hands out whatever progress the test has set.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/text/font.h"
#include "engine/text/typeface.h"
#include "engine/text/utf8.h"
#include "engine/ui/scroll_view.h"
#include "framework/bundles/bundle_widgets.h"
#include "framework/bundles/bundles_manager.h"
#include "framework/core/enums.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"
#include "framework/core/smooth_instruction.h"
#include "framework/localization/lang_widgets.h"
#include "framework/localization/languages.h"
#include "framework/ui/linker.h"
#include "framework/ui/panel_test.h"

namespace {

using namespace MOX;
using namespace MOX::Localization;

using LangWidgetsTest = PanelTest;

// The name is all these sprites need: the button finds a language's icon by sprite name, and the
// tests compare the sprites themselves.
Ref<Sprite> SpriteNamed(const std::string& name) {
    const Ref<Sprite> sprite = Asset::Create<Sprite>();
    sprite->SetName(name);
    return sprite;
}

// Works on decoded characters, not bytes, and asks the very face the default font picks for each
// one. The first character that face lacks ends the search; an empty text passes.
bool Drawable(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text))
        if (!Font::Default()->FaceFor(character, false).Has(character)) return false;
    return true;
}

// Five captions are pinned word for word, Arabic among them with an English caption. The other
// languages only have to be drawable.
TEST_F(LangWidgetsTest, EveryLanguageHasANativeCaptionThatTheFontsCanDraw) {
    const std::pair<Language, std::string_view> cases[] = {{Language::Hindi, "भाषा हिंदी"},
                                                           {Language::Russian, "Язык: Русский"},
                                                           {Language::Korean, "언어 한국어"},
                                                           {Language::English, "Language: English"},
                                                           {Language::Arabic, "Language: Arabic"}};
    for (const auto& [lang, caption] : cases) EXPECT_EQ(LangButton::GetLangText(lang), caption);
    // Walks the enum itself, so a language added later is checked without touching this test.
    for (const Language lang : Utils::EnumValues<Language>())
        EXPECT_TRUE(Drawable(LangButton::GetLangText(lang))) << LangButton::GetLangText(lang);
    // Whatever the game or its notices say in Russian or English is written with these.
    EXPECT_TRUE(Drawable("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"
                         "ABCXYZabcxyz0123456789 .,:;!?'\"«»—–…№%()-+/"));
}

TEST_F(LangWidgetsTest, TheButtonShowsTheLanguagesIconAndCaptionAndFollowsTheChoice) {
    StartUp();
    LoadScene(R"(Canvas: {Canvas: {}, children: {
  Part: {UiRect: {}, children: {Flag: {UiRect: {}, Image: {}}, Caption: {UiRect: {}, Text: {}}}}}})");
    const Ref<SceneObject> flag = Get("Flag");
    // The object stays off until the button's fields are filled; the icon map and the error about
    // a bad name are looked at only after it is switched on.
    flag->SetActive(false);
    const auto button = flag->AddComponent<LangButton>([&](LangButton& b) {
        // These names try out the matching. "english" and "ui/buttons/ENGLISH" both mean English,
        // so case and folders do not count, and the later one wins: English maps to index 2,
        // Russian to 3. "Flag" is no language and is reported.
        b.lang_array = {SpriteNamed("english"), SpriteNamed("Flag"), SpriteNamed("ui/buttons/ENGLISH"),
                        SpriteNamed("russian")};
        b.parentSettings = Get("Part");
        b.language_text = Get<Text>("Caption");
    });
    flag->SetActive(true);
    EXPECT_TRUE(TakeError("Icon Key should be language name, but is: Flag"));
    EXPECT_EQ(button->lang_icons, (std::map<Language, int>{{Language::English, 2}, {Language::Russian, 3}}));
    EXPECT_EQ(Get<Image>("Flag")->sprite, button->lang_array[2]);
    EXPECT_EQ(Get<Text>("Caption")->text, "Language: English");
    EXPECT_TRUE(Get("Part")->IsActive());

    // The button is not told directly: it has two frames to follow the change of language.
    Languages::SetLanguage(Language::Russian);
    Frames(2);
    EXPECT_EQ(Get<Image>("Flag")->sprite, button->lang_array[3]);
    EXPECT_EQ(Get<Text>("Caption")->text, "Язык: Русский");

    // Hindi is a known language but has no sprite in the array, so the answer is null with an
    // error that names it, not some other icon.
    EXPECT_FALSE(button->GetLangSprite(Language::Hindi));
    EXPECT_TRUE(TakeError("Language icon not found for name: Hindi"));
}

// With a single language offered, the button switches off the whole of `parentSettings`, not just
// itself. No icons, caption or toggles are set, so it must get that far without them.
TEST_F(LangWidgetsTest, WithOneLanguageThereIsNoChoiceToShow) {
    MOXSettings::settings().available_languages = {Language::English};
    LoadScene(R"(Canvas: {Canvas: {}, children: {Part: {UiRect: {}, children: {Flag: {UiRect: {}, Image: {}}}}}})");
    Get("Flag")->SetActive(false);
    Get("Flag")->AddComponent<LangButton>([&](LangButton& b) { b.parentSettings = Get("Part"); });
    Get("Flag")->SetActive(true);
    EXPECT_FALSE(Get("Part")->IsActive());
}

TEST_F(LangWidgetsTest, TheButtonMakesOneToggleALanguageInPlaceOfWhatWasThere) {
    StartUp();
    LoadScene(R"(Canvas: {Canvas: {}, children: {
  Flag: {UiRect: {}, Image: {}},
  Prefab: {active: false, UiRect: {}, Image: {}, Toggle: {onGraphic: .}, LangToggle: {}},
  List: {UiRect: {}, ToggleGroup: {}, children: {Old: {UiRect: {}}}}}})");
    Get("Flag")->SetActive(false);
    const auto button = Get("Flag")->AddComponent<LangButton>([&](LangButton& b) {
        // Russian comes first here while the check below starts with English, so a toggle that
        // took its icon by position in that check would fail.
        b.lang_array = {SpriteNamed("russian"), SpriteNamed("english")};
        b.toggles_parrent = Get("List");
        b.toggle_prefab = Get("Prefab");
    });
    button->SpawnToggles();
    const Ref<SceneObject> list = Get("List");
    // Two sprites give two toggles, so a count of 2 also means that Old has gone.
    ASSERT_EQ(list->ChildCount(), 2);
    // `icon` is the index into `lang_array`: 1 for English, 0 for Russian.
    for (const auto& [name, lang, icon] :
         {std::tuple{"English", Language::English, 1}, {"Russian", Language::Russian, 0}}) {
        const Ref<SceneObject> toggle = list->FindChild(name);
        ASSERT_TRUE(toggle) << name;
        EXPECT_EQ(toggle->GetComponent<LangToggle>()->lang, lang);
        EXPECT_EQ(toggle->GetComponent<Image>()->sprite, button->lang_array[std::size_t(icon)]);
        // The prefab is inactive, so its copies are switched on here before the group is tried.
        toggle->SetActive(true);
    }
    Frames(1);
    // The prefab names no group. Russian going off when English goes on shows that the new toggles
    // share one.
    Get<Toggle>("List/Russian")->SetOn(true);
    Get<Toggle>("List/English")->SetOn(true);
    EXPECT_FALSE(Get<Toggle>("List/Russian")->IsOn());
}

/// Five flags in a vertical list that slides up out of its place.
constexpr char kLanguagePanel[] = R"(
Canvas:
  Canvas: {}
  children:
    Drawer:
      UiRect: {size: [200, 300]}
      SlidingPanel: {Rotator: Arrow, slide_direction: [0, 1], sliderDeuration: 0.5}
      children:
        Arrow: {UiRect: {size: 20}}
        List:
          UiRect: {anchors: stretch}
          Mask: {}
          ScrollView: {content: Content, horizontal: false}
          children:
            Content:
              UiRect: {anchors: [0.5, 1], pivot: [0.5, 1], size: [200, 700]}
              ToggleGroup: {}
              children:
)";

// Hindi is in the scene but not among the offered languages: its flag has to be switched off and
// left out of `children`, which makes 5 of the 6 rows.
TEST_F(LangWidgetsTest, TheSlidingPanelOpensAtTheCurrentLanguageAndItsFlagsChoose) {
    MOXSettings::settings().available_languages = {Language::English, Language::Russian, Language::German,
                                                   Language::French, Language::Spanish};
    StartUp();
    Languages::SetLanguage(Language::German);
    std::string scene = kLanguagePanel;
    int row = 0;
    // Rows lie 120 apart, from y = -60 for English through -300 for German to -660 for Hindi. The
    // sixteen leading spaces make each row a child of Content, and the doubled braces come out of
    // the formatting as single ones.
    for (const char* lang : {"English", "Russian", "German", "French", "Spanish", "Hindi"})
        scene += fmt::format(
            "                {0}: {{position: [0, {1}], UiRect: {{anchors: [0.5, 1], size: 100}}, Image: {{}}, "
            "Toggle: {{group: Content}}, LangToggle: {{lang: {0}}}}}\n",
            lang, -60 - 120 * row++);
    LoadScene(scene);
    const auto panel = Get<Linker::SlidingPanel>("Drawer");
    EXPECT_FALSE(Get("Hindi")->IsActiveSelf());
    ASSERT_EQ(panel->children.size(), 5);
    EXPECT_TRUE(Get<Toggle>("German")->IsOn());
    EXPECT_FALSE(panel->sliderShown);
    EXPECT_EQ(Vec2(panel->Self()->LocalPosition()), Vec2(0, 0));

    // The same call opens and closes the panel; the second one further down slides it back.
    panel->ShowMenu();
    EXPECT_TRUE(panel->isMoving);
    RunFor(0.25);
    // The panel is 300 high and slides for 0.5 s, which is 600 units a second, so it should be at
    // 150 after 0.25 s. The tolerance of 15 is 0.025 s of travel.
    EXPECT_NEAR(panel->Self()->LocalPosition().y, 150, 15); // constant speed
    // Together 0.6 s, a little more than the slide takes, so that its end is reached and
    // `isMoving` is cleared.
    RunFor(0.35);
    EXPECT_FALSE(panel->isMoving);
    EXPECT_NEAR_POINT(panel->Self()->LocalPosition(), Vec2(0, 300), 0.01f);
    // Half a turn may be read as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(Get("Arrow")->LocalAngle()), 180, 0.1f);
    // German is the third of five flags, so the list opens halfway.
    EXPECT_NEAR(Get<ScrollView>("List")->NormalizedPosition().y, 0.5f, 0.01f);

    // Halfway through 700 units of content, a view 300 high shows 200 to 500 from the top, so
    // French at 420 is in view.
    Tap(Get("French"));
    EXPECT_EQ(Languages::GetLanguage(), Language::French);
    EXPECT_FALSE(Get<Toggle>("German")->IsOn());

    panel->ShowMenu();
    RunFor(0.6);
    EXPECT_NEAR_POINT(panel->Self()->LocalPosition(), Vec2(0, 0), 0.01f);
    EXPECT_NEAR(Get("Arrow")->LocalAngle(), 0, 0.1f);
}

// The missing list is logged, and asking for a scroll position still gives an answer, 1, instead
// of failing.
TEST_F(LangWidgetsTest, APanelWithoutAListSaysSo) {
    LoadScene(R"(Canvas: {Canvas: {}, children: {Drawer: {UiRect: {size: 100}, SlidingPanel: {}}}})");
    EXPECT_TRUE(Logged("SlidingPanel have no ScrollRect in childrens"));
    EXPECT_EQ(Get<Linker::SlidingPanel>("Drawer")->GetScrollPos(0), 1);
}

/// A download whose progress the test sets.
struct HeldDownload : LoadAssetBundle {
    // The base class wants an address. The .invalid domain is reserved and never resolves, so this
    // one can reach no host.
    HeldDownload() : LoadAssetBundle("https://example.invalid/x") {}
    float progress() const override { return value; }
    float value = 0;
};

// Unlike the two tests below, this one does not switch bundle storage on. The widgets get one
// frame to remove themselves.
TEST_F(LangWidgetsTest, BundleWidgetsLeaveWithoutBundles) {
    LoadScene(R"(Canvas: {Canvas: {}, children: {
  Bar: {UiRect: {}, Image: {}, BundleLoadingProgress: {}}, Picture: {UiRect: {}, Image: {}, ImageFromBundle: {}},
  Update: {UiRect: {}, Image: {}, UpdateAssetBundlesButton: {}}}})");
    Frames(1);
    EXPECT_FALSE(Get<BundleLoadingProgress>("Bar"));
    EXPECT_FALSE(Get<ImageFromBundle>("Picture"));
    EXPECT_FALSE(Get<UpdateAssetBundlesButton>("Update"));
}

TEST_F(LangWidgetsTest, TheProgressShowsWholePercentsAndIsDoneAtTheEnd) {
    MOXSettings::settings().asset_bundle_storage_enabled = true;
    LoadScene(R"(Canvas: {Canvas: {}, children: {Bar: {UiRect: {}, Image: {fill: FromLeft}, Text: {}}}})");
    // Counts the calls of OnDone in place of whatever the base class does there.
    struct Counted : BundleLoadingProgress {
        void OnDone() override { ++done; }
        int done = 0;
    };
    const auto download = std::make_shared<HeldDownload>();
    const auto bar = Get("Bar")->AddComponent<Counted>([](Counted& c) { c.Init(); });
    bar->progress = Get<Image>("Bar");
    bar->percent = Get<Text>("Bar");
    // The widget gets its progress through `managedBundle->loader`, so a held download put there
    // lets the test steer it.
    bar->managedBundle = std::make_shared<ManagedBundle>();
    bar->managedBundle->loader = download;

    // Percents are cut, not rounded: 0.999 shows as "99%", while the bar itself is filled to the
    // exact value.
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{{0.25f, "25%"}, {0.999f, "99%"}}) {
        download->value = value;
        Frames(1);
        EXPECT_EQ(Get<Text>("Bar")->text, text);
        EXPECT_FLOAT_EQ(Get<Image>("Bar")->FillAmount(), value);
    }
    // At 1 the caption becomes a single space at once, but OnDone has not been called after that
    // frame; it has been, exactly once, two frames later.
    download->value = 1;
    Frames(1);
    EXPECT_EQ(Get<Text>("Bar")->text, " ");
    EXPECT_EQ(bar->done, 0);
    Frames(2);
    EXPECT_EQ(bar->done, 1);
}

TEST_F(LangWidgetsTest, TheUpdateButtonWorksOnce) {
    MOXSettings::settings().asset_bundle_storage_enabled = true;
    LoadScene(
        R"(Canvas: {Canvas: {}, children: {Update: {UiRect: {size: 100}, Image: {}, UpdateAssetBundlesButton: {}}}})");
    const auto button = Get<UpdateAssetBundlesButton>("Update");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->valid);
    // Here the manifest cannot be fetched, which shows that it was asked for.
    button->OnPointerClick({});
    // The first click clears `valid`, and from then on a click must not ask for the manifest
    // again.
    EXPECT_FALSE(button->valid);
    RunFor(1);
    // Taking an error also removes it; otherwise the last check would find the first click's error
    // again.
    EXPECT_TRUE(TakeError("Load error"));
    // The result is ignored on purpose: this message may or may not be there, and is only cleared
    // away.
    TakeError("Change server");
    button->OnPointerClick({});
    RunFor(1);
    EXPECT_FALSE(TakeError("Load error"));
}

} // namespace
