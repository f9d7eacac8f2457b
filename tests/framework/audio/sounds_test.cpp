/*
 * Checks a sound or queue from its description to its end: starting, pauses, fades, duplicates,
 * callbacks and the handles left over. An AudioHandler describes a sound, and Start turns it into
 * a PlayingSound, which controls the stream until the sound ends. Tune(seconds) gives one
 * character per quarter second, `l` or `h` for the clip heard and a dot for silence, so "llll" is
 * the whole of "low" (1 s) and eight `h` the whole of "high" (2 s). Callbacks add their names to
 * `calls`, which makes their order checkable.
 */
#include <set>

#include "framework/core/debug.h"
#include "framework/core/pause_manager.h"
#include "support/audio_test.h"

#pragma clang diagnostic ignored "-Wdeprecated-declarations"

using namespace MOX;
using namespace MOX::Audio;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Sounds = AudioControllerBase;

class SoundHandlerTest : public AudioTest {
protected:
    static AudioHandler Sound(const char* name) { return Sounds::Play(Names{name}); }

    PlayingSound StartNoting(AudioHandler sound) {
        return sound.OnComplete(Note("complete")).OnStop(Note("stop")).Start();
    }

    // A coroutine keeps its own copies of parameters passed by value, so both outlive the caller's
    // temporaries.
    static Routine CallAfter(PlayingSound sound, Action action) {
        co_await sound;
        action();
    }
};

TEST_F(SoundHandlerTest, ANaturalEndStopsFirstThenCompletesAndTheHandleLetsGo) {
    MOXDebugExtensions::SetEnabled(MOXDebug::Audio, true);
    const PlayingSound sound = StartNoting(Sound("low"));
    Routines::Start(this, CallAfter(sound, Note("awaited")));
    EXPECT_EQ(Tune(0.75), "lll");
    EXPECT_NEAR(sound, 0.25f, 0.02);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(Tune(0.5), "l.");
    EXPECT_EQ(std::exchange(calls, ""), "stop complete awaited");

    const PlayingSound next = Sound("high").Start(); // on the same stream
    // The old handle must not reach the new sound, though both share a stream. The late OnStop is
    // still called, but not at once.
    sound.Volume(0).Stop().OnStop(Note("late"));
    EXPECT_TRUE(Logged("Can not access the stream because it is already completed!"));
    // == takes a finished handle for empty, while Equals still tells the two apart.
    EXPECT_TRUE(sound == PlayingSound::Empty && !sound.Equals(PlayingSound::Empty) && sound != next);
    EXPECT_EQ(float(sound), 0.1f);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_LOUDNESS(0.8);
    EXPECT_EQ(calls, "late");
}

TEST_F(SoundHandlerTest, CallbacksMayThrowOrStartTheNextSound) {
    const Action fail = [] { throw std::runtime_error("oops"); };
    const Action startNext = [this] { StartNoting(Sound("high")); };
    // The first OnStop throws, and the second still starts "high", whose own callbacks then fill
    // `calls`.
    Sound("low").OnStop(fail).OnStop(startNext).OnComplete(fail).Start();
    EXPECT_EQ(Tune(3.25), "llllhhhhhhhh.");
    EXPECT_EQ(calls, "stop complete");
    EXPECT_TRUE(TakeError("Audio On Complete"));
    EXPECT_TRUE(TakeError("SafeEvent"));
}

TEST_F(SoundHandlerTest, AQueueKeepsItsPausesInEveryRound) {
    // Spaces around a pause's number are accepted. "||soon" has no number and adds no audible
    // quarter, so two dots separate the clips.
    const PlayingSound queue =
        StartNoting(Sounds::Play(Names{"low", "|| 0.25", "||soon", "||0.25 ", "high", "||0.75"}).Loops(2));
    EXPECT_EQ(Tune(4.25), "llll..hhhhhhhh...");
    // The closing 0.75 s of the last round is not part of the time left.
    EXPECT_NEAR(queue.TimeLeft(), 0.1 + 1 + 0.5 + 2, 0.04);
    EXPECT_EQ(Tune(4), "llll..hhhhhhhh..");
    EXPECT_THAT(calls, IsEmpty());
    // The end waits for that closing pause, and the callbacks come once for both rounds.
    RunFor(0.5);
    EXPECT_EQ(calls, "stop complete");
}

