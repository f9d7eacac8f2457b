/*
 * Installs made-up plug-in classes whose methods are lambdas, then finds them by name and calls
 * them as the game would. Calls go both ways, since a plug-in can call a listener it was handed.
 * Whether a class is found depends on the platform described at that moment.
 */
#include "device/android_bridge.h"

#include "device/device.h"
#include "support/engine_test.h"

using namespace device;

namespace {

using AndroidBridgeTest = EngineTest;

TEST_F(AndroidBridgeTest, APlugInAnswersAndCallsItsListener) {
    AndroidBridge::InstallClass("a.Store")
        .DefineField("NAME", "store")
        .Define<AndroidObject, std::string>("fetch", [](const AndroidObject& listener, const std::string& what) {
            // This number needs more than 32 bits; cut down to them, it would arrive as 0.
            listener.Call("onProgress", {std::int64_t(1) << 40});
            return what + " fetched";
        });
    std::int64_t heard = 0;
    const auto listener =
        AndroidObject("a.Listener").Define<std::int64_t>("onProgress", [&](std::int64_t bytes) { heard = bytes; });

    const AndroidObject store = AndroidBridge::FindClass("a.Store");
    EXPECT_EQ(AndroidCast<std::string>(store.Call("fetch", {listener, "news"})), "news fetched");
    EXPECT_EQ(heard, std::int64_t(1) << 40);
    EXPECT_EQ(AndroidCast<std::string>(store.Field("NAME")), "store");
}

TEST_F(AndroidBridgeTest, WhatIsMissingOrOfTheWrongKindIsRefused) {
    const AndroidObject clock = AndroidBridge::InstallClass("a.Clock").Define<std::int64_t>("set", [](std::int64_t) {});
    EXPECT_FALSE(AndroidCast<AndroidObject>(clock.Call("set", {std::int64_t(1)})));
    // A plain 1 is an int, and the method was defined for std::int64_t: the kind has to match
    // exactly, with no widening.
    EXPECT_THROW(clock.Call("set", {1}), AndroidError);
    EXPECT_THROW(clock.Call("set"), AndroidError);
    EXPECT_THROW(clock.Call("reset"), AndroidError);

    EXPECT_FALSE(AndroidBridge::FindClass("a.Calendar"));
    EXPECT_THROW(AndroidBridge::FindClass("a.Calendar").Call("set"), AndroidError);

    EXPECT_TRUE(AndroidBridge::CurrentActivity());
    // The change takes effect at once and hides even the class installed above.
    Device::Described().platform = Platform::IOS;
    EXPECT_FALSE(AndroidBridge::FindClass("a.Clock"));
    EXPECT_FALSE(AndroidBridge::CurrentActivity());
}

} // namespace
