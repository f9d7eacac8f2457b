/*
 * Builds notifications and follows them to a simulated Android plug-in, whose recorded calls and
 * list of scheduled pushes are the evidence. A Builder gathers the fields, Build passes them to
 * the back end of the current platform, and NotificationBuilder does the same for a reminder
 * placed in a scene. Times are kept in UTC milliseconds, while hours and minutes are read in the
 * local zone, which the fixture fixes. The settings store remembers what is done once per
 * installation: the clean-up of old notifications and the scheduling of repeating ones.
 */
#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>

#include "device/notification_stand_in.h"
#include "engine/core/clock.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/services/native_notifications.h"
#include "framework/services/notification_builder.h"
#include "framework/ui/canvas_constructor.h"
#include "support/game_test.h"

namespace {

using namespace MOX;
using device::NotificationStandIn;
using Builder = NativeNotifications::Builder;
using Calls = std::vector<std::string>;

// A day is 24 * 60 * 60 * 1000 milliseconds.
constexpr std::int64_t kDay = 86'400'000;

std::int64_t Now() {
    // The time comes from the engine's clock, the one the expected target times rest on. They are
    // compared to the millisecond, so no frame may run between setting a delay and calling this.
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::Calendar().time_since_epoch()).count();
}

// The plug-in's calls add up during a test, so a test with several wakings compares the count
// before and after.
int Scheduled() { return int(std::ranges::count(NotificationStandIn::Calls(), "initNotification")); }

class NotificationsTest : public GameTest {
protected:
    NotificationsTest() {
        // Three hours ahead of UTC, all year round.
        setenv("TZ", "MSK-3", 1);
        // The C library may keep using the old zone until it is told to read TZ again. In that
        // variable the sign is reversed: -3 means east of Greenwich.
        tzset();
    }

    /// Wakes a reminder of these fields, and gives it time to schedule.
    static void Wake(const std::string& fields) {
        LoadScene("Reminder: {NotificationBuilder: {" + fields + "}}");
        // The reminder schedules itself kBuildDelay after waking, so a check made right after
        // loading the scene would find nothing.
        RunFor(NotificationBuilder::kBuildDelay + 0.1);
    }
};

