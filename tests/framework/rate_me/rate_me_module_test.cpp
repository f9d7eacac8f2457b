/*
 * Drives the rating dialogue through small text scenes: stars are pressed and the clock is run on,
 * then the tests read the module's counters, the stored settings, the verdicts sent to the close
 * event and the number of store launches. The fixture makes the store's review flow complete,
 * builds the scene and subscribes to the close event. The module is called through static
 * functions, so a test that wants a fresh start halfway clears the settings and calls Start()
 * again. A good rating passes through the review flow, so its verdict is read after
 * FinishReview().
 */
#include <fmt/format.h>

#include "device/store_plug_ins.h"
#include "engine/core/clock.h"
#include "engine/net/network.h"
#include "engine/storage/settings_store.h"
#include "framework/localization/localization_manager.h"
#include "framework/rate_me/rate_me_module.h"
#include "framework/rate_me/rate_me_views.h"
#include "support/scene_flow_test.h"

namespace {

using device::StorePlugIns;
using RateMePlugin::CloseButton;
using RateMePlugin::PanelScript;
using RateMePlugin::RateMeModule;
using RateMePlugin::StarScript;
using State = RateMeModule::DialogState;

/// A dialogue of five stars, of which the two on the right are good, with a rate button and a close button.
std::string DialogueScene(bool ignoreStars = false) {
    // Star0 to Star4 stand at x = -200, -100, 0, 100 and 200, and i >= 3 makes Star3 and Star4 the
    // positive ones. Doubled braces are fmt's escape for a single brace; the literals below that
    // do not pass through fmt::format therefore use single ones.
    std::string stars;
    for (int i = 0; i < 5; ++i)
        stars += fmt::format("    Star{0}: {{position: [{1}, 0], UiRect: {{size: 80}}, Image: {{}}, StarScript: "
                             "{{positive: {2}}}}}\n",
                             i, 100 * (i - 2), i >= 3);
    // Indentation carries the hierarchy, so the stars and both buttons need the same four spaces
    // as Panel to become children of Canvas.
    return "Canvas:\n  Canvas: {}\n  children:\n    Panel: {UiRect: {anchors: stretch}, Image: {}, PanelScript: {}}\n" +
           stars +
           fmt::format("    Rate: {{position: [0, -200], UiRect: {{size: 100}}, Image: {{}}, Button: {{}}, "
                       "RateButtonScript: {{ignoreStars: {}}}}}\n",
                       ignoreStars) +
           "    Close: {position: [300, 200], UiRect: {size: 100}, Image: {}, CloseButton: {}}\n";
}

class RateMeTest : public SceneFlowTest {
protected:
    // GoogleTest builds a new fixture for each test, so this choice is in place before a scene is
    // loaded and need not be repeated.
    RateMeTest() { StorePlugIns::Play(StorePlugIns::Review::Completes); }

    /// Shows the dialogue as the offer does, in a scene of its own.
    void Open(bool ignoreStars = false) {
        LoadScene(DialogueScene(ignoreStars));
        // A failed ASSERT in a helper returns from the helper alone: the test would go on without
        // the subscription below, and its verdicts would stay empty.
        ASSERT_TRUE(RateMeModule::SetDialogueState(State::ShowWithScene));
        // Two tests call Open() twice and still expect one verdict per closing, so subscribing the
        // same method again must not lead to a second call.
        RateMeModule::OnCloseDialogue() += {this, &RateMeTest::Closed};
    }

    static Ref<StarScript> Star(int i) { return Get<StarScript>("Star" + std::to_string(i)); }
    // Calls the handler directly with a default event, so neither the star's position nor hit
    // testing plays a part.
    static void Press(int i) { Star(i)->OnPointerDown(PointerEvent{}); }
    static Ref<Button> RateButton() { return Get<Button>("Rate"); }
    // Index i holds the alpha of star i, from left to right, so a test can compare the whole row
    // at once.
    static std::vector<float> Alphas() {
        std::vector<float> alphas;
        for (int i = 0; i < 5; ++i) alphas.push_back(Star(i)->starImage->color.a);
        return alphas;
    }
    /// Lets the review flow answer, and its answer arrive.
    static void FinishReview() {
        StorePlugIns::Settle();
        Frames(2);
    }

    void Closed(bool positive) { verdicts.push_back(positive); }

