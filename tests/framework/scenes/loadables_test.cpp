/*
 * Checks how work listed with the loader holds up a scene switch and feeds its progress. A Load
 * runs until the test sets its share to 1, so the test itself decides how long a switch waits;
 * other types cover work that throws, plain routines and engine operations. Tests mostly list the
 * work, start a switch, run the clock on and then read the current scene, the number of starts,
 * the toast or the log. Listed loads run one after another, and a switch that is already waiting
 * also waits for those listed later.
 */
#include "engine/core/clock.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_resources.h"
#include "framework/scenes/loadable_async_operation.h"
#include "framework/scenes/loadable_object.h"
#include "framework/ui/service_message.h"
#include "support/scene_flow_test.h"

namespace {

/// Stands at `share` until that is 1.
struct Load : LoadableObject {
    // AtOnce fails before there is a routine to run, Later fails inside the running routine; the
    // loader has to survive both.
    enum class Fault { None, AtOnce, Later };

    explicit Load(std::string name = "load", std::int64_t bytes = 0) : LoadableObject(std::move(name)) {
        content_length = bytes;
    }
    float progress() const override { return share; }
    // This is no coroutine itself: it hands on the one made by Work(), so the AtOnce exception
    // leaves the call directly and not at a later resume. The start is counted before the throw,
    // so failed starts count too.
    Routine GetInstruction() override {
        ++starts;
        if (fault == Fault::AtOnce) throw std::runtime_error("clumsy");
        return Work();
    }
    Routine Work() const {
        // The loop body comes first, so the work takes at least one frame even when share is
        // already 1. With a fault set it leaves after that frame, and Later then throws.
        do co_await NextFrame();
        while (share < 1 && fault == Fault::None);
        if (fault == Fault::Later) throw std::runtime_error("clumsy");
    }

    // Serves both as the reported progress and as the signal that lets Work() end.
    float share = 0;
    int starts = 0;
    Fault fault = Fault::None;
};

class LoadablesTest : public SceneFlowTest {
protected:
    static std::shared_ptr<Load> Listed(const std::string& name = "load", std::int64_t bytes = 0) {
        auto load = std::make_shared<Load>(name, bytes);
        load->LoadForNextScene();
        return load;
    }

    // A toast that does not exist or is hidden reads as an empty string, so tests can compare the
    // text alone.
    static std::string Toast() {
        const Ref<ServiceMessage> toast = ServiceMessage::Instance();
        return toast && toast->Self()->IsActive() ? toast->message->text : "";
    }
};

TEST_F(LoadablesTest, EachLoadCoversItsShareOfASmoothProgress) {
    const auto first = Listed(), second = Listed();
    Loader::SwitchToScene("B");
    RunFor(0.6);
    float shown = 0;
    // std::exchange hands back the previous value and stores the new one, so each report is
    // compared with the one before it: progress may move by no more than one frame's time per
    // report. The handler has a name because the same one is removed again below.
    const Handler<float> watch = [&](float value) { EXPECT_NEAR(std::exchange(shown, value), value, kFrame + 1e-5); };
    Loader::OnLoadProgressChange() += watch;
    first->share = second->share = 0.8f;
    RunFor(1);
    // With two loads each covers half: 0.8 / 2 = 0.4. The second stands at 0.8 too but has not
    // started, so it adds nothing.
    EXPECT_FLOAT_EQ(shown, 0.4f);
    EXPECT_EQ(second->starts, 0);
    first->share = 1;
    RunFor(1);
    // (1 + 0.8) / 2 = 0.9, now that the first is finished and the second has begun.
    EXPECT_FLOAT_EQ(shown, 0.9f);
    EXPECT_EQ(Toast(), "");
    Loader::OnLoadProgressChange() -= watch;

    // Listed while the switch is already waiting, this load holds it as well: the scene is still A
    // after the second one is done.
    const auto late = Listed();
    second->share = 1;
    RunFor(1);
    EXPECT_EQ(Current(), "A");
    late->share = 1;
    Finish();
    EXPECT_FALSE(Loader::FindLoadable<Load>());
    // The load is finished and off the list, so asking for it again is reported as an error.
    late->Preload();
    EXPECT_TRUE(TakeError("already loaded, but you try call LoadForNextScene()"));
}

TEST_F(LoadablesTest, ADownloadShowsItsSizeUntilTheWaitEndsOrIsStopped) {
    const auto download = Listed("download", 2048);
    download->share = 0.25f;
    Loader::SwitchToScene("B");
    RunFor(1);
    // A quarter of 2048 bytes is 512, shown as 0.5 of 2 Kb.
    EXPECT_EQ(Toast(), "0.5/2 Kb Please wait, the update is downloading.");
    // Stopping the transition takes the toast down but leaves the download unfinished, so the next
    // switch has to wait for it again.
    TransitionHandler::Stop();
    Frames();
    EXPECT_EQ(Toast(), "");

    Localization::InitLocalization::Init();
    RunFor(0.1);
    Languages::SetLanguage(Language::Russian);
    Loader::SwitchToScene("B");
    RunFor(1);
    EXPECT_THAT(Toast(), testing::StartsWith("0.5/2 Kb Пожалуйста"));
    download->share = 1;
    Finish();
    EXPECT_EQ(Toast(), "");
    // The second switch joined the work already under way and did not begin it anew.
    EXPECT_EQ(download->starts, 1);
}

TEST_F(LoadablesTest, WorkThatThrowsIsReportedAndCountsAsDoneHoweverItWasStarted) {
    for (const auto fault : {Load::Fault::AtOnce, Load::Fault::Later})
        for (const bool inBackground : {false, true}) {
            const auto load = Listed();
            load->fault = fault;
            if (inBackground) load->LoadAsync();
            // From the second round on this goes from B to B, and the list is handled all the
            // same.
            Switch("B");
            // A failed load counts as done; otherwise the switch would wait for it without end.
            EXPECT_TRUE(load->isDone());
            EXPECT_EQ(load->starts, 1);
            EXPECT_TRUE(TakeError("Loadable"));
        }
}

/// Its routine throws at the first try, and its disposal always.
struct Stubborn : ILoadable {
    std::string identifier() const override { return "stubborn"; }
    // The first try throws with tries at 1 and leaves the work undone; the second brings it to 2
    // and so completes it.
    bool isDone() const override { return tries > 1; }
    float progress() const override { return 0; }
    std::string GetProgressBytesString() const override { return {}; }
    Routine GetEnumerator() override {
        co_await NextFrame();
        if (++tries == 1) throw std::runtime_error("first try");
    }
    void Dispose() override { throw std::runtime_error("clinging"); }

