/*
 * Checks the clothing pictures against what a client can put on, and the way hair is cut under a
 * hat. Names read from the "Accessory/" folders are the yardstick: accessories are compared with
 * scene objects the client carries, clothes with attachments of its skeleton. The hair tests
 * switch a hat on or off, let frames pass and then read the clip rectangles of the hairstyle, so
 * that order has to be kept.
 */
#include "engine/render/sprite_renderer.h"
#include "game/characters/accessory_holders.h"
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
        // Without a lower bound a misspelt or empty folder would go unnoticed, since a loop over
        // no names checks nothing.
        EXPECT_GE(names.size(), 8U) << folder;
        return names;
    }

    // Matches both ways: an object without a picture and a picture without an object both fail,
    // and so does a duplicate, because the names are compared with their counts. Each object must
    // start switched off, or a new client would appear wearing it.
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

    // Tries each name in each slot, so a pair such as the left and right shoe must both know it. A
    // throw is reported with the name and the loop goes on.
    static void ExpectAttachments(Skeleton& skeleton, const Names& slots, const Names& names) {
        for (const std::string& slot : slots)
            for (const std::string& name : names) EXPECT_NO_THROW(skeleton.SetAttachment(slot, name)) << name;
    }

    /// The clip of each thing drawn of the hairstyle that the client wears, shown or not.
    static std::vector<std::optional<Rect>> HairClips(const Ref<AHaracterController>& client) {
        std::vector<std::optional<Rect>> clips;
        for (const Ref<Drawable>& drawn : client->startHairSryle->GetComponentsInChildren<Drawable>(Inactive::Include))
            clips.push_back(drawn->clip);
        // Callers apply Each to the result, which an empty list would satisfy; the minimum rules
        // that out.
        EXPECT_GE(clips.size(), 100U);
        return clips;
    }

    /// What a crowd is dressed from.
    static Names Numbered(int last, std::string_view ending) {
        Names names;
        // Pads to two digits: Numbered(19, "b") gives "01b" up to "19b".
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
        // Trousers come from one folder for both sexes, hence no "girls/" or "boys/" prefix here.
        for (const Names& names : {Pictures("trousers"), Numbered(19, "b")})
            ExpectAttachments(*client->animator, {"trousersL", "trousersR"}, names);
        for (const Names& names : {Pictures(own + "shoose"), Numbered(18, "s")})
            ExpectAttachments(*client->animator, {"ShoesL", "ShoesR"}, names);
    }
}

// The boys' hats, and the one hat among the girls' bows.
TEST_F(Wardrobe, AHatHidesTheHairAboveItsBrimAndGivesItBackWhenItComesOff) {
    EnterSalon();
    using testing::Each;
    using testing::Eq;
    for (const Ref<SceneObject>& original : Resources::LoadAll<SceneObject>("Clients")) {
        SCOPED_TRACE(original->Name());
        const auto client = Instantiate(original)->GetComponent<AHaracterController>();
        Frames();
        for (const Ref<SceneObject>& hat : client->HatsBants) {
            if (client->sex == Gender::female && hat->Name() != "bonnet") continue;
            SCOPED_TRACE(hat->Name());
            hat->SetActive(true);
            Frames();
            // Under the brim the cut lies in the lowest quarter of what is drawn of the hat, which hides the cut;
            // beside it a lock may stick out, but not as high as the top third of the hat.
            const Rect drawn = hat->GetComponent<SpriteRenderer>()->WorldBounds();
            int over = 0, misplaced = 0;
            for (const Ref<SpriteRenderer>& lock : client->startHairSryle->GetComponentsInChildren<SpriteRenderer>()) {
                // Stops the test at the first lock without a clip, as the lines below dereference
                // it.
                ASSERT_TRUE(lock->clip);
                const float middle = lock->WorldBounds().Center().x;
                const bool overHat = middle > drawn.min.x && middle < drawn.max.x;
                // For a hat drawn from y = 10 to y = 14, the cut may lie between 10 and 11 for a
                // lock whose middle is over the hat, and up to 12.68 for one beside it.
                const float cut = lock->clip->max.y, highest = drawn.min.y + drawn.Height() * (overHat ? 0.25f : 0.67f);
                // The clip must also reach 100 units below the brim and be 100 wide, so that only
                // its upper edge cuts the hair. The sum counts bad locks, giving one failure per
                // hat instead of one per lock.
                misplaced += cut < drawn.min.y || cut > highest || lock->clip->min.y > drawn.min.y - 100 ||
                             lock->clip->Width() < 100;
                over += overHat;
            }
            EXPECT_EQ(misplaced, 0);
            // Guards the stricter limit: if hardly any lock counted as being over the hat, the
            // check above would prove little.
            EXPECT_GT(over, 20);
            hat->SetActive(false);
            Frames();
            EXPECT_THAT(HairClips(client), Each(Eq(std::nullopt)));
        }
    }
}

TEST_F(Wardrobe, AHairstyleThatTheElixirBringsUnderAHatIsPressedDownAndABowPressesNone) {
    EnterSalon();
    const Ref<AHaracterController> boy = Make(Personage::DogBoy);
    boy->HatsBants.front()->SetActive(true);
    Frames();
    // Confirms that the hat presses the first hairstyle before it is replaced.
    ASSERT_TRUE(HairClips(boy).front());
    Destroy(boy->startHairSryle);
    boy->SetHairStyle(1);
    // The hat stays on throughout, so the new hair has to get its clips without any switching of
    // the hat.
    Frames();
    EXPECT_THAT(HairClips(boy), testing::Each(testing::Ne(std::nullopt)));

    const Ref<AHaracterController> girl = Make(Personage::GirafeGirl);
    // Wears all the bows at once; the bonnet is left out because it cuts hair as a hat does.
    for (const Ref<SceneObject>& bow : girl->HatsBants)
        if (bow->Name() != "bonnet") bow->SetActive(true);
    Frames();
    EXPECT_THAT(HairClips(girl), testing::Each(testing::Eq(std::nullopt)));
}

} // namespace