    // One entry per closing, in order: true after a good rating, false after a bad one or a plain
    // closing. It grows over the whole test unless the test clears it.
    std::vector<bool> verdicts;
};

TEST_F(RateMeTest, OneGoodRatingTwoBadOnesOrThreeClosingsEndTheOffersForGood) {
    struct Case {
        int positive, negative, closed;
        bool valid;
    };
    // The limits are tried from both sides: two closings leave the offers open and the third ends
    // them, one bad rating does and the second ends them, and a single good one is enough. The
    // first element has to name Case, because the type of the list cannot be deduced from bare
    // braces.
    for (const Case c : {Case{0, 0, 0, true},
                         {1, 0, 0, false},
                         {0, 1, 0, true},
                         {0, 2, 0, false},
                         {0, 0, 2, true},
                         {0, 0, 3, false}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.positive, c.negative, c.closed));
        SettingsStore::SetInt(RateMeModule::prefPositiveCountKey, c.positive);
        SettingsStore::SetInt(RateMeModule::prefNegativeCountKey, c.negative);
        SettingsStore::SetInt(RateMeModule::prefCloseCountKey, c.closed);
        // Start() comes after the three writes, so that the module takes up the stored counts of
        // this case and not those of the round before.
        RateMeModule::Start();
        EXPECT_EQ(RateMeModule::IsValidEvaluation(), c.valid);
        EXPECT_EQ(RateMeModule::CanShow(Clock::Now() + 1), c.valid);
    }
}

TEST_F(RateMeTest, AfterItHidesItKeepsQuietForAMinuteOfGameTimeAndNeverShowsOffline) {
    EXPECT_TRUE(RateMeModule::ShowDialogue(true));
    EXPECT_TRUE(RateMeModule::IsVisible());
    // Hiding returns false as well: the result tells whether the dialogue is up, not whether the
    // call worked.
    EXPECT_FALSE(RateMeModule::ShowDialogue(false));
    EXPECT_FALSE(RateMeModule::IsVisible());
    EXPECT_FALSE(RateMeModule::ShowDialogue(true));
    // The flag passes over the quiet minute that has just made the same call fail.
    EXPECT_TRUE(RateMeModule::ShowDialogue(true, /*ignoreInternalDelay=*/true));
    RateMeModule::ShowDialogue(false);
    // At 59 s after the hiding it is still quiet; at 59 + 1.1 = 60.1 s the minute is over.
    RunFor(59);
    EXPECT_FALSE(RateMeModule::CanShow(Clock::Now()));
    RunFor(1.1);
    EXPECT_TRUE(RateMeModule::CanShow(Clock::Now()));
    // The delay has run out by now, so the lost connection is what makes the next call fail.
    Network::Current().reachability = Reachability::None;
    EXPECT_FALSE(RateMeModule::ShowDialogue(true));
}

TEST_F(RateMeTest, OnADesktopItNeverShows) {
    PlayOn(device::Platform::Linux);
    // The delay is ignored in both calls of this test, which leaves the platform as the one thing
    // that differs between them.
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, /*ignoreInternalDelay=*/true));
    EXPECT_FALSE(RateMeModule::IsVisible());
    PlayOn(device::Platform::Editor);
    EXPECT_TRUE(RateMeModule::ShowDialogue(true, /*ignoreInternalDelay=*/true));
}

TEST_F(RateMeTest, APressedStarLightsWithAllOnItsLeftAndWakesTheRateButton) {
    Open();
    // Unlit stars share their alpha with the panel's fade target, so the expected rows are built
    // from that constant instead of a copied number.
    const float dim = PanelScript::target_alpha;
    EXPECT_EQ(Alphas(), std::vector<float>(5, dim));
    EXPECT_FALSE(RateButton()->interactable);
    // A click on a button that is not interactable must count nothing, as no star has been chosen.
    RateButton()->Click();
    EXPECT_EQ(RateMeModule::countOfNegativeReview(), 0) << "nothing to send yet";
    Press(2);
    EXPECT_EQ(Alphas(), (std::vector<float>{1, 1, 1, dim, dim}));
    EXPECT_TRUE(RateButton()->interactable);
    // A later press replaces the earlier choice instead of adding to it: stars 1 and 2 go dim
    // again. Star 0 is not positive, so the click below sends a bad rating.
    Press(0);
    EXPECT_EQ(Alphas(), (std::vector<float>{1, dim, dim, dim, dim}));
    RateButton()->Click();
    EXPECT_EQ(RateMeModule::countOfNegativeReview(), 1);
    EXPECT_EQ(SettingsStore::GetInt(RateMeModule::prefNegativeCountKey), 1);
    EXPECT_EQ(verdicts, std::vector<bool>{false});
    EXPECT_FALSE(RateMeModule::IsVisible());
    EXPECT_EQ(StorePlugIns::Launches(), 0) << "a bad rating goes nowhere";
}