TEST_F(NotificationsTest, TheTestPushReachesThePlugInAsOneJsonObjectAfterOneCleanUpPerInstallation) {
    Builder push(NativeNotifications::kTestPushId, "Test Title", "Test message", true);
    push.DelayMillis(10'000);
    // The sound and icon flags are written as 1, but the custom flag as true. The plug-in gets
    // this text as its one argument, so names and types must stay exactly so.
    EXPECT_EQ(push.ToJson(), fmt::format(R"({{"id":10020,"title":"Test Title","message":"Test message",)"
                                         R"("targetTime":{},"repeatRate":0,"intentInfo":"","sound":1,)"
                                         R"("visibleIcon":1,"url":"","backgroundName":"mox_style_1",)"
                                         R"("smallIconName":"ic_notify_small_gamepad",)"
                                         R"("styleName":"mox_notification_default","isCustomNotification":true}})",
                                         Now() + 10'000));
    push.Build();
    Builder(11, "Again", "Later").DelaySeconds(60).Build();
    // The clean-up comes before the first notification and is not repeated for the second, because
    // the stored key checked below says that it was done.
    EXPECT_EQ(NotificationStandIn::Calls(),
              (Calls{"cancelObsoleteNotifications", "initNotification", "initNotification"}));
    EXPECT_EQ(SettingsStore::GetInt(AndroidNotification::kObsoleteNotificationsKey), 1);
    EXPECT_THAT(NativeNotifications::GetAllNotifications(), testing::StartsWith("#10020 Test Title | Test message at"));

    NativeNotifications::CancelById(10020);
    EXPECT_THAT(NativeNotifications::GetAllNotifications(), testing::StartsWith("#11 Again | Later"));
    NativeNotifications::CancelAllNotifications();
    EXPECT_EQ(NativeNotifications::GetAllNotifications(), "No scheduled notifications");
}

TEST_F(NotificationsTest, TheSettersSetTheirFieldsAndTimesAreMillisecondsSince1970InUtc) {
    Builder builder;
    // An id of -1 means that none was given; Build draws one then.
    EXPECT_EQ(builder.id, -1);
    // Each setter returns the builder, so calls can be chained, and a later time replaces an
    // earlier one.
    EXPECT_EQ(builder.DelayMillis(5000).targetTime, Now() + 5000);
    EXPECT_EQ(builder.DelaySeconds(3).targetTime, Now() + 3000);
    EXPECT_EQ(builder.RepeatDays(1).repeatRate, kDay);
    EXPECT_EQ(builder.RepeatSeconds(2).repeatRate, 2000);
    builder.Sound(false).VisibleIcon(false).OpenIntent("menu").OpenUrl("u").StyleType("s").Background("b").SmallIcon(
        "i");
    // The flags were passed as false and are kept as the number 0, as the JSON needs them.
    EXPECT_EQ(std::tie(builder.sound, builder.visibleIcon, builder.intentInfo, builder.url, builder.styleName,
                       builder.backgroundName, builder.smallIconName),
              std::make_tuple(0, 0, "menu", "u", "s", "b", "i"));

    using namespace std::chrono;
    const std::int64_t newYear = 1'767'225'600'000; // 2026-01-01 00:00 UTC, a Thursday
    EXPECT_EQ(builder.TargetTime(sys_days(2026y / 1 / 1)).targetTime, newYear);
    // Three in the morning by local time is midnight UTC, so both forms must give the same moment.
    EXPECT_EQ(builder.TargetTime(local_days(2026y / 1 / 1) + 3h).targetTime, newYear);
    // One minute past the hour: this morning's, which has gone, and Sunday's.
    EXPECT_EQ(builder.TargetTime(4, 9, 30).targetTime, newYear + (6 * 60 + 31) * 60'000);
    // Days count from Sunday as 0, so 4 is this Thursday and Sunday is three days later. The
    // result is 9:31 local time, 6:31 UTC, or 391 minutes after midnight. A time already past on
    // the same day is not moved to the next week.
    EXPECT_EQ(builder.TargetTime(0, 9, 30).targetTime, newYear + 3 * kDay + (6 * 60 + 31) * 60'000);
}

TEST_F(NotificationsTest, ANotificationWithoutATimeIsRefusedAndOneWithoutAnIdIsGivenOne) {
    Builder refused(12, "No", "time");
    refused.Build();
    EXPECT_TRUE(TakeError("NativeNotifications: Unable to build a notification without target time."));
    // The refusal comes before any contact with the plug-in, so not even the clean-up was called.
    EXPECT_TRUE(NotificationStandIn::Calls().empty());

    Builder drawn;
    drawn.DelaySeconds(1).Build();
    // The drawn id is written back to the builder, and it lies from 50 to 1499.
    EXPECT_GE(drawn.id, 50);
    EXPECT_LT(drawn.id, 1500);
    EXPECT_EQ(Scheduled(), 1);
}

TEST_F(NotificationsTest, AfterItsFirstFailureTheBackEndFallsSilent) {
    struct Case {
        std::function<void()> breaks;
        std::string error;
    };
    const std::string kClass(AndroidNotification::kPlugInClass);
    for (const Case& c : {Case{[] { NotificationStandIn::Play(NotificationStandIn::Behaviour::Throws); },
                               "NativeNotifications: Exeption in method cancelObsoleteNotifications with 1 args"},
                          Case{[kClass] { device::AndroidBridge::RemoveClass(kClass); },
                               "NativeNotifications: com.dividurero.notification.Notification class not found"}}) {
        // Forgetting the stored flag makes the clean-up due again, so it is the first call to fail
        // and the one named in the expected error.
        SettingsStore::RemoveAll();
        // The class has to be put back for each case, since a case may remove it.
        NotificationStandIn::Install();
        NotificationStandIn::Play(NotificationStandIn::Behaviour::Works);
        // The back end remembers its failure in valid_class, so each case needs a fresh one. It is
        // made while the plug-in still works and then meets the breakage at its first use.
        AndroidNotification backEnd;
        c.breaks();
        backEnd.InitNotification(Builder(1, "a", "b").DelaySeconds(1));
        EXPECT_TRUE(TakeError(c.error));
        TakeError("NativeNotifications AndroidError"); // what the plug-in threw, when it did
        EXPECT_FALSE(backEnd.valid_class);

        // The plug-in works again, yet this back end must not call it: the number of calls stays
        // the same and the texts come back empty.
        NotificationStandIn::Install();
        NotificationStandIn::Play(NotificationStandIn::Behaviour::Works);
        const std::size_t calls = NotificationStandIn::Calls().size();
        backEnd.InitNotification(Builder(2, "a", "b").DelaySeconds(1));
        backEnd.CancelAllNotifications();
        EXPECT_EQ(backEnd.GetAllNotifications(), "");
        EXPECT_EQ(backEnd.GetLaunchIntent(), "");
        EXPECT_EQ(NotificationStandIn::Calls().size(), calls);
    }
}

TEST_F(NotificationsTest, ElsewhereThanOnAndroidNothingIsScheduled) {
    PlayOn(device::Platform::IOS);
    // The cast gives null for a back end of another type, so this checks which one the platform
    // selects.
    EXPECT_TRUE(dynamic_cast<NotSupportedNotification*>(&NativeNotifications::instance()));
    // Even a complete notification is passed over quietly here, without an error.
    Builder(1, "a", "b").DelaySeconds(1).Build();
    Wake("localizedText: [{title: a, message: b}]");
    EXPECT_EQ(NativeNotifications::GetAllNotifications(), "");
    EXPECT_TRUE(NotificationStandIn::Calls().empty());
}

TEST_F(NotificationsTest, AReminderSpeaksTheDevicesLanguageAndComesTomorrowAtItsMinute) {
    device::Device::Described().language = "Russian";
    // The target is given in minutes of the day: 1080 / 60 = 18:00. It is 15:00 local time now, so
    // today's 18:00 is still to come, and the reminder is set for tomorrow all the same.
    LoadScene(R"(Reminder: {NotificationBuilder: {info: {id: 5, targetTime: 1080}, localizedText: [
        {lang: English, title: Hello, message: Come and play},
        {lang: Russian, title: Привет, message: "Поиграем?"}]}})");
    // The call outlives the scene.
    LoadScene("Elsewhere: {}");
    // Nothing may be scheduled at 2.9 s, and the reminder must be there by 3.1 s, which pins the
    // delay between the two.
    RunFor(2.9);
    EXPECT_EQ(Scheduled(), 0);
    RunFor(0.2);
    // Tomorrow's 18:00 in Moscow is 15:00 UTC.
    EXPECT_EQ(NativeNotifications::GetAllNotifications(), "#5 Привет | Поиграем? at 2026-01-02 15:00 UTC, once");
}

TEST_F(NotificationsTest, TheTextFallsBackToEnglishThenToTheFirstAndWithoutAnyNothingIsScheduled) {
    // No case has a German text. English is preferred even when it stands second; without it the
    // first text in the list is used.
    device::Device::Described().language = "German";
    struct Case {
        std::string texts, listed;
    };
    for (const Case& c :
         {Case{"[{lang: French, title: Salut, message: m}, {lang: English, title: Hi, message: m}]", "#1 Hi"},
          Case{"[{lang: French, title: Salut, message: m}, {lang: Dutch, title: Hoi, message: m}]", "#1 Salut"}}) {
        Wake("info: {id: 1}, localizedText: " + c.texts);
        EXPECT_THAT(NativeNotifications::GetAllNotifications(), testing::StartsWith(c.listed));
    }
    const int before = Scheduled();
    Wake("info: {id: 2, repeatRate: 86400000}");
    EXPECT_TRUE(TakeError("NotificationBuilder: localized text for not found."));
    EXPECT_EQ(Scheduled(), before);
    // The mark must not be set when nothing was scheduled, or a later waking would take this
    // repeating reminder as done.
    EXPECT_FALSE(SettingsStore::Has("BuildNotify_2"));
}

TEST_F(NotificationsTest, ARepeatingReminderIsScheduledOncePerInstallationAndAOneShotAtEveryWaking) {
    const std::string texts = "localizedText: [{title: Daily, message: Come back}]";
    struct Case {
        std::string info;
        int scheduledTwice;
    };
    // The number is how often two wakings schedule the reminder. A repeating one finds its mark in
    // the settings at the second waking; a one-shot has no such mark and is set again.
    for (const Case& c : {Case{"info: {id: 7, repeatRate: 86400000}", 1}, Case{"info: {id: 8}", 2},
                          // Without an id of its own it keeps the same one from start to start.
                          Case{"info: {repeatRate: 86400000}", 1}}) {
        SCOPED_TRACE(c.info);
        const int before = Scheduled();
        Wake(c.info + ", " + texts);
        // Loading the scene a second time stands for the next start of the game, with the settings
        // kept.
        Wake(c.info + ", " + texts);
        EXPECT_EQ(Scheduled() - before, c.scheduledTwice);
    }
    EXPECT_EQ(SettingsStore::GetText("BuildNotify_7"), "1");
    // The 86,400,000 milliseconds are listed as 24 hours.
    EXPECT_THAT(NativeNotifications::GetAllNotifications(), testing::HasSubstr("every 24 h"));
}

TEST_F(NotificationsTest, TheTestersMenuGetsTheListAndATestPushThatClosesTheGame) {
    // The text already has a line, so the check below also shows that the extension appends and
    // does not overwrite.
    std::string info = "Build\n";
    const Ref<UiRect> row = CanvasConstructor::AddHorizontal(CanvasConstructor("Root").baseTran, 70, 50);
    for (const Utility::HiddenMenuEntry& entry : Utility::HiddenMenuExtensions::Marked()) {
        if (entry.owner != "MOX.NativeNotifications") continue;
        // An entry's method holds one of several function types. This one adds to the info text,
        // and entries of another type are passed over.
        if (const auto* build = std::get_if<Utility::BuildInfoExtension>(&entry.method)) (*build)(info);
        // The get throws if a utility entry holds anything but the function that fills a row, so a
        // wrongly marked method fails the test.
        if (entry.attribute.type == Utility::HiddenMenuExtension::Utility) std::get<1>(entry.method)(row);
    }
    EXPECT_EQ(info, "Build\nNo scheduled notifications\n");
    ASSERT_EQ(FindAll<Button>().size(), 1u);
    EXPECT_EQ(FindFirst<Button>()->Self()->GetComponentInChildren<Text>()->text, "Test Push");

    FindFirst<Button>()->Click();
    // The push is due ten seconds after noon, which the list shows as 12:00 because it leaves out
    // seconds.
    EXPECT_THAT(NativeNotifications::GetAllNotifications(),
                testing::StartsWith("#10020 Test Title | Test message at 2026-01-01 12:00 UTC"));
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

} // namespace
