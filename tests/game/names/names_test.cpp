// The code names content by text: clips, animator parameters and clip events, sounds, tags, resources, scenes,
// objects, skins, slots and text keys. Here the calls that take such a name are found in src/, their names read
// (literals, constants, tables, the content fields that feed them, or what the allowances below say), and each is
// looked for in the packed content, as the packer expanded it. A name that is missing, or a call whose name cannot be
// read, fails.

#include <gmock/gmock.h>

#include "code_names.h"
#include "engine/scene/types.h"
#include "framework/hints/finger.h"
#include "game/common/vocabulary.h"
#include "game/journey/cut_scene.h"
#include "support/game_test.h"

namespace {

using namespace names;

// Besides the engine's and the players' own, the functions that pass a name on to them.
// clang-format off
const CallWord kCallWords[] = {
    {"PlayVoice", Kind::Sound}, {"PlayMusic", Kind::Sound}, {"IsSoundPlaying", Kind::Sound},
    {"StopSound", Kind::Sound}, {"GetSound", Kind::Sound}, {"PlaySound", Kind::Sound, "", "RateMeModule::"},
    {"Play", Kind::Sound, "(AudioPlayer::Instance\\(\\)|player)->"}, {"Lenght", Kind::Sound}, {"Say", Kind::Sound},
    {"RandPhrase", Kind::Sound},
    {"Play", Kind::Clip, "(->|\\.)", "(AudioPlayer::Instance\\(\\)|player|stream|source)->"},
    {"Play", Kind::Clip, "", "(->|\\.)", {1}, "journey/client_choice.cpp"},
    {"Queue", Kind::Clip}, {"KeepLooping", Kind::Clip}, {"SetAnimation", Kind::Clip, "", "", {0, 1}},
    {"HasClip", Kind::Clip}, {"Duration", Kind::Clip, "->"}, {"SetAnimationAtRandomFrame", Kind::Clip, "", "", {2}},
    {"Walk", Kind::Clip, "", "", {3, 4}, "journey/cut_scene.cpp"},
    {"Show", Kind::Clip, "", "", {0}, "dressing/dressing.cpp"},
    {"SetTrigger", Kind::Parameter}, {"ResetTrigger", Kind::Parameter}, {"SetFlag", Kind::Parameter},
    {"SetFloat", Kind::Parameter, "", "SettingsStore::"}, {"SetTriggers", Kind::Parameter, "", "", {1, 3}},
    {"EndBubbles", Kind::Parameter, "", "", {1}}, {"Animate", Kind::Parameter, "", "", {0}, "ui/warning_panel.cpp"},
    {"FindWithTag", Kind::Tag}, {"FindAllWithTag", Kind::Tag}, {"CompareTag", Kind::Tag},
    {"Load", Kind::Resource, "Resources::"}, {"LoadAll", Kind::Resource, "Resources::"},
    {"Require", Kind::Resource, "Resources::"}, {"List", Kind::Resource, "Resources::"},
    {"SwitchToScene", Kind::Scene}, {"SwitchTo", Kind::Scene},
    {"FindObject", Kind::Object}, {"FindChild", Kind::Object},
    {"SetSkin", Kind::Skin}, {"SetAttachment", Kind::Slot}, {"ShownAttachment", Kind::Slot},
    {"PutOn", Kind::Slot, "", "", {1}},
    {"GetString", Kind::TextKey, "LocalizationManager::"}, {"GetLocalisedText", Kind::TextKey},
    {"CheckUIAgent", Kind::Resource}, {"CheckAgent", Kind::Resource},
};
// clang-format on

/// The methods that content may call with a name.
const std::pair<std::string_view, Kind> kBoundMethods[] = {
    {"Animator.SetTrigger", Kind::Parameter}, {"Animator.ResetTrigger", Kind::Parameter},
    {"SoundSampler.Say", Kind::Sound},        {"SoundSampler.Play", Kind::Sound},
    {"EyesAdjuster.SetTarget", Kind::Object},
};

// Turns an enum's members into the names that the code builds from them at run time: with the
// prefix "Clients/", a member CatGirl becomes "Clients/CatGirl". The list follows the enum, so a
// new member is looked for in the content without a change to the allowances.
template <class E>
std::vector<std::string> MembersOf(std::string_view prefix = {}) {
    std::vector<std::string> names;
    // An empty entry has no name to look for, and None stands for no choice. FieldValues leaves
    // out the same two, so names from enums and names from fields are treated alike.
    for (const std::string_view name : engine::kEnumNames<E>)
        if (!name.empty() && name != "None") names.push_back(std::string(prefix) + std::string(name));
    return names;
}

/// The folders of the spoken lines: the game speaks English and Russian.
const std::vector<std::string> kSoundFolders = {"Sounds/NonLanguage", "Sounds/MultiLanguage/English",
                                                "Sounds/MultiLanguage/Russian"};

// clang-format off
const std::vector<WorkedOut>& Allowances() {
    // A row gives a file or folder, the argument as it is written there or "*", the names it can
    // stand for, the content fields that supply them in the form that FieldValues takes, and a
    // reason. Rows that pass a name on have only the reason. Where one text has two meanings in a
    // file, .line tells them apart, as for "clip" in dressing.cpp. Random::Range leaves out its
    // upper bound, so Range(1, 6) is listed as 1 to 5. The table is static because a reference to
    // it is returned.
    static const std::vector<WorkedOut> table = {
        {"engine/", "*", {}, {}, "the engine plays, finds and loads what content or its callers name"},
        {"audio/audio_controller_base.cpp", "*", {}, {}, "passes on the names of the calls above it"},
        {"localization/localization_manager.h", "name", {}, {}, "passes on the names of the calls above it"},
        {"common/audio_controller.h", "snd_name", {}, {}, "passes on the names of the calls above it"},
        {"common/audio_player.cpp", "audioClipName", {}, {}, "passes on the names of its callers"},
        {"hints/finger_utils.cpp", "*", {}, {}, "passes on the finger's clips, read at SetAnimation"},
        {"hints/gestures.cpp", "_clip", MembersOf<MOX_Tutorials::FingerAnimations>()},
        {"hints/finger.cpp", "ClipName(anim)", MembersOf<MOX_Tutorials::FingerAnimations>()},
        {"localization/loadable_lang_text.cpp", "identifier()", {"LanguageText"}, {}, "the folder of the text tables"},
        {"characters/reactions.cpp", "clip", {}, {}, "a clip, not a name"},
        {"core/agent_object.h", "path", {}, {}, "passes on the names of its callers"},
        {"rate_me/rate_me_module.cpp", "ResourcePath(\"RateMeCanvas\")", {"RateMeModuleRes/RateMeCanvas"}},
        {"rate_me/rate_me_module.cpp", "ResourcePath(\"RateMeText\")", {"RateMeModuleRes/RateMeText"}},
        {"rate_me/rate_me_module.cpp", "ResourcePath(\"rateme_\" + language)",
         {"RateMeModuleRes/rateme_English", "RateMeModuleRes/rateme_Russian"}},
        {"rate_me/rate_me_module.cpp", "ResourcePath(\"rateme_\" + MOX::Utils::EnumText(Language::English))",
         {"RateMeModuleRes/rateme_English"}},
        {"characters/client_placement.cpp", "CurrentClientPath()",
         MembersOf<game::Personage>("Clients/")},
        {"localization/localization_resources.cpp", "folder", kSoundFolders},
        {"common/audio_player.cpp", "folder", kSoundFolders},
        {.file = "salon/item_panels.cpp", .argument = "folder", .passedBy = "ItemPanel"},
        {"characters/character.cpp", "\"end_pos\"", {}, {}, "optional: every walk to it is given its point"},
        {"characters/character.cpp", "\"medium_pos\"", {}, {}, "optional: every walk to it is given its point"},
        {"ui/warning_panel.cpp", "trigger", {}, {}, "passes on the names of its callers"},
        {"scenes/scene_loader_base.cpp", "first_scene()", {}, {".first_scene_name"}},
        {"rate_me/", "MOX::MOXSettings::settings().first_scene_name", {}, {".first_scene_name"}},
        {"scenes/scene_loader_base.cpp", "target_scene", {}, {}, "passes on the names of its callers"},
        {"services/application_info.cpp", "path", {"AndroidAppStoreInfo", "iOSAppStoreInfo"}},
        {"common/audio_player.cpp", "sound", {}, {}, "passes on the names of its callers"},
        {"hints/finger.cpp", "ClipName(anim2)", MembersOf<MOX_Tutorials::FingerAnimations>()},
        {"journey/cut_scene.cpp", "pause", {}, {"ShowQueueInSalonSceneController._idleAnimations"}},
        {"salon/button_bar.cpp", "showHide", {}, {".showHide"}},
        {"salon/visit_voice.cpp", "massPhrases[std::size_t(Random::Range(0, int(massPhrases.size())))]", {}, {},
            "passes on the names of its callers"},
        {.file = "salon/visit_voice.cpp", .argument = "first", .constant = "kExplanations"},
        {.file = "salon/visit_voice.cpp", .argument = "second", .constant = "kExplanations"},
        {"bundles/bundles_manager.cpp", "SceneLoaderBase::GetCurrentSceneName()", {}, {}, "the scene that runs"},
        {"salon/small_buttons.cpp", "MOX::SceneLoader::GetCurrentSceneName()", {}, {}, "the scene that runs"},
        {"samples/sample_switches.cpp", "SceneLoaderBase::GetCurrentSceneName()", {}, {}, "the scene that runs"},
        {"scenes/offer_list.cpp", "target", {}, {}, "the scene that an offer held back, asked for before"},
        {"common/scene_loader.cpp", "Utils::EnumText(target_scene)", {}, {"ChangeLevelButton.target",
            "GoToSceneButton.target", "SwitchBackToScene.target_scene", "BackToScene.target_scene",
            "GoTosceneBtnExt.target"}, "a member of Scenes: those of the code are read where they are named"},
        {"common/scene_switches.cpp", "name", {}, {"GoToSceneButton.safeTarget", "SwitchBackToScene.sceneName"}},
        {"common/scene_switches.cpp", "otherwise", {}, {}, "a member of Scenes, read at EnumText"},
        {"common/quendel_helpers.cpp", "scene", {}, {}, "a member of Scenes, read at EnumText"},
        {"journey/main_menu.cpp", "scene", {}, {}, "a member of Scenes, read at EnumText"},
        {"journey/cut_scene.cpp", "EnumName(state)", MembersOf<game::ShowQueueAnimationState>()},
        {"journey/cut_scene.cpp", "clip", {"1_grief", "2_grief", "3_grief", "4_grief", "talk_Pupil_2"}},
        {"journey/cut_scene.cpp", "walk", {}, {}, "passes on the names of its callers"},
        {"journey/cut_scene.cpp", "then", {}, {}, "passes on the names of its callers"},
        {"journey/client_choice.cpp", "clip", {}, {}, "passes on the names of its callers"},
        {"journey/client_choice.cpp", "fmt::format(\"Sit_{}\", number)", {"Sit_2", "Sit_3", "Sit_4"}, {},
            "the seats that a client can take"},
        {"journey/client_choice.cpp", "fmt::format(\"Idle{}\", Random::Range(1, 4))", {"Idle1", "Idle2", "Idle3"}},
        {"journey/streets.cpp", "std::string(trigger)", {}, {}, "passes on the names of its callers"},
        {.file = "dressing/dressing.cpp", .argument = "clip", .reason = "passes on the names of its callers",
         .line = "anim->Play(clip)"},
        {.file = "dressing/dressing.cpp", .argument = "clip", .names = {"dress", "dress2", "dress3"},
         .reason = "the clip of the garment's number", .line = "Duration(clip)"},
        {"characters/character.h", "animName", {}, {}, "passes on the names of its callers"},
        {.file = "characters/host_hair.cpp", .argument = "move", .constant = "kMoves"},
        {"hair/curl_operations.cpp", "trigger", {}, {}, "passes on the names of its callers"},
        {.file = "hair/hair.cpp", .argument = "ClipOf(tool)", .constant = "instrumentsSounds"},
        {.file = "hair/hair.cpp", .argument = "explosion", .constant = "explosion"},
        {.file = "hair/hair.cpp", .argument = "reaction.clip", .constant = "kReactions"},
        {"salon/visit_voice.cpp", "line", {}, {}, "passes on the names of its callers"},
        {"dressing/clothes.cpp", "slot", {}, {}, "passes on the names of its callers"},
        {"samples/sound_sampler.h", "*", {}, {}, "passes on the names of its callers"},
        {"samples/sample_cast.cpp", "_clip", {}, {}, "a clip that the rig was just asked for"},
        {"candy/candy.cpp", "\"glass\" + std::to_string(Random::Range(1, 6))",
            {"glass1", "glass2", "glass3", "glass4", "glass5"}},
        {"candy/hint_and_shuffle.cpp", "\"glass\" + std::to_string(Random::Range(1, 6))",
            {"glass1", "glass2", "glass3", "glass4", "glass5"}},
    };
    return table;
}
// clang-format on

class ContentNamesTest : public GameTest {};

// Follows three ways in which a name reaches the content: a call in the code, a call bound in the
// content itself, and a text key held in a component's field. The findings are gathered in lists
// and asserted at the end, so that one run shows all of them and not just the first.
TEST_F(ContentNamesTest, EveryNameThatTheCodeGivesIsInTheContent) {
    const ContentNames content;
    // The content is read first and handed over, since an allowance may point to fields whose
    // values only the content has, such as ".showHide" for salon/button_bar.cpp.
    const CodeNames code(content, SOURCE_TREE, kCallWords, Allowances());
    std::vector<std::string> unread, missing;
    for (const Use& use : code.Uses()) {
        // There is no continue after this: names that such a use still carries are checked below
        // like those of the others.
        if (!use.understood)
            unread.push_back(fmt::format("{}: {} {}", use.where, kKindNames[int(use.kind)], use.argument));
        // For tags alone there is a second source, because a tag can also be set by the code at
        // run time. For the other kinds the content has the last word.
        for (const std::string& name : use.names)
            if (!content.Has(use.kind, name) && !(use.kind == Kind::Tag && code.GivenTags().contains(name)))
                missing.push_back(fmt::format("{}: {} \"{}\"", use.where, kKindNames[int(use.kind)], name));
    }
    // The names that content hands to the code's methods.
    for (const auto& [method, argument, where] : content.BoundCalls())
        for (const auto& [bound, kind] : kBoundMethods)
            if (method == bound && !content.Has(kind, argument))
                missing.push_back(fmt::format("{}: {} \"{}\" for {}", where, kKindNames[int(kind)], argument, method));
    // The keys that the code's labels and dialogues take from their fields, as the content leaves or sets them.
    for (const std::string_view field : {".text_key", ".localizationKey"})
        for (const std::string& key : content.FieldValues(field))
            if (!content.Has(Kind::TextKey, key)) missing.push_back(fmt::format("{}: text key \"{}\"", field, key));
    // A nested template repeats its calls in every template that nests it.
    std::sort(missing.begin(), missing.end());
    // std::unique drops only equal neighbours, so the sort must come first, and erase then cuts
    // off the leftovers at the end. Messages for calls carry file and line, so a name missing at
    // two places is listed twice; those for text keys carry only the field, so a key missing in
    // ten labels is listed once.
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    // A name that could not be read might be a missing one, so it fails the test as well. Either
    // the argument is written so that it can be read, or it gets a row in Allowances.
    EXPECT_THAT(unread, testing::IsEmpty()) << "say what these stand for in the allowances";
    EXPECT_THAT(missing, testing::IsEmpty());
    // Rows that are no longer needed fail too. Left in the table, such a row could later excuse a
    // new call with the same argument that nobody has thought about.
    EXPECT_THAT(code.UnusedAllowances(), testing::IsEmpty()) << "no call needs these any more";
}

/// The words of every other test, to tell which types the tests build.
Names WordsOfTests() {
    // The words are taken from plain text and not from parsed code, so the name of a type counts
    // wherever it stands, be it in a declaration, a template argument or an include. The set keeps
    // each word once, however many tests use it.
    Names words;
    // Matches whole identifiers: "RigClip" gives RigClip and not Rig, so a longer name does not
    // vouch for a shorter one. It is static because building a std::regex is slow and one is
    // enough.
    static const std::regex word(R"(\b[A-Za-z_]\w*\b)");
    // Only the name of the folder is kept, here "names". It is the same whether the compiler was
    // given a relative or an absolute path, so it can be compared with entries found under
    // SOURCE_TREE.
    const fs::path own = fs::path(__FILE__).parent_path().filename();
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_TREE) / "tests")) {
        // The files beside this one are left out because their tables spell out types:
        // "GoToSceneButton.target" in the allowances would count as a use of GoToSceneButton,
        // though no test builds one. Folders turn up in the walk as well and have nothing to read.
        if (!entry.is_regular_file() || entry.path().parent_path().filename() == own) continue;
        std::ifstream in(entry.path());
        std::stringstream file;
        file << in.rdbuf();
        // A type that is only mentioned in a comment is not in use, so comments are taken out
        // before the words are read. The result needs a variable of its own: the regex iterator
        // points into the string, and a temporary would be gone while the loop still runs.
        const std::string text = WithoutComments(file.str());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
            words.insert(it->str());
    }
    return words;
}

// Goes the other way from the test above: it starts from what the code registers and asks for a
// use. A component is used when a walked template or scene has it, an asset type when a document
// of the content begins with it, and either when another test names it. A type left behind after
// its last use was removed is caught here.
TEST_F(ContentNamesTest, EveryRegisteredTypeIsUsedByTheContentOrByATest) {
    const ContentNames content;
    // Read once, ahead of the loop, since it goes through the whole tests folder file by file.
    const Names tests = WordsOfTests();
    // Holds views of the names that the type records own, which is enough for a list that does not
    // leave this test.
    std::vector<std::string_view> unused;
    // The three sets are asked for the exact name, with case heeded, and a type is reported only
    // if it is in none of them.
    for (const TypeInfo* type : Types::All())
        if (!content.ComponentTypes().contains(type->name) && !content.AssetTypes().contains(type->name) &&
            !tests.contains(type->name))
            unused.push_back(type->name);
    // A type that is meant to stay needs a use in the content or in a test outside this folder; a
    // mention beside this file does not count.
    EXPECT_THAT(unused, testing::IsEmpty()) << "a type that no scene, template or test uses";
}

} // namespace