TEST_F(RateMeTest, AGoodStarRatesByItselfAfterASecondUnlessABadOneFollows) {
    Open();
    Press(4);
    // The delay is one second: nothing is counted at 0.9 s, and the rating is in at 0.9 + 0.2 =
    // 1.1 s without a click on the button.
    RunFor(0.9);
    EXPECT_EQ(RateMeModule::countOfPositiveReview(), 0);
    RunFor(0.2);
    EXPECT_EQ(RateMeModule::countOfPositiveReview(), 1);
    EXPECT_EQ(SettingsStore::GetInt(RateMeModule::prefPositiveCountKey), 1);
    EXPECT_EQ(StorePlugIns::Launches(), 1);
    FinishReview();
    EXPECT_EQ(verdicts, std::vector<bool>{true});
    EXPECT_FALSE(RateMeModule::IsValidEvaluation());

    // The good rating above has ended the offers. Removing the settings and then calling Start()
    // brings the counts back to zero, while the verdicts belong to the fixture and are cleared by
    // hand.
    verdicts.clear();
    SettingsStore::RemoveAll();
    RateMeModule::Start();
    Open();
    Press(3);
    RunFor(0.5);
    // The bad star comes half a second into the delay and cancels the pending rating. Two more
    // seconds pass without a count or a verdict, since a bad rating waits for the button.
    Press(1);
    RunFor(2);
    EXPECT_EQ(RateMeModule::countOfPositiveReview(), 0);
    EXPECT_TRUE(verdicts.empty());
    RateButton()->Click();
    EXPECT_EQ(RateMeModule::countOfNegativeReview(), 1);
    EXPECT_EQ(verdicts, std::vector<bool>{false});
}

TEST_F(RateMeTest, ClosingAfterAGoodStarCountsAsAGoodRatingOnce) {
    Open();
    Press(3);
    // With a good star chosen, closing sends the rating in place of counting a closing, and it
    // ends the wait for the automatic one, which would otherwise count a second time.
    Get<CloseButton>("Close")->Close();
    EXPECT_FALSE(RateMeModule::IsAutoReviewPending());
    // Taps while the review is on its way count nothing more, and end nothing twice.
    Get<CloseButton>("Close")->Close();
    Press(0);
    RateButton()->Click();
    // Runs past the one-second delay, to show that the cancelled rating does not come in late.
    RunFor(1.1);
    EXPECT_EQ(RateMeModule::countOfPositiveReview(), 1);
    EXPECT_EQ(RateMeModule::countOfNegativeReview(), 0);
    EXPECT_EQ(RateMeModule::countOfCloseDialog(), 0);
    FinishReview();
    EXPECT_EQ(verdicts, std::vector<bool>{true});
    EXPECT_EQ(StorePlugIns::Launches(), 1);

    // The good rating has ended the offers, yet Open() still works, because it sets the dialogue's
    // state itself and does not ask ShowDialogue(). No star is pressed this time, so the closing
    // counts as one and adds false to the verdicts.
    Open();
    Get<CloseButton>("Close")->Close();
    EXPECT_EQ(RateMeModule::countOfCloseDialog(), 1);
    EXPECT_EQ(SettingsStore::GetInt(RateMeModule::prefCloseCountKey), 1);
    EXPECT_EQ(verdicts, (std::vector<bool>{true, false}));
}

TEST_F(RateMeTest, ARateButtonThatIgnoresTheStarsSendsAGoodRating) {
    Open(/*ignoreStars=*/true);
    EXPECT_TRUE(RateButton()->interactable);
    Press(0);
    EXPECT_TRUE(RateButton()->interactable);
    // Even a negative choice set directly in the module gives way: with ignoreStars the button
    // sends a good rating whatever was chosen.
    RateMeModule::SetPositive(false);
    RateButton()->Click();
    EXPECT_EQ(RateMeModule::countOfPositiveReview(), 1);
    EXPECT_EQ(RateMeModule::countOfNegativeReview(), 0);
    EXPECT_EQ(StorePlugIns::Launches(), 1);
}

