/*
 * Packs a scratch content folder and checks the list of problems that comes back, where an empty
 * list means success. Inputs go below "content" and results below "out", so a test can plant
 * leftovers in the output before it packs. The last test reads the written sound bundles back
 * through the engine's own classes.
 */
#include "packer/pack.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/bundles/asset_bundle.h"
#include "engine/core/files.h"
#include "support/engine_test.h"
#include "support/test_sound.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class PackTest : public EngineTest {
protected:
    void Put(const std::string& path, std::string_view bytes) { WriteFile(Scratch() + "/content/" + path, bytes); }
    std::string Out(const std::string& path = "") const { return Scratch() + "/out/" + path; }
    std::vector<std::string> Pack() { return packer::PackContent(Scratch() + "/content", Out()); }
};

// The matcher wants exactly these five problems, so it also proves that the whole sound and the
// hidden editor file raise none, and that one bad file does not stop the check of the others.
TEST_F(PackTest, NamesEveryFileThatCannotBePacked) {
    std::string tone = MakeTone(20);
    Put("sounds/whole.ogg", tone);
    Put("sounds/cut.ogg", tone.substr(0, tone.size() - 1));
    // Flips a single bit and keeps the length, so the damage can only be found in the contents.
    // The earlier files were written before this change.
    tone[tone.size() / 2] ^= 1;
    Put("sounds/scratched.ogg", tone);
    Put("sounds/raw.wav", "RIFF");
    Put("scenes/Shop.yml", "a:");
    Put("scenes/.Shop.yaml.swp", "");
    Put("templates/Pot.yaml", "tag: a\ntag: b");
    EXPECT_THAT(Pack(), UnorderedElementsAre(HasSubstr("sounds/cut.ogg:1: the sound is damaged"),
                                             HasSubstr("sounds/scratched.ogg:1: the sound is damaged"),
                                             HasSubstr("sounds/raw.wav:1: expected a .ogg file"),
                                             HasSubstr("scenes/Shop.yml:1: expected a .yaml file"),
                                             HasSubstr("templates/Pot.yaml:2: \"tag\" stands twice")));
}

// A and B refer to each other and C refers to A, so the faulty template is reached by several
// ways. Packing has to end in spite of the circle and report the missing sprite once, at its place
// in A.
TEST_F(PackTest, ATemplatesFaultIsToldOnceHoweverManyReferToIt) {
    Put("templates/A.yaml", "ScrollView: {content: {template: B}}\nImage: {sprite: lost}");
    Put("templates/B.yaml", "UiRect:\nButton: {targetGraphic: {template: A}}");
    Put("templates/C.yaml", "Button: {targetGraphic: {template: A}}");
    EXPECT_THAT(Pack(), UnorderedElementsAre(HasSubstr("templates/A.yaml:2: there is no Sprite \"lost\"")));
}

TEST_F(PackTest, NothingOfAnEarlierPackingShowsThrough) {
    Put("text/note.txt", "moved here");
    Put("streaming/kept.txt", "kept");
    // The source is made older than the result that is already there. A packer that copied only
    // newer files would keep the old text.
    std::filesystem::last_write_time(Scratch() + "/content/text/note.txt", {});
    WriteFile(Out("text/note.txt"), "was here before");
    std::filesystem::last_write_time(Out("text/note.txt"), std::filesystem::file_time_type() + std::chrono::hours(1));
    WriteFile(Out("streaming/old/deleted.txt"), "");
    EXPECT_THAT(Pack(), IsEmpty());
    EXPECT_EQ(ReadFile(Out("text/note.txt")), "moved here");
    EXPECT_EQ(ReadFile(Out("streaming/kept.txt")), "kept");
    // A file that is gone from the content must go from the output as well, even from a folder
    // that the content no longer has.
    EXPECT_FALSE(std::filesystem::exists(Out("streaming/old/deleted.txt")));
}

} // namespace

namespace {

// Each folder directly below MultiLanguage makes a bundle under its name in lower case, and
// NonLanguage makes one of its own. The manifest lies in a bundle named like the folder that holds
// them all.
TEST_F(PackTest, PacksTheSoundsIntoBundlesListedInAManifest) {
    const std::string tone = MakeTone(20);
    Put("sounds/MultiLanguage/English/Hello.ogg", tone);
    Put("sounds/MultiLanguage/Russian/Privet.ogg", tone);
    Put("sounds/NonLanguage/Bell.ogg", tone);
    Put("sounds/NonLanguage/Cups/Cup.ogg", tone);
    ASSERT_THAT(Pack(), IsEmpty());

    const std::string folder = Out("bundles/AndroidBundles/");
    const auto manifestBundle = AssetBundle::Open("AndroidBundles", ReadFile(folder + "AndroidBundles"));
    ASSERT_TRUE(manifestBundle);
    const std::optional<BundleManifest> manifest = manifestBundle->LoadManifest();
    ASSERT_TRUE(manifest);
    EXPECT_THAT(manifest->GetAllAssetBundles(),
                testing::ElementsAre("english.locale", "nonlanguage.locale", "russian.locale"));
    for (const std::string& name : manifest->GetAllAssetBundles()) {
        // The hash is taken over the bundle's bytes as they are on disk, so the manifest has to be
        // made from the final files.
        const std::string bytes = ReadFile(folder + name);
        EXPECT_EQ(manifest->GetAssetBundleHash(name), BundleManifest::HashOf(bytes)) << name;
    }
    const auto neutral = AssetBundle::Open("nonlanguage.locale", ReadFile(folder + "nonlanguage.locale"));
    ASSERT_TRUE(neutral);
    // Clips are named by their file alone: the subfolder "Cups" is left out, and "cup" in lower
    // case still finds the clip.
    EXPECT_THAT(neutral->ClipNames(), testing::ElementsAre("Bell", "Cup"));
    EXPECT_EQ(neutral->LoadClip("cup")->Length(), SoundClip::FromBytes("x", tone)->Length());
}

} // namespace