    int tries = 0;
};

TEST_F(LoadablesTest, ALoadThatIsLeftUndoneIsTakenUpAgainAndOneThatClingsIsRemoved) {
    const auto load = std::make_shared<Stubborn>();
    Loader::AddLoadable(load);
    // Dispose() throws, which is reported, and the entry leaves the list nevertheless.
    Loader::RemoveLoadable(load);
    EXPECT_TRUE(TakeError("Loadable runtime_error - clinging"));
    EXPECT_FALSE(Loader::IsResourcesAreWaiting());

    Loader::AddLoadable(load);
    // One switch makes both tries: unlike a failed Load, this one still says that it is not done,
    // so it is started again.
    Switch("B");
    EXPECT_TRUE(TakeError("Loadable runtime_error - first try"));
    EXPECT_EQ(load->tries, 2);
}

TEST_F(LoadablesTest, OutsideTheZeroSceneALoadStartsAtOnceAndOnlyOnce) {
    const auto load = std::make_shared<Load>();
    // The first call already starts the work, as the current scene is not the zero scene; the
    // second must not start it again.
    load->LoadOnZeroScene().LoadAsync();
    EXPECT_EQ(load->loadMode(), Load::modeLoadAsync);
    Loader::SwitchToScene("B");
    RunFor(1);
    // The switch takes the running load into its wait, which changes the mode but not the number
    // of starts.
    EXPECT_EQ(load->loadMode(), Load::modeLoadForNextScene);
    EXPECT_EQ(load->starts, 1);

    Stage::Load(Loader::zero_scene);
    Frames();
    const auto waiting = std::make_shared<Load>();
    // In the zero scene itself the same call only puts the work off.
    waiting->LoadOnZeroScene();
    EXPECT_EQ(waiting->starts, 0);
}

TEST_F(LoadablesTest, ASwitchMayPassTheListByAndRemovalEndsAWait) {
    const auto load = Listed("same"), twin = Listed("same");
    // Neither load will ever finish, as share stays 0, so the switch can end only because it was
    // told to leave the list alone.
    Loader::SwitchToScene("B")->HandleILoadable(false);
    Finish();
    EXPECT_EQ(load->starts, 0);

    Loader::SwitchToScene("A");
    RunFor(1);
    EXPECT_EQ(Current(), "B");
    // Both carry the identifier "same", and removing one leaves its twin done too, so nothing
    // holds the switch to A any longer.
    Loader::RemoveLoadable(load);
    EXPECT_TRUE(twin->isDone());
    Finish();
}

TEST_F(LoadablesTest, ALoadForSomeScenesWaitsForASwitchToThem) {
    const auto load = std::make_shared<Load>(), cleared = std::make_shared<Load>("cleared");
    load->share = 1;
    load->SetNecessaryFor({"First"});
    // The need is withdrawn at once. Otherwise this load, whose share is 0, would hold both
    // switches below.
    cleared->SetNecessaryFor({}).ClearNecessaryAll();
    Switch("B");
    EXPECT_FALSE(load->isDone());
    Switch("First");
    EXPECT_TRUE(load->isDone());

    Loader::SwitchToScene("A");
    cleared->share = 1;
    // Needed again while the switch to A is under way, it goes straight back on the list.
    cleared->SetNecessaryFor({});
    EXPECT_EQ(Loader::FindLoadable<Load>(), cleared);
    Finish();
    EXPECT_FALSE(Loader::FindOffer<Load>());
}

TEST_F(LoadablesTest, UnderItsTagASwitchTellsItsStepsInOrder) {
    // The switch to A has one load listed and the one to B has none, so the two sets of steps
    // differ in the middle.
    const Notes steps = {"Apply TransitionHandlerMain: A",
                         "Call Screen Obscured event",
                         "Load resources for scene count: 1",
                         "Load resources for scene: load",
                         "Load resources for scene done!",
                         "Complete TransitionHandlerMain: A",
                         "Apply TransitionHandlerMain: B",
                         "Call Screen Obscured event",
                         "Not found waiting respurces for target scene",
                         "Complete TransitionHandlerMain: B"};
    const Handler<LogLevel, std::string_view> hear{this, [this, &steps](LogLevel level, std::string_view line) {
                                                       constexpr std::string_view kTag = "MOX SceneLoader ► ";
                                                       if (level != LogLevel::Info || !line.starts_with(kTag)) return;
                                                       line.remove_prefix(kTag.size());
                                                       // Lines outside the expected steps are dropped, so
                                                       // further log output does not break the test, while
                                                       // order and repeats still count.
                                                       if (std::ranges::find(steps, line) != steps.end())
                                                           notes.emplace_back(line);
                                                   }};
    Log::Written() += hear;
    Listed()->share = 1;
    Switch("B");
    EXPECT_TRUE(notes.empty());

    MOXSettings::settings().scene_loader_debug = true;
    Listed()->share = 1;
    Switch("A");
    Switch("B");
    EXPECT_EQ(notes, steps);
    // The handler refers to the local steps, so it has to be removed before the test returns.
    Log::Written() -= hear;
}

Routine Doze() { co_await Seconds(2); }

TEST_F(LoadablesTest, RoutinesAndOperationsCanBeWaitedFor) {
    std::make_shared<LoadableObject::LoadableEnumerator>(Doze(), "doze")->LoadForNextScene();
    // Switch() returns the time it took: 2 s of this are the doze, and the rest is the transition
    // itself.
    EXPECT_NEAR(Switch("B"), 2.55, 0.1);

    const auto operation = std::make_shared<Operation>();
    const LoadableAsyncOperation::Callback note = [&](const auto& done) { notes.push_back(done ? "done" : "none"); };
    LoadableExtensions::OnComplete(operation, note)->LoadForNextScene();
    Loader::SwitchToScene("A");
    RunFor(2);
    EXPECT_TRUE(Loader::IsLoadingLevel() && notes.empty());
    operation->Finish();
    Finish();
    // No frame passes before the notes are compared, so without an operation the callback runs at
    // once and receives null.
    EXPECT_EQ(LoadableExtensions::OnComplete(nullptr, note)->identifier(), "");
    EXPECT_EQ(notes, (Notes{"done", "none"}));
    EXPECT_THROW(LoadableExtensions::OnComplete(operation, nullptr), std::invalid_argument);

    // This one is not listed with the loader, and its callback still comes within a few frames.
    LoadableExtensions::OnComplete(Stage::LoadAsync("First"), note);
    Frames(3);
    EXPECT_EQ(notes.size(), 3u);
}

TEST(LoadableObjectTest, SizesAndAddresses) {
    constexpr std::int64_t kMb = 1 << 20;
    // The total picks the unit and the current size follows it. Exact halves round to the even
    // digit: 128 / 1024 = 0.125 becomes 0.12, while 384 / 1024 = 0.375 becomes 0.38.
    const std::tuple<std::int64_t, std::int64_t, const char*> sizes[] = {
        {0, 0, "0/0 b"},
        {0, 1000, "0/1000 b"},
        {128, 1024, "0.12/1 Kb"},
        {384, 1024, "0.38/1 Kb"},
        {kMb * 3 / 2, 10 * kMb, "1.5/10 Mb"},
        {0, 1024 * kMb, "0/1 Gb"},
        {0, kMb * kMb, "0/1 b"},
    };
    for (const auto& [current, total, text] : sizes) EXPECT_EQ(Load::BytesToString(current, total), text);

    // An address needs the https scheme, something after it and no space; plain http is turned
    // down as well.
    EXPECT_TRUE(Load("https://example.com/a.json").IsValidURL());
    for (const char* address : {"http://example.com/a", "Text/English", "https://", "https://example.com/a b", ""})
        EXPECT_FALSE(Load(address).IsValidURL()) << address;
}

} // namespace
