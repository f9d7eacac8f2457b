/*
 * Follows the current language from the device's setting or the saved choice to the announcement
 * of a change and the sounds that go with it. The fixture's helpers set the device's language and
 * the offered ones and read the stored number back, while its handler records announcements in
 * order. A test sets these inputs, calls Languages or InitLocalization::Init, and compares the
 * answers, the store and the log. Sounds can be looked up only after Init or
 * LocalizationManager::Initialize has run; before that the manager refuses with an "early" error.
 */
#include "framework/localization/languages.h"

#include "device/android_bridge.h"
#include "engine/storage/settings_store.h"
#include "framework/core/awake_static.h"
#include "framework/core/enums.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_resources.h"
#include "support/game_test.h"

namespace {

using namespace MOX;
using namespace MOX::Localization;
using device::Platform;
using enum Language;

class LanguagesTest : public GameTest {
protected:
    LanguagesTest() {
        // Subscribed in the constructor, before any test body, so the announcement that Init makes
        // is recorded as well.
        Languages::OnLangChange() += {this, [this](Language lang) { announced.push_back(lang); }};
    }

    // Takes free text, not a Language, because devices also report names the enum does not have,
    // such as "Catalan".
    static void Speak(std::string language) { device::Device::Described().language = std::move(language); }
    static void Offer(std::vector<Language> offered) { MOXSettings::settings().available_languages = offered; }
    // Reads the raw stored number, so a test sees what was really saved and not what detection
    // makes of it.
    static Language Saved() { return Language(SettingsStore::GetInt("CurrentLanguage")); }