TEST_F(SoundHandlerTest, AQueuePassesOverMissingClipsAndKeepsTheirPauses) {
    EXPECT_TRUE(Sounds::Play(Names{"||0.5", "nothing", "low"}).Start().IsSequence());
    EXPECT_TRUE(TakeError("Sound [nothing] not found!"));
    EXPECT_EQ(Tune(1.75), "..llll.");

    // A missing clip in second place is passed over; in first place, as in the next test, it keeps
    // the queue from starting.
    const PlayingSound endless = StartNoting(Sounds::Play(Clips{Sounds::GetSound("low"), nullptr}).Loop(true));
    RunFor(5.5);
    EXPECT_HERTZ(kLow);
    const PlayingSound found = Sounds::GetGroup(0).GetPlaying("LOW");
    EXPECT_TRUE(found.Equals(endless));
    found.Stop();
    EXPECT_FALSE(endless);
    EXPECT_EQ(Tune(1.5), "......");
    EXPECT_EQ(calls, "stop");
}

TEST_F(SoundHandlerTest, WithoutAClipNothingStartsAndTheCallbacksComeNextFrame) {
    // Functions put off building the handlers until the loop, so each error falls under its own
    // trace.
    const std::pair<std::function<AudioHandler()>, const char*> cases[] = {
        {[] { return Sounds::Play(Names{}); }, "ArgumentNull - Audio clip names can not be empty!"},
        {[] { return Sounds::Play(Names{"||2"}); }, "Sound [||2] not found!"},
        {[] {
             return Sounds::Play(Names{"||1", "||2"});
         },
         "No sound was found for a queue! Sound Names: ||1, ||2"},
        {[] { return Sounds::Play(Clips{}); }, "ArgumentNull - "},
        {[] {
             return Sounds::Play(Clips{nullptr, Sounds::GetSound("low")});
         },
         "missing"},
        {[] { return Sounds::PlayRandom(Names{}); }, "ArgumentNull - Audio clip names can not be empty!"},
        {[] { return Sounds::PlayRandom(Clips{}); }, "ArgumentNull - "},
    };
    for (const auto& [describe, error] : cases) {
        SCOPED_TRACE(error);
        EXPECT_EQ(StartNoting(describe()), PlayingSound::Empty);
        EXPECT_TRUE(TakeError(error));
        EXPECT_THAT(calls, IsEmpty());
        Frames();
        // The order is the reverse of a natural end, where stop comes before complete.
        EXPECT_EQ(std::exchange(calls, ""), "complete stop");
    }
}

TEST_F(SoundHandlerTest, ADamagedClipOrAPitchOfZeroEndsAtOnce) {
    const AudioHandler cases[] = {
        Sound("broken").StartTime(3),
        Sound("broken").Loops(2),
        Sound("low").Pitch(0).StartTime(0.5f),
        Sounds::Play(Names{"low", "high"}).Pitch(0),
    };
    for (const AudioHandler& handler : cases) {
        const PlayingSound sound = StartNoting(handler);
        // A length divided by a pitch of 0 would be endless, and an awaiting routine would hang;
        // the small sum rules that out.
        EXPECT_LT(sound.Length() + sound.TimeLeft() + handler.CalculateFullLength(), 0.5f);
        Routines::Start(this, CallAfter(sound, Note("awaited")));
        EXPECT_EQ(Tune(0.25), ".");
        EXPECT_EQ(std::exchange(calls, ""), "stop complete awaited");
    }
    EXPECT_TRUE(TakeError("\"broken\" is damaged"));
}

TEST_F(SoundHandlerTest, PitchAndStartTimeChangeWhatIsHeardAndWhatIsLeft) {
    // At pitch 2 the 2 s clip lasts 1 s, so a start at 2.5 s wraps to 0.5 s of listening, which is
    // second 1 of the clip.
    const PlayingSound sound = Sound("high").Pitch(2).StartTime(2.5f).Start();
    EXPECT_FLOAT_EQ(sound.Length(), 1);
    EXPECT_HERTZ(2 * kHigh);
    EXPECT_NEAR(sound.Time(), 1, 0.01);
    EXPECT_NEAR(sound.TimeLeft(), 0.5, 0.01);
    EXPECT_EQ(Tune(0.75), "hh.");
}

TEST_F(SoundHandlerTest, APauseHoldsASoundEvenAtItsVeryStartAndAQueueBetweenItsClips) {
    for (const Names& names : {Names{"low"}, Names{"||0.25", "low"}}) {
        const PlayingSound sound = StartNoting(Sounds::Play(names)).Pause(true);
        EXPECT_EQ(Tune(1.5), "......");
        EXPECT_TRUE(sound.IsPaused() && sound.IsPlaying());
        sound.Pause(false);
        // The queue's opening 0.25 s ran out during the pause, so both cases go on with the clip
        // itself.
        EXPECT_EQ(Tune(1.25), "llll.");
        EXPECT_EQ(std::exchange(calls, ""), "stop complete");
    }
}

