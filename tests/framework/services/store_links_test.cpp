/*
 * Checks the addresses that lead out of the game: store links for each platform, tagged links, the
 * paths of promo icons, and the buttons that open or hide by them. PlayOn switches the platform in
 * the middle of a test, and the link functions and buttons must follow it at the next call. Button
 * tests build small scenes from text and judge them by the addresses opened or by which objects
 * are active.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "framework/services/application_info.h"
#include "framework/services/const_settings.h"
#include "framework/services/link_buttons.h"
#include "support/game_test.h"

namespace {

using namespace MOX;
using namespace MOX::ConstSettings;
using device::Platform;

using StoreLinksTest = GameTest;

TEST_F(StoreLinksTest, EachPlatformLinksToItsStore) {
    const std::string market = "market://details?id=com.dividurero.hairsalon";
    // The tags after referrer= are percent-encoded, %3D for an equals sign and %26 for an
    // ampersand, because the whole tag list is the value of one parameter. Windows and MacOS have
    // no store here and give an empty link.
    const std::pair<Platform, std::string> links[] = {
        {Platform::IOS, "https://app1000000001.links.example.com/?link=https://ios-store.example.com/app/apple-store/"
                        "id1000000001&ibi=1000000001&isi=1000000001&utm_source=OpenSelf&utm_medium=mox_referral&efr=1"},
        {Platform::Android, market + "&referrer=utm_source%3DOpenSelf%26utm_medium%3Dmox_referral"},
        {Platform::Editor, market},
        {Platform::Linux, market},
        {Platform::Windows, ""},
        {Platform::MacOS, ""},
    };
    for (const auto& [platform, link] : links) {
        PlayOn(platform);
        EXPECT_EQ(GetApplicationMarketURL(), link);
        // A one-letter alias gives no link on the listed platforms and logs the error taken below,
        // while the two-letter alias in the next test does give one.
        EXPECT_EQ(GetUTMLink("a", "s", "m", "c", "b"), "");
        EXPECT_TRUE(TakeError("ConstSettings: GetMarketURL( app_alias ) is empty"));
    }
}

TEST_F(StoreLinksTest, EmptyTagsAreLeftOut) {
    // The empty medium drops out together with its separator, so source is followed directly by
    // campaign.
    EXPECT_EQ(GetUTMLink("ab", "s", "", "c", "b"), "market://details?id=ab&referrer=utm_source%3Ds%26utm_campaign%3Dc");
    PlayOn(Platform::IOS);
    // Without a source the other tags are dropped too, and the plain store address is left.
    EXPECT_EQ(GetUTMLink("12", "", "m", "c", "b"), "https://ios-store.example.com/us/app/id12");
    EXPECT_THAT(GetUTMLink("12", "s", "", "c", ""), testing::EndsWith("/id12&utm_source=s&utm_campaign=c&efr=1"));
}

TEST_F(StoreLinksTest, AnotherAppsRecordGivesNoAlias) {
    PlayOn(Platform::IOS);
    // The record is shared, so this change reaches GetApplicationAlias, which gives an alias only
    // while the record's bundle matches the running app.
    AppStore::ApplicationInfo::GetCurrent()->bundleId = "com.example.other";
    EXPECT_EQ(GetApplicationAlias(), "");
}

TEST_F(StoreLinksTest, IconsStayInTheirFolder) {
    const std::string folder = Scratch() + "/MOXPromo";
    // A plain file under the folder's name makes creating the folder fail, which must give no path
    // and a logged error. It is removed below so that the later calls can create the folder.
    WriteFile(folder, "a file in the folder's place");
    EXPECT_FALSE(GetStorageIconPath("cat"));
    EXPECT_TRUE(TakeError("Create storage icon"));
    std::remove(folder.c_str());

    using namespace std::literals;
    // The name ends at the first slash, backslash or null character, so "../../x" becomes ".." and
    // the file is "...png" inside the folder. The sv suffix matters for the last alias: a plain C
    // string would end at its null character.
    for (const auto& [alias, name] :
         {std::pair{"com.cat/en"sv, "com.cat"}, {"../../x", ".."}, {"/etc/x", ""}, {"..\\x", ".."}, {"..\0x"sv, ".."}})
        EXPECT_EQ(GetStorageIconPath(alias), folder + "/" + name + ".png");
    // An empty alias gives no path, unlike "/etc/x" above, whose name is cut to nothing but still
    // gives ".png".
    EXPECT_FALSE(GetStorageIconPath(""));
}

TEST_F(StoreLinksTest, ButtonsOpenThePlatformsAddress) {
    LoadScene(R"(
        Policy: {OpenPolicyURL: {}}
        Terms: {OpenPolicyURL: {openTermsOfUse: true}}
        Site: {OpenURL: {}}
        Shop: {OpenURL: {URL: "https://example.com/a", overrideForIOS: "https://example.com/i"}})");
    // Opened addresses pile up over both rounds, so the list below holds four for Linux and then
    // four for iOS. Only Shop has an override for iOS; Site names no address and opens the same
    // default on both.
    for (const Platform platform : {Platform::Linux, Platform::IOS}) {
        PlayOn(platform);
        for (const char* name : {"Policy", "Terms", "Site", "Shop"}) Get<PointerClickBase>(name)->Click();
    }
    using testing::EndsWith;
    EXPECT_THAT(device::Device::OpenedUrls(),
                testing::ElementsAre(EndsWith("/privacy_policy_app.html"), EndsWith("/terms_of_use_app.html"),
                                     "https://www.example.com", "https://example.com/a",
                                     EndsWith("/privacy_policy_appstore_tall_orchard.html"),
                                     EndsWith("/terms_of_use_appstore_tall_orchard.html"), "https://www.example.com",
                                     "https://example.com/i"));
}

TEST_F(StoreLinksTest, ButtonsThatLeadNowhereHide) {
    // This must come before LoadScene, as the buttons are checked right after loading. Only the
    // terms lose their address, so Policy stays visible.
    MOXSettings::settings().android_terms_url.clear();
    LoadScene(R"(
        Policy: {OpenPolicyURL: {}}
        Terms: {OpenPolicyURL: {openTermsOfUse: true}}
        Update: {UpdateAppButton: {}})");
    EXPECT_TRUE(Get("Policy")->IsActive());
    EXPECT_FALSE(Get("Terms")->IsActive());
    EXPECT_FALSE(Get("Update")->IsActive());
}

TEST_F(StoreLinksTest, AStaticLinkGivesWayToAnyOther) {
    // The doubled braces come out of fmt as single ones. isStatic fills both active and is_static,
    // so the static link starts switched on and the popup switched off; Face shows which of them
    // is on display.
    const auto link = [](const char* name, bool isStatic) {
        return fmt::format(R"(
        {0}:
          active: {1}
          ExternalLinkComponent:
            is_static: {1}
            OnExternalLinkShow: {{call: SceneObject.SetActive, on: Face, with: true}}
            OnExternalLinkHide: {{call: SceneObject.SetActive, on: Face, with: false}}
          children: {{Face: {{active: false}}}})",
                           name, isStatic);
    };
    LoadScene(link("Static", true) + link("Popup", false));
    EXPECT_TRUE(Get("Static/Face")->IsActive());
    Get("Popup")->SetActive(true);
    // Switching the static link off and on again must not win the place back while the popup is
    // active.
    Get("Static")->SetActive(false);
    Get("Static")->SetActive(true);
    EXPECT_TRUE(Get("Popup/Face")->IsActive());
    EXPECT_FALSE(Get("Static/Face")->IsActive());
    // Once the popup goes, the static link shows again without being touched itself.
    Get("Popup")->SetActive(false);
    EXPECT_TRUE(Get("Static/Face")->IsActive());
}

} // namespace
