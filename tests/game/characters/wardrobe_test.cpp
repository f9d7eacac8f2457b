#include "engine/render/sprite_renderer.h"
#include "game/characters/character_test.h"

namespace {

using Names = std::vector<std::string>;

class Wardrobe : public CharacterTest {
protected:
    /// What the panel of that folder offers.
    static Names Pictures(const std::string& folder) {
        Names names;
        for (const Ref<Sprite>& picture : Resources::LoadAll<Sprite>("Accessory/" + folder))
            names.push_back(picture->Name());
        EXPECT_GE(names.size(), 8U) << folder;
        return names;
    }

    static void ExpectObjects(const std::vector<Ref<SceneObject>>& worn, const std::string& folder, const char* kind) {
        Names names;
        for (const Ref<SceneObject>& item : worn) {
            names.push_back(item->Name());
            EXPECT_EQ(item->GetComponent<SpriteRenderer>()->sprite,
                      Resources::Load<Sprite>("Accessory/" + folder + "/" + item->Name()));
            EXPECT_EQ(item->tag, kind);
            EXPECT_FALSE(item->IsActiveSelf());
        }
        EXPECT_THAT(names, testing::UnorderedElementsAreArray(Pictures(folder)));
    }

    static void ExpectAttachments(Skeleton& skeleton, const Names& slots, const Names& names) {
        for (const std::string& slot : slots)
            for (const std::string& name : names) EXPECT_NO_THROW(skeleton.SetAttachment(slot, name)) << name;
    }

    /// What a crowd is dressed from.
    static Names Numbered(int last, std::string_view ending) {
        Names names;
        for (int number = 1; number <= last; ++number) names.push_back(fmt::format("{:02}{}", number, ending));
        return names;
    }
};

TEST_F(Wardrobe, EveryClientCanWearAllThatItsPanelsShowAndAllThatACrowdDraws) {
    EnterSalon();
    const auto clients = Resources::LoadAll<SceneObject>("Clients");
    EXPECT_EQ(clients.size(), 10U);
    for (const Ref<SceneObject>& original : clients) {
        SCOPED_TRACE(original->Name());
        const auto client = Instantiate(original)->GetComponent<AHaracterController>();
        const bool girl = client->sex == Gender::female;
        const std::string own = girl ? "girls/" : "boys/";
        ExpectObjects(client->HatsBants, own + (girl ? "bants" : "shlaps"), "Bant");
        ExpectObjects(client->KravatsBusi, own + (girl ? "busi" : "cravats"), "Busi");
        ExpectObjects(client->Glasses, own + "glasses", "Glasses");

        for (const Names& names : {Pictures(own + "dress"), Numbered(19, "")})
            ExpectAttachments(*client->animator, {"Body"}, names);
        for (const Names& names : {Pictures("trousers"), Numbered(19, "b")})
            ExpectAttachments(*client->animator, {"trousersL", "trousersR"}, names);
        for (const Names& names : {Pictures(own + "shoose"), Numbered(18, "s")})
            ExpectAttachments(*client->animator, {"ShoesL", "ShoesR"}, names);
    }
}

} // namespace
