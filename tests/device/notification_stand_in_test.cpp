#include "device/notification_stand_in.h"

#include "device/android_bridge.h"
#include "device/device.h"
#include "engine/core/files.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"

using namespace device;

namespace {

class NotificationStandInTest : public EngineTest {
protected:
    NotificationStandInTest() {
        Device::Described().platform = Platform::Android;
        NotificationStandIn::Install();
    }

    static AndroidValue Call(std::string_view method, AndroidArguments further = {}) {
        // The plug-in's methods take the activity as their first argument. The list is a copy, so
        // the caller's own is not changed.
        further.insert(further.begin(), AndroidBridge::CurrentActivity());
        return AndroidBridge::FindClass(NotificationStandIn::kClass).Call(method, further);
    }

    // Times are in milliseconds, and a repeat rate of 0 means once.
    static void Schedule(int id, std::string title, std::int64_t targetTime, std::int64_t repeatRate = 0) {
        const Data notification = Data::Map({{"id", id},
                                             {"title", std::move(title)},
                                             {"message", "Come back"},
                                             {"targetTime", targetTime},
                                             {"repeatRate", repeatRate}});
        Call("initNotification", {WriteJson(notification)});
    }

    static std::string Listing() { return AndroidCast<std::string>(Call("getAllSavedNotificationsString")); }
};

// 2030-06-01 18:00 UTC, and a moment long gone.
constexpr std::int64_t kLater = 1906567200000, kGone = 1000;

TEST_F(NotificationStandInTest, NotificationsAreKeptListedAndCancelledInTheDataFolder) {
    EXPECT_EQ(Listing(), "No scheduled notifications");
    Schedule(7, "Early", kLater);
    Schedule(8, "Daily", kGone, 86'400'000);
    Schedule(9, "Shown", kGone);
    // The same id replaces the first entry and moves to the end of the list. The extra 1500
    // milliseconds stay within the minute, so the listing still says 18:00.
    Schedule(7, "Replaced", kLater + 1500);
    EXPECT_EQ(Listing(), "#8 Daily | Come back at 1970-01-01 00:00 UTC, every 24 h\n"
                         "#9 Shown | Come back at 1970-01-01 00:00 UTC, once\n"
                         "#7 Replaced | Come back at 2030-06-01 18:00 UTC, once");
    EXPECT_EQ(ParseJson(ReadFile(NotificationStandIn::File())).Items().size(), 3u);

    // Number 9 is past and shown once, so it goes; number 8 is just as old but stays because it
    // repeats.
    Call("cancelObsoleteNotifications");
    EXPECT_EQ(Listing(), "#8 Daily | Come back at 1970-01-01 00:00 UTC, every 24 h\n"
                         "#7 Replaced | Come back at 2030-06-01 18:00 UTC, once");
    Call("cancelNotificationById", {std::int32_t(8)});
    EXPECT_EQ(Listing(), "#7 Replaced | Come back at 2030-06-01 18:00 UTC, once");
    Call("restoreNotifications");
    EXPECT_EQ(AndroidCast<std::string>(Call("getLastIntentContent")), "");
    Call("cancelAllNotification");
    EXPECT_EQ(Listing(), "No scheduled notifications");
}

TEST_F(NotificationStandInTest, ADamagedFileIsAnEmptyTrayAndIsWrittenAfresh) {
    // JSON that breaks off in the middle. Listing reports an empty tray and logs the trouble, and
    // the next Schedule replaces the broken text rather than adding to it.
    WriteFile(NotificationStandIn::File(), "[{\"id\": 3,");
    EXPECT_EQ(Listing(), "No scheduled notifications");
    EXPECT_TRUE(Logged("cannot be read"));
    Schedule(3, "Again", kLater);
    EXPECT_EQ(Listing(), "#3 Again | Come back at 2030-06-01 18:00 UTC, once");
}

TEST_F(NotificationStandInTest, AFailingPlugInThrowsAtTheCallAndOnlyAnsweredOnAndroid) {
    NotificationStandIn::Play(NotificationStandIn::Behaviour::Throws);
    EXPECT_THROW(Call("cancelAllNotification"), AndroidError);
    EXPECT_THROW(Call("initNotification", {std::string("not json")}), AndroidError);
    NotificationStandIn::Play(NotificationStandIn::Behaviour::Works);
    // Well-formed JSON, but a list where an object is needed: it is refused even when the plug-in
    // works.
    EXPECT_THROW(Call("initNotification", {std::string("[1]")}), AndroidError);
    Device::Described().platform = Platform::Linux;
    EXPECT_FALSE(AndroidBridge::FindClass(NotificationStandIn::kClass));
}

} // namespace