TEST_F(SoundHandlerTest, OnlyWhatIgnoresThePausePlaysInAPausedGame) {
    Sound("high").Start();
    Sounds::Play(Names{"||0.5", "low"}).IgnorePause(true).Start();
    PauseManager::SetPause(true);
    EXPECT_EQ(Tune(2.5), "..llll....");
    PauseManager::SetPause(false);
    EXPECT_EQ(Tune(2.25), "hhhhhhhh.");
}

TEST_F(SoundHandlerTest, AFadeOutLastsNoLongerThanTheSoundAndStandsStillWithTheGame) {
    // With 1 s of the clip left, the fade of 5 s is shortened to it, and the volume is 0.5 after
    // half a second.
    const PlayingSound once = Sound("high").StartTime(1).Start().Stop(5);
    RunFor(0.5);
    EXPECT_NEAR(once.Volume(), 0.5, 0.03);
    once.Stop();

    const PlayingSound loop = StartNoting(Sound("low").Loop(true)).Stop(4);
    RunFor(2);
    Clock::SetScale(0);
    RunFor(3);
    // Two of the fade's 4 s have passed, and the stopped clock adds none: 0.8 * 0.5 = 0.4.
    EXPECT_LOUDNESS(0.4);
    Clock::SetScale(1);
    RunFor(2.1);
    EXPECT_EQ(calls, "stop");
}

TEST_F(SoundHandlerTest, AFadeCallsBackAtItsTargetAndMayBeFollowedByAnother) {
    const PlayingSound sound = Sound("low").Loop(true).Start();
    // Both call back at once: the first has no duration, and the second starts at its target.
    sound.FadeVolume(0.3f, 0, Note("set")).FadeVolume(0.3f, 1, Note("there"));
    EXPECT_EQ(calls, "set there");

    sound.FadeVolume(7, 0.5f, [&] { sound.FadeVolume(0, 10, Note("never")); });
    RunFor(1.5);
    // The target 7 is cut to 1, reached after 0.5 s. The fade that follows has then run 1 of its
    // 10 s, down to 0.9.
    EXPECT_NEAR(sound.Volume(), 0.9, 0.01);
    sound.Stop();
    // Must not inherit the fade that Stop cut short.
    Sound("low").Loop(true).Start();
    RunFor(10);
    EXPECT_LOUDNESS(0.8);
    EXPECT_EQ(calls, "set there");
}

TEST_F(SoundHandlerTest, ADuplicateThatIsNotAllowedTakesOverThePlayingSound) {
    const PlayingSound first = Sounds::PlayVoice("low", 1, /*loop=*/true);
    RunFor(1.5);
    EXPECT_EQ(StartNoting(Sound("LOW").LikeVoice().Volume(0.5f).AllowDuplicate(false)), first);
    EXPECT_LOUDNESS(0.5);
    // The takeover ended the loop, because the new description asks for none; the round under way
    // is played out.
    EXPECT_EQ(Tune(0.5), "l.");
    EXPECT_EQ(calls, "stop complete");

    Sound("low").Start();
    Sound("low").Start();
    EXPECT_THAT(SoundOutput::PlayingClips(), ElementsAre("low", "low"));
}

TEST_F(SoundHandlerTest, WhileItPlaysAHandlerPassesSettingsOnOrRefusesThem) {
    AudioHandler handler = Sound("low").Volume(0.5f).OnComplete(Note("complete")).OnStop(Note("stop"));
    // Reading the handler as a number starts it and gives the length, so the settings below come
    // after the start.
    EXPECT_FLOAT_EQ(float(handler), 1);
    handler.LikeMusic().IgnorePause(true).AddIntervals({1}).AllowDuplicate(false).StartTime(1).Volume(-3).Loop(true);
    for (const char* name : {"Group", "Ignore Pause", "Intervals", "AllowDuplicate", "StartTime"})
        EXPECT_TRUE(TakeError(fmt::format("Can't be changed {} after start", name)));
    handler.Loops(2);
    EXPECT_TRUE(TakeError("[low] Set repetitions not supported for started single play."));
    RunFor(2.25);
    // Volume and Loop do get through: the sound has outlasted its 1 s and is at 0.8 instead of 0.8
    // * 0.5.
    EXPECT_LOUDNESS(0.8);
    handler.Loop(false);
    RunFor(1);

    handler.Playing(); // anew, as it was described
    EXPECT_LOUDNESS(0.4);
    RunFor(1);
    // OnStop is called for the second run too, OnComplete for the first alone.
    EXPECT_EQ(calls, "stop complete stop");
}