    std::vector<Language> announced;
};

// Choices are stored as numbers, so these must not move when languages are added; 40 to 49 must
// stay without names. Text is read back in any letter case, or as digits: both "russian" and "30"
// would give Russian.
TEST(LanguageCodesTest, AreStoredAsNumbersAndReadBackFromNamesOrNumbers) {
    EXPECT_EQ(Utils::EnumValues<Language>().size(), 44u);
    for (int number = 40; number < 50; ++number) EXPECT_EQ(EnumName(Language(number)), "") << number;
    const std::tuple<const char*, Language, int> codes[] = {
        {"english", English, 10}, {"30", Russian, 30}, {"HINDI", Hindi, 50}, {"Taiwanese", Taiwanese, 53}};
    for (const auto& [text, lang, number] : codes) {
        EXPECT_EQ(Utils::ToEnum<Language>(text), lang) << text;
        EXPECT_EQ(int(lang), number) << text;
    }
}

TEST_F(LanguagesTest, ReadsTheDevicesLanguage) {
    // Some languages come out as a related one: Catalan as Spanish, both kinds of Chinese as
    // Chinese. The platform matters too: Filipino has its own value on Android, while on iOS it
    // gives 42, one of the numbers without a name.
    const std::tuple<const char*, Platform, Language> cases[] = {
        {"Catalan", Platform::IOS, Spanish},
        {"ChineseTraditional", Platform::Linux, Chinese},
        {"ChineseSimplified", Platform::IOS, Chinese},
        {"Afrikaans", Platform::Android, None},
        {"filipino", Platform::Android, Filipino},
        {"Swahili", Platform::Android, English},
        {"", Platform::Android, English},
        {"Filipino", Platform::IOS, Language(42)},
    };
    for (const auto& [name, platform, expected] : cases) {
        Speak(name);
        PlayOn(platform);
        EXPECT_EQ(Languages::GetOSLanguage(), expected) << name;
    }
    // From Arabic to Vietnamese the two enums agree number for number, so within this range one
    // can be cast to the other.
    for (int number = int(Arabic); number <= int(Vietnamese); ++number)
        EXPECT_EQ(EnumName(device::SystemLanguage(number)), EnumName(Language(number)));

    // "Filipino" is still the spoken language here. The answer changes with the next Speak, so it
    // is worked out anew on each call.
    PlayOn(Platform::Android);
    EXPECT_FALSE(Languages::IsMuslim());
    Speak("Kazakh");
    EXPECT_TRUE(Languages::IsMuslim());
    // Kazakh is still spoken, but without the Java class the device cannot be asked, and the
    // answer falls back to English.
    device::AndroidBridge::RemoveClass("java/util/Locale");
    EXPECT_EQ(Languages::GetOSLanguage(), English);
}

TEST_F(LanguagesTest, DetectsTheChoiceThenTheDeviceThenANeighbourThenTheMainLanguage) {
    struct Case {
        std::vector<Language> offered;
        Language saved;
        const char* device;
        // `checked` must be an offered language; `unchecked` may be the device's own even when the
        // project does not offer it.
        Language checked, unchecked;
    };
    // Row by row: a saved choice that is offered beats the device. Saved German is not offered, so
    // the device's Russian counts. -7 is no language, and Ukrainian leads to its neighbour
    // Russian. Latvian has no neighbour on offer and gets English. Without English the first
    // offered language, French, is taken. With nothing offered it is English again.
    const Case cases[] = {
        {{English, Russian}, Russian, "English", Russian, Russian},
        {{English, Russian}, German, "Russian", Russian, Russian},
        {{English, Russian}, Language(-7), "Ukrainian", Russian, Ukrainian},
        {{French, English}, None, "Latvian", English, Latvian},
        {{French, German}, None, "Thai", French, Thai},
        {{}, None, "Thai", English, Thai},
    };
    for (const Case& c : cases) {
        Offer(c.offered);
        Languages::SaveSetting(c.saved);
        Speak(c.device);
        // The checked call comes first and must leave nothing behind that would alter what
        // GetLanguage answers next.
        EXPECT_EQ(Languages::DetectLanguage(true), c.checked) << c.device;
        EXPECT_EQ(Languages::GetLanguage(), c.unchecked) << c.device;
    }
}

TEST_F(LanguagesTest, GoesRoundTheOfferedLanguages) {
    Offer({English, Russian, German});
    // No choice is saved, so the spoken language is the current one. German is last and wraps
    // round to English; Thai is not in the list and stays as it is.
    for (const auto& [current, next] : {std::pair{"English", Russian}, {"German", English}, {"Thai", Thai}}) {
        Speak(current);
        EXPECT_EQ(Languages::GetNextLanguage(), next);
    }
    // None never counts as stored locally, even when the list contains it, yet it keeps its place:
    // Russian has index 1.
    MOXSettings::settings().localized_local_storage = {None, Russian};
    EXPECT_EQ(Languages::IndexOfLocalStorage(Russian), 1);
    EXPECT_FALSE(Languages::IsLocalStorage(None));
}

TEST_F(LanguagesTest, TheFirstLanguageBecomesTheStoredChoice) {
    // Saved German is passed over and the device's Ukrainian leads to Russian, which is announced
    // once and replaces German in the store.
    Languages::SaveSetting(German);
    Speak("Ukrainian");
    InitLocalization::Init();
    Frames();

    EXPECT_EQ(announced, std::vector{Russian});
    EXPECT_TRUE(LocalizationManager::storage()->IsLanguageReady());
    // Opening the file again shows that the choice reached the disk and not just memory.
    SettingsStore::Open(Scratch() + "/settings.json");
    EXPECT_EQ(Saved(), Russian);
}

TEST_F(LanguagesTest, AChangeBringsItsVoicesAndARefusalAnnouncesTheOldLanguageAgain) {
    InitLocalization::Init();
    // Sounds are found in any letter case.
    const auto click = LocalizationManager::GetSound("BUTTON - click");
    EXPECT_EQ(click, Resources::Load<SoundClip>("Sounds/NonLanguage/Button - Click").Get());
    EXPECT_EQ(LocalizationManager::GetSound("hp-1"), Resources::Load<SoundClip>("Sounds/MultiLanguage/English/hp-1"));

    // None of these changes anything: the first has the wrong case, the second is not offered, the
    // third is already current. `announced` below shows no trace of them.
    for (const char* ignored : {"russian", "German", "English"}) Languages::SetLanguageByName(ignored);
    Languages::SetLanguageByName("Russian");
    EXPECT_EQ(LocalizationManager::GetSound("HP-1"), Resources::Load<SoundClip>("Sounds/MultiLanguage/Russian/hp-1"));
    // A sound that belongs to no language outlives the change of voices.
    EXPECT_TRUE(click);

    Languages::SetLanguage(German);
    EXPECT_TRUE(TakeError("Language are not available for project German"));
    // English comes from Init, the first Russian from the change, and the second from the refusal
    // of German, which announces the language that stays.
    EXPECT_EQ(announced, (std::vector{English, Russian, Russian}));
    EXPECT_EQ(Saved(), Russian);
}

// The resource points to a file that does not exist. Init does not notice; only using the clip
// opens it, and that gives an error and a length of 0.
TEST_F(LanguagesTest, StartUpOpensNoClip) {
    const std::string file = Scratch() + "/gone.ogg";
    Resources::Add({.path = "Sounds/NonLanguage/gone", .kind = "sound", .file = file});
    InitLocalization::Init();
    EXPECT_FALSE(Logged("damaged"));

    EXPECT_EQ(LocalizationManager::GetSound("gone")->Length(), 0);
    EXPECT_TRUE(TakeError("damaged"));
}

TEST_F(LanguagesTest, ReportsSoundsThatAreEarlyMissingOrTwice) {
    // Nothing is initialized yet, so looking up, adding and changing the language are all refused
    // as early.
    const auto hello = SoundClip::FromBytes("Hello", {});
    EXPECT_FALSE(LocalizationManager::GetSound("hello"));
    EXPECT_TRUE(TakeError("[hello] early. Resources are still being analyzed."));
    LocalizationManager::AddSound(hello, true);
    EXPECT_TRUE(TakeError("[Hello] early."));
    Languages::SetLanguage(Russian);
    EXPECT_TRUE(TakeError("[Russian] early."));

    LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), Russian);
    EXPECT_FALSE(LocalizationManager::GetSound("hello"));
    EXPECT_TRUE(TakeError("Sound [hello] not found!"));
    LocalizationManager::AddSound(nullptr, true);
    EXPECT_TRUE(TakeError("missing sound"));

    // The flag keeps two sets apart: "hello" in one does not stop "Hello" in the other, but
    // "HELLO" in the same set is a duplicate, since case does not count. GetSoundByName with false
    // finds the clip that was added with true.
    LocalizationManager::AddSound(SoundClip::FromBytes("hello", {}), false);
    LocalizationManager::AddSound(hello, true);
    LocalizationManager::AddSound(SoundClip::FromBytes("HELLO", {}), true);
    EXPECT_TRUE(TakeError("Can't add sound [HELLO]"));
    EXPECT_EQ(LanguageAudio::GetSoundByName("hello", false), hello);

    LocalizationManager::storage()->nonlanguage_sounds.clear();
    EXPECT_FALSE(LocalizationManager::GetSound("not yet here"));
}

// With bundle storage on, Init leaves the sound storage unset. With AwakeStatic switched off it
// does not return normally but throws SkipAwakeStatic.
TEST_F(LanguagesTest, TheHookFollowsTheSettings) {
    MOXSettings::settings().asset_bundle_storage_enabled = true;
    InitLocalization::Init();
    EXPECT_FALSE(LocalizationManager::storage());
    AwakeStatic::enabled = false;
    EXPECT_THROW(InitLocalization::Init(), AwakeStatic::SkipAwakeStatic);
}

} // namespace