TEST_F(RateMeTest, TheBackKeyClosesAndADialogueThatNoOfferWaitsForLeadsToTheFirstScene) {
    // The scene is loaded without Open(), so the dialogue's state is not set as an offer would set
    // it. That is the case in which closing has to lead on to another scene by itself.
    LoadScene(DialogueScene());
    Frames();
    PressKey(Key::Escape);
    EXPECT_EQ(RateMeModule::countOfCloseDialog(), 1);
    Finish();
    EXPECT_EQ(Current(), "First");
}

TEST_F(RateMeTest, ThePanelFadesInSpeaksAndStopsSpeakingWhenItGoes) {
    LoadScene(DialogueScene());
    const Ref<Image> shade = Get<Image>("Panel");
    // The shade starts almost clear and reaches its target within 1.1 s, while the voice is
    // already playing at the start.
    EXPECT_LT(shade->color.a, 0.05f);
    EXPECT_TRUE(RateMeModule::activeSound());
    RunFor(1.1);
    EXPECT_NEAR(shade->color.a, PanelScript::target_alpha, 1e-4);
    Get("Panel")->SetActive(false);
    EXPECT_FALSE(RateMeModule::activeSound());
}

TEST_F(RateMeTest, TheTextFallsBackToTheFileAndToEnglish) {
    const Ref<TextAsset> file = Resources::Load<TextAsset>("RateMeModuleRes/RateMeText");
    ASSERT_TRUE(file);
    // Without a table the lookup goes to the file: first the line of the device's language, then
    // the English one.
    Localization::LocalizationManager::localization_text(nullptr);
    device::Device::Described().language = "French";
    // The module sees what is written to this asset. French has no line here and falls back to
    // English, and the text after the colon is taken as it stands, so " Rate us" keeps its leading
    // space.
    file->text = "English: Rate us\nRussian:Оцените";
    EXPECT_EQ(RateMeModule::GetLocalisedText("mox_rateme_dialogue"), " Rate us");
    device::Device::Described().language = "Russian";
    EXPECT_EQ(RateMeModule::GetLocalisedText(), "Оцените");

    auto table = std::make_shared<Localization::LocalizationText>();
    table->data = {{"other", "Other"}, {"mox_rateme_dialogue", "From the table"}};
    Localization::LocalizationManager::localization_text(table);
    EXPECT_EQ(RateMeModule::GetLocalisedText("mox_rateme_dialogue"), "From the table");
    EXPECT_EQ(RateMeModule::GetLocalisedText("missing"), "Оцените") << "a table without the key leaves it to the file";
    EXPECT_EQ(RateMeModule::GetLocalisedText(""), "Оцените");

    // Neither Russian, still the device's language, nor English has a line now, so the result is
    // empty and the lack of English is reported.
    file->text = "German:Bewerte uns";
    EXPECT_EQ(RateMeModule::GetLocalisedText(), "");
    EXPECT_TRUE(TakeError("RateMeText have no text for English language."));
}

TEST_F(RateMeTest, TheVoiceIsThatOfTheLanguageElseTheEnglishOne) {
    device::Device::Described().language = "Russian";
    EXPECT_EQ(RateMeModule::GetLocalisedAudio()->Name(), "rateme_Russian");
    // The clip's name is "rateme_" and the language. French has no clip, so the English one is
    // returned and the missing name is reported.
    device::Device::Described().language = "French";
    EXPECT_EQ(RateMeModule::GetLocalisedAudio()->Name(), "rateme_English");
    EXPECT_TRUE(TakeError("Sound rateme_French not found in Resources/RateMeModuleRes/ directory."));
}

TEST_F(RateMeTest, WithoutTheSceneTheDialogueComesFromItsTemplateAndStaysAcrossScenes) {
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, /*ignoreInternalDelay=*/true, /*load_scene=*/false));
    Frames();
    const Ref<SceneObject> copy = RateMeModule::rate_me_panel();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->IsActive());
    Switch("B");
    // The reference is true only while its object exists, so this shows that the copy outlived the
    // switch to B.
    EXPECT_TRUE(copy);
    copy->FindChild("Dialogue/Card/Close")->GetComponent<CloseButton>()->Close();
    // Closing hides the copy and does not destroy it, as the reference can still be asked.
    EXPECT_FALSE(copy->IsActive());
    EXPECT_EQ(Current(), "B") << "the template's dialogue leaves the scene alone";
    EXPECT_EQ(RateMeModule::countOfCloseDialog(), 1);
}

} // namespace