TEST_F(SoundHandlerTest, AnUnwatchedSoundKeepsItsStreamAndADisposedHandleLetsItPlayOn) {
    AudioHandler unwatched = Sound("low");
    unwatched.DisableManagedStopCall();
    const PlayingSound sound = StartNoting(unwatched);
    // The clip has ended, but without the managed stop the handle counts as playing until Stop,
    // and no callback comes before that.
    EXPECT_EQ(Tune(1.5), "llll..");
    EXPECT_TRUE(sound.IsPlaying());
    sound.Stop();
    EXPECT_EQ(std::exchange(calls, ""), "stop");

    const PlayingSound disposed = StartNoting(Sound("low"));
    disposed.Dispose();
    disposed.Stop();
    EXPECT_EQ(Tune(1.25), "llll.");
    EXPECT_EQ(calls, "stop complete");
}

TEST_F(SoundHandlerTest, ARandomPickIsOneSingleSoundOfThoseGiven) {
    std::set<std::string> picked;
    // With an even pick, 20 draws miss one of the two clips about once in half a million runs.
    for (int draw = 0; draw < 20; ++draw) {
        const PlayingSound sound = Sounds::PlayRandom(Names{"low", "high"}).Start();
        EXPECT_FALSE(sound.IsSequence());
        picked.insert(sound.Clip()->Name());
        sound.Stop();
    }
    EXPECT_THAT(picked, ElementsAre("high", "low"));
}

TEST_F(SoundHandlerTest, APhraseTalksUntilItsEndUnlessVoicesAreMuted) {
    const Handler<bool> talk = [this](bool talking) { calls += talking ? "(" : ")"; };
    Sound("low").StartPhrase(talk);
    EXPECT_LOUDNESS(1);
    EXPECT_EQ(calls, "(");
    RunFor(1);
    Sounds::GetGroup(AudioGroupSettings::VOICE).Mute(true);
    // Refused while voices are muted, and `talk` is not called either, so no bracket is left open.
    EXPECT_FALSE(Sound("low").StartPhrase(talk));
    EXPECT_EQ(calls, "()");
}

TEST_F(SoundHandlerTest, ASourceOfTheCallersObeysTheGroupAndMayBeDestroyed) {
    const Ref<SoundSource> own = SceneObject::Create("Radio")->AddComponent<SoundSource>();
    const PlayingSound sound = Sounds::Play(Names{"high", "low"}).Loop(true).OnStop(Note("stop")).Start(own);
    Ref<SoundSource> pooled;
    // A source handed in by the caller is not given out, while one from the pool is, as the last
    // line shows.
    EXPECT_FALSE(sound.TryGetSource(pooled));
    Sounds::SetSoundsVolume(0.5f);
    EXPECT_LOUDNESS(0.4);
    EXPECT_TRUE(own->IsPlaying());

    DestroyImmediate(own->Self());
    sound.Volume(1).Pause(true);
    EXPECT_TRUE(TakeError("Pause was called on a missing source"));
    RunFor(0.2);
    EXPECT_EQ(calls, "stop");
    EXPECT_TRUE(Sound("low").Start().TryGetSource(pooled));
}

TEST_F(SoundHandlerTest, TheEditorPointsOutWhatWillNeverBeHeardOrCalled) {
    Sound("low");
    Sound("low").Loop(true).OnComplete(Note("never")).Start();
    // Outside the editor, both a handler left unstarted and a callback that cannot come pass
    // without an error.
    EXPECT_FALSE(TakeError(""));

    PlayOn(device::Platform::Editor);
    // Here a copy is started and the handler it was made from is not, which draws no error.
    AudioHandler(Sound("low").Volume(1)).Start();
    Sound("low").DisableWarning();
    EXPECT_FALSE(TakeError(""));
    Sound("low");
    EXPECT_TRUE(Logged("sounds_test.cpp"));
    EXPECT_TRUE(TakeError("Sound won't be played because you did not call Start()"));
    // Music loops unless told otherwise, so its completion would not come.
    Sounds::PlayMusic("low").OnComplete(Note("never"));
    EXPECT_TRUE(TakeError("while the sound is in the loop"));
}

} // namespace
