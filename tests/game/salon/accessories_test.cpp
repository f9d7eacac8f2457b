#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/characters/character.h"
#include "game/common/coins_controller.h"
#include "game/salon/accessory_controller.h"
#include "game/salon/panel_controller.h"
#include "game/salon/visit_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Things to wear, carried from the panels onto the client, in the salon and in the fitting room.
class Wearing : public VisitTest {
protected:
    // value() throws if the control has no touch area, so a control that cannot be touched fails
    // the test instead of giving a wrong point.
    static Rect Area(std::string_view control) { return PointerEvents::TouchArea(Get(control)).value(); }
    static void OpenPanel(std::string_view button) {
        // Time runs before the tap and again after it. Callers take the areas of the panel's items
        // straight away, so the second wait has to cover its opening.
        RunFor(2.1);
        TapAt(Area(button).Center());
        RunFor(1);
    }
    static Ref<AccessoryController> Item(std::string_view path) { return Get<AccessoryController>(path); }
    // The name of the sprite is what the tests compare with the worn object's name and with the
    // skeleton's attachments.
    static std::string PictureOf(std::string_view item) {
        return Get<Image>(std::string(item) + "/Picture")->sprite->Name();
    }
    /// Where the client takes things of that kind.
    static Vec2 Anchor(std::string_view kind) {
        // Inactive colliders are searched too, and the first with the tag wins. The result is a
        // position in the world, so callers pass it through OnScreen before they touch it.
        for (const Ref<BoxCollider>& anchor :
             Visit().client->Self()->GetComponentsInChildren<BoxCollider>(Inactive::Include))
            if (anchor->Self()->tag == kind) return Vec2(anchor->Self()->Position());
        throw std::runtime_error("no anchor");
    }
    /// Carries the item there in small steps, as a finger does; counts the frames in which the carried picture shows.
    static int Carry(std::string_view item, Vec2 screenPoint) {
        // The start is read once, before the press, so the steps are measured from a fixed point:
        // i = 5 is half way and i = 10 lies exactly on the target.
        const Vec2 from = Area(item).Center();
        int shown = 0;
        Press(from);
        for (int i = 1; i <= 10; ++i) {
            MoveTo(from + (screenPoint - from) * float(i) / 10.f);
            // Adds 0 or 1 at each step, so the result lies between 0 and 10.
            shown += Get<Image>("Canvas/Carried")->IsEnabled();
        }
        Release();
        // The drop gets two frames to take effect before the caller looks at the client or the
        // cell.
        Frames(2);
        return shown;
    }
    // Keeps the order of the list, so ElementsAre with one name also proves that nothing else is
    // worn.
    static std::vector<std::string> Worn(const std::vector<Ref<SceneObject>>& objects) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& object : objects)
            if (object->IsActive()) names.push_back(object->Name());
        return names;
    }
    static int Shadows(const std::vector<Ref<SceneObject>>& objects) {
        int count = 0;
        // Hidden objects are counted too, so a shadow left on a thing that was taken off does not
        // go unnoticed.
        for (const Ref<SceneObject>& object : objects)
            for (const Ref<SceneObject>& child : object->Children()) count += child->Name() == "Shadow";
        return count;
    }
    static bool InItsCell(std::string_view item) { return Item(item)->IsChildActive() && !Item(item)->standIn; }
    static bool Worn(std::string_view item) { return !Item(item)->IsChildActive() && Item(item)->standIn; }
    /// Holds the item part of the way off its chest.
    static void PickUp(std::string_view item, Vec2 screenPoint) {
        // Moves like Carry but does not lift the finger; the caller has to Release it.
        const Vec2 from = Area(item).Center();
        Press(from);
        for (int i = 1; i <= 10; ++i) MoveTo(from + (screenPoint - from) * float(i) / 10.f);
    }
    static void TapWithSecondFinger(std::string_view control) {
        // Pointer 1 goes down and up while pointer 0 may still hold a thing, so a control can be
        // tapped in the middle of a drag.
        Press(Area(control).Center(), 1);
        Frames();
        Release(1);
        Frames();
    }
    // Counts only what sounds at this moment, so an earlier Ramka drops out once it has ended.
    static int Ramkas() { return int(std::ranges::count(SoundOutput::PlayingClips(), "Ramka")); }
};

constexpr char kHats[] = "Panels/Head/Chest/Items/";

TEST_F(Wearing, ABowDroppedOnTheHeadTakesThePlaceOfTheWornOne) {
    Enter(Personage::CatGirl);
    OpenPanel("HeadButton");
    const std::string first = std::string(kHats) + "item0", second = std::string(kHats) + "item2";
    const std::vector<Ref<SceneObject>>& bows = Visit().client->HatsBants;

    EXPECT_GT(Carry(first, OnScreen(Anchor("Bant"))), 0);
    EXPECT_THAT(Worn(bows), ElementsAre(PictureOf(first)));
    EXPECT_TRUE(Worn(first));
    // Lets the first bow's sound end. Otherwise it could still be playing beside the second one,
    // and the count of 1 below would not hold.
    RunFor(2);

    Carry(second, OnScreen(Anchor("Bant")));
    EXPECT_THAT(Worn(bows), ElementsAre(PictureOf(second)));
    EXPECT_TRUE(InItsCell(first));
    EXPECT_TRUE(Worn(second));
    EXPECT_EQ(Ramkas(), 1);
    // One shadow over all the bows: the second has its own, and the first has lost its.
    EXPECT_EQ(Shadows(bows), 1);
    const Ref<SceneObject> shadow = Get(std::string("Bants/") + PictureOf(second) + "/Shadow");
    EXPECT_EQ(shadow->LocalPosition(), Vec3(0.1f, -0.3f, 0));
    EXPECT_EQ(shadow->GetComponent<SpriteRenderer>()->sprite->Name(), PictureOf(second));
    EXPECT_FALSE(Get<Image>("Canvas/Carried")->IsEnabled());
}

TEST_F(Wearing, AThingDroppedAnywhereButItsPlaceGoesBackToItsCell) {
    Enter(Personage::CatGirl);
    OpenPanel("HeadButton");
    const std::string hat = std::string(kHats) + "item0";
    // The points are worked out after the panel has opened, since the first of them is the area of
    // another item in it.
    const std::pair<const char*, Vec2> drops[] = {
        {"over its chest", Area(std::string(kHats) + "item2").Center()},
        {"on the floor", OnScreen({-3, -4.5f})},
        {"on the eyes", OnScreen(Anchor("Glasses"))},
    };
    for (const auto& [where, point] : drops) {
        SCOPED_TRACE(where);
        const int shown = Carry(hat, point);
        // Above its own chest the carried picture stays hidden at all ten steps. For the other two
        // points the count is not checked.
        if (std::string_view(where) == "over its chest") EXPECT_EQ(shown, 0);
        EXPECT_THAT(Worn(Visit().client->HatsBants), IsEmpty());
        EXPECT_TRUE(InItsCell(hat));
        EXPECT_FALSE(Get<Image>("Canvas/Carried")->IsEnabled());
        // Gives the return to the cell time to finish before the next drop starts from there.
        RunFor(1);
    }
}

TEST_F(Wearing, GlassesTakenOffGoBackToTheirCellWherelseTheFingerLifts) {
    Enter(Personage::CatGirl);
    OpenPanel("GlassesButton");
    const std::string glasses = "Panels/Glasses/Chest/Items/item0";
    Carry(glasses, OnScreen(Anchor("Glasses")));
    ASSERT_TRUE(Worn(glasses));

    const Vec2 on = OnScreen(Anchor("Glasses"));
    Press(on);
    Frames();
    // The finger ends 300 to the right of the glasses and 200 above them, far from the cell, which
    // shows that they need not be carried home.
    for (int i = 1; i <= 10; ++i) MoveTo(on + Vec2(30 * i, 20 * i));
    // Checked before the finger lifts: the picture must follow it when a thing is taken off the
    // client as well.
    EXPECT_TRUE(Get<Image>("Canvas/Carried")->IsEnabled());
    Release();
    Frames(2);
    EXPECT_THAT(Worn(Visit().client->Glasses), IsEmpty());
    EXPECT_EQ(Shadows(Visit().client->Glasses), 0);
    EXPECT_TRUE(InItsCell(glasses));
    EXPECT_FALSE(Get<Image>("Canvas/Carried")->IsEnabled());
}

TEST_F(Wearing, ATapOnAWornThingTakesItOffButATapBesideItDoesNot) {
    Enter(Personage::CatGirl);
    OpenPanel("GlassesButton");
    const std::string glasses = "Panels/Glasses/Chest/Items/item0";
    Carry(glasses, OnScreen(Anchor("Glasses")));
    ASSERT_TRUE(Worn(glasses));

    // The tap beside the glasses comes first, since the tap on them takes them off and would leave
    // nothing to keep on. The point lies 2.5 units of the world below the anchor, not 2.5 pixels,
    // because it is moved before OnScreen converts it.
    TapAt(OnScreen(Anchor("Glasses") + Vec2(0, -2.5f)));
    Frames(2);
    EXPECT_TRUE(Worn(glasses)) << "a tap on the chin leaves the glasses on";

    TapAt(OnScreen(Anchor("Glasses")));
    Frames(2);
    EXPECT_THAT(Worn(Visit().client->Glasses), IsEmpty());
    EXPECT_EQ(Shadows(Visit().client->Glasses), 0);
    EXPECT_TRUE(InItsCell(glasses));
    EXPECT_FALSE(Get<Image>("Canvas/Carried")->IsEnabled());
}

TEST_F(Wearing, ClothesDroppedOnTheClientInTheFittingRoomAreWornAndStayOnTheChest) {
    Enter(Personage::CatGirl);
    Visit().GoToDressScene();
    // The switch must be over before the panel is opened and the skeleton fetched, so that both
    // belong to the fitting room.
    FinishSwitch();
    OpenPanel("ShoesButton");
    const std::string shoes = "Panels/Shoes/Chest/Items/item2";
    const Ref<Skeleton> skeleton = Visit().client->Self()->GetComponent<Skeleton>();
    // If the client already wore these shoes, the checks after the drop would pass without it
    // having done anything.
    ASSERT_NE(skeleton->ShownAttachment("ShoesL"), PictureOf(shoes));

    Carry(shoes, OnScreen(Anchor("Shoose")));
    EXPECT_EQ(skeleton->ShownAttachment("ShoesL"), PictureOf(shoes));
    EXPECT_EQ(skeleton->ShownAttachment("ShoesR"), PictureOf(shoes));
    EXPECT_EQ(Ramkas(), 1);
    EXPECT_TRUE(InItsCell(shoes));
    EXPECT_FALSE(Get<Image>("Canvas/Carried")->IsEnabled());
}

// The banner of the fitting room lies in the bottom left corner, 640 by 100 on a screen 720 high, and grows with the
// height. On every shape it leaves the client's shoes and the open chest in sight.
TEST_F(Wearing, TheFittingRoomsBannerLeavesTheShoesAndTheChestClearOnEveryShapeOfScreen) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1600, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        // The size is set before the visit is entered, so the scene is laid out for it from the
        // start.
        Screen::Resize(width, height);
        Enter(Personage::DogBoy);
        Visit().GoToDressScene();
        FinishSwitch();
        OpenPanel("ShoesButton");
        // Only the height counts: at 768 the scale is about 1.067 and the banner about 683 by 107,
        // while 1280 and 1600 wide at 720 high both give 640 by 100.
        const float scale = float(height) / 720;
        // Touch areas count up from the bottom of the screen.
        const Rect banner{{0, 0}, {640 * scale, 100 * scale}};
        const auto clear = [&](const Rect& area) { return !area.Overlaps(banner); };
        EXPECT_TRUE(clear(Area("Panels/Shoes/Chest")));
        for (const Ref<BoxCollider>& anchor :
             Visit().client->Self()->GetComponentsInChildren<BoxCollider>(Inactive::Include))
            if (anchor->Self()->tag == "Shoose") EXPECT_TRUE(clear(PointerEvents::TouchArea(anchor->Self()).value()));
    }
}

// In the fitting room a tap wears the thing at once: head, neck and eyes show one object of their holder at a time.
TEST_F(Wearing, ATapInTheFittingRoomDressesTheClientAtOnceButALockedThingDoesNothing) {
    Enter(Personage::DogBoy);
    Visit().GoToDressScene();
    FinishSwitch();
    const Ref<Skeleton> skeleton = Visit().client->Self()->GetComponent<Skeleton>();
    const std::vector<Ref<SceneObject>>& hats = Visit().client->HatsBants;
    const auto tap = [](const std::string& item) {
        TapAt(Area(item).Center());
        Frames(2);
    };
    // Asks for the current clip at each call, since the tests below follow how it changes.
    const auto clip = [&] { return skeleton->Current()->ClipName(); };
    OpenPanel("HeadButton");
    const std::string free = std::string(kHats) + "item0", locked = std::string(kHats) + "item1";
    // Makes sure that the item really is locked; with a free one the three checks that follow
    // would mean nothing.
    ASSERT_TRUE(Item(locked)->buy);

    tap(locked);
    EXPECT_THAT(Worn(hats), IsEmpty());
    EXPECT_EQ(clip(), "Idle3");
    EXPECT_EQ(Ramkas(), 0);

    tap(free);
    EXPECT_THAT(Worn(hats), ElementsAre(PictureOf(free)));
    EXPECT_EQ(clip(), "dress3");
    EXPECT_EQ(Ramkas(), 1);
    // The clip is let run out with a tenth of a second to spare, after which the client must be
    // idling again.
    RunFor(skeleton->Duration("dress3") + 0.1);
    EXPECT_EQ(clip(), "Idle3");

    // Chosen again, it stays on and its holder pops once more, out and back.
    const Ref<SceneObject> holder = Get("Bants");
    // The scale at rest is noted before the tap. The holder must be larger 0.3 seconds after it
    // and back at exactly this scale after 0.9.
    const Vec3 rest = holder->LocalScale();
    tap(free);
    EXPECT_THAT(Worn(hats), ElementsAre(PictureOf(free)));
    RunFor(0.3);
    EXPECT_GT(holder->LocalScale().x, rest.x);
    RunFor(0.6);
    EXPECT_EQ(holder->LocalScale(), rest);

    // A picture that no hat is named like takes the worn one off and puts nothing on.
    Get<Image>(std::string(kHats) + "item2/Picture")->sprite = Resources::Load<Sprite>("salon/bar/cushion");
    // The hat is chosen by the name of the picture, so with the swapped sprite the tap finds no
    // match, yet the worn hat still goes.
    tap(std::string(kHats) + "item2");
    EXPECT_THAT(Worn(hats), IsEmpty());

    // Trousers go on without a word or a move of their own; shoes make the client look down at them.
    RunFor(skeleton->Duration("dress3") + 0.1);
    // The wait before this is needed for the check of Idle3 below: with dress3 still running, it
    // could not show that trousers leave the clip alone.
    OpenPanel("TrousersButton");
    const std::string trousers = "Panels/Trousers/Chest/Items/item0";
    tap(trousers);
    EXPECT_EQ(skeleton->ShownAttachment("trousersL"), PictureOf(trousers));
    EXPECT_EQ(skeleton->ShownAttachment("trousersR"), PictureOf(trousers));
    EXPECT_EQ(clip(), "Idle3");
    OpenPanel("ShoesButton");
    const std::string shoes = "Panels/Shoes/Chest/Items/item0";
    tap(shoes);
    EXPECT_EQ(skeleton->ShownAttachment("ShoesL"), PictureOf(shoes));
    EXPECT_EQ(clip(), "dress2");
}

// A finger that still holds a thing when the salon goes, and lifts elsewhere, leaves nothing for the next visit to
// show.
TEST_F(Wearing, AThingHeldAsTheSalonGoesIsNotShownInTheNextVisit) {
    Enter(Personage::CatGirl);
    OpenPanel("HeadButton");
    Press(Area(std::string(kHats) + "item0").Center());
    Frames();
    // The scene is changed directly, with the finger still down, so the lift happens in the main
    // menu, where the salon's panels are gone.
    Stage::Load("MainMenu");
    Frames(2);
    Release();
    Frames(2);
    Enter(Personage::CatGirl);
    Frames(2);
    EXPECT_FALSE(Get<Image>("Canvas/Carried")->IsEnabled());
    EXPECT_FALSE(Get<Image>("Canvas/Target")->IsEnabled());
}

// A lock shows what is stored under the key of the client's gender, and a purchase is kept under that key.
TEST_F(Wearing, EachGenderHasItsOwnPurchases) {
    // Item n is stored under the gender's offset plus n + 1: item 3 is Accessory4 for the girl and
    // Accessory2004 for the boy. So item 1 is bought, item 3 is stored as not bought, item 5 is
    // bought only under the other gender's key, and item 7 has no key at all.
    for (const auto& [client, own, others] : {std::tuple{Personage::CatGirl, 0, 2000}, {Personage::DogBoy, 2000, 0}}) {
        SCOPED_TRACE(own);
        // Wipes what the first client's round has stored, so that the second starts from the same
        // state.
        SettingsStore::RemoveAll();
        SettingsStore::SetInt("CoinsCount", 4);
        SettingsStore::SetInt(fmt::format("Accessory{}", own + 2), 1);
        SettingsStore::SetInt(fmt::format("Accessory{}", own + 4), 0);
        SettingsStore::SetInt(fmt::format("Accessory{}", others + 6), 1);
        Enter(client);
        OpenPanel("HeadButton");
        const auto locked = [](int item) {
            // Also checks at each call that the price shows exactly when the item is locked.
            const std::string path = fmt::format("{}item{}", kHats, item);
            EXPECT_EQ(Get(path + "/Price")->IsActive(), Item(path)->buy) << item;
            return Item(path)->buy;
        };
        EXPECT_FALSE(locked(1));
        EXPECT_TRUE(locked(3));
        EXPECT_TRUE(locked(5));

        // A coin short, a tap takes nothing and stores nothing, whether or not the key was there.
        for (const int item : {3, 7}) {
            TapAt(Area(fmt::format("{}item{}", kHats, item)).Center());
            Frames(2);
            EXPECT_TRUE(locked(item));
        }
        // The key that was there still holds 0, the one that was not is still absent, and the 4
        // coins are untouched.
        EXPECT_TRUE(SettingsStore::Has(fmt::format("Accessory{}", own + 4)));
        EXPECT_EQ(SettingsStore::GetInt(fmt::format("Accessory{}", own + 4)), 0);
        EXPECT_FALSE(SettingsStore::Has(fmt::format("Accessory{}", own + 8)));
        EXPECT_EQ(SettingsStore::GetInt("CoinsCount"), 4);

        // 4 + 1 makes 5, just the price: the purchase goes through and leaves 0.
        CoinsController::Instaince->AddNewCoinsCount(1);
        TapAt(Area(fmt::format("{}item7", kHats)).Center());
        Frames(2);
        EXPECT_FALSE(locked(7));
        EXPECT_EQ(SettingsStore::GetInt(fmt::format("Accessory{}", own + 8)), 1);
        EXPECT_FALSE(SettingsStore::Has(fmt::format("Accessory{}", others + 8)));
        EXPECT_EQ(SettingsStore::GetInt("CoinsCount"), 0);
    }
}

TEST_F(Wearing, AFreeItemIsUnlockedWhateverItsSceneShows) {
    Enter(Personage::CatGirl);
    // The item's own buy is true and its lock is shown, while needBuy is false, so the two
    // disagree until the frames have run. Child(2) is the third child, Lock.
    AddDocument("template", "LoneItem",
                "{tag: Bant, Image: {}, AccessoryController: {buy: true}, ChackBlockerElements: {needBuy: false},"
                " children: {A: {Image: {}}, B: {Image: {}}, Lock: {Image: {}}}}");
    const Ref<SceneObject> item = Instantiate(Resources::Load<SceneObject>("LoneItem"), Get("Canvas"));
    // Still shown right after the item is made; without this check the later one could pass on a
    // lock that was never visible.
    EXPECT_TRUE(item->Child(2)->IsActive());
    Frames(2);
    EXPECT_FALSE(item->Child(2)->IsActive());
    EXPECT_FALSE(item->GetComponent<AccessoryController>()->buy);
}

// Whatever ends a drag, the thing is worn and known to be, or back in its cell; and the panel still works.
TEST_F(Wearing, APanelClosedOrASceneLeftInTheMiddleOfADragLosesNothing) {
    const std::string hat = std::string(kHats) + "item0", other = std::string(kHats) + "item2";
    for (const bool fittingRoom : {false, true}) {
        // The empty way interrupts nothing and only lifts the finger. With two rooms and two
        // places for the thing, the five ways make 20 rounds.
        for (const char* way : {"", "Panels/Head/Chest/Close", "HeadButton", "GlassesButton", "Home"}) {
            for (const bool onTheHead : {false, true}) {
                SCOPED_TRACE(fmt::format("{} {} {}", way, fittingRoom ? "in the fitting room" : "in the salon",
                                         onTheHead ? "over the head" : "over the floor"));
                Enter(Personage::CatGirl);
                if (fittingRoom) {
                    Visit().GoToDressScene();
                    FinishSwitch();
                }
                OpenPanel("HeadButton");
                PickUp(hat, onTheHead ? OnScreen(Anchor("Bant")) : OnScreen({-3, -4.5f}));
                if (*way) TapWithSecondFinger(way);
                // The first finger lifts only after the interruption, so the release may meet a
                // closed panel or another scene.
                Release();
                FinishSwitch();
                RunFor(1.5);
                if (std::string_view(way) == "Home") {
                    // Home has ended the visit, so a new one is entered, in the same room as
                    // before, and the checks below run on that.
                    Enter(Personage::CatGirl);
                    if (fittingRoom) {
                        Visit().GoToDressScene();
                        FinishSwitch();
                    }
                }
                EXPECT_FALSE(Get<Image>("Canvas/Carried")->IsEnabled());
                // The item is looked for first: it may not be there at all if its panel is not
                // open. OpenPanel is called only if needed, since the button is also one of the
                // ways to break off the drag.
                if (!FindObject(hat) || !Get<APanelController>("Panels/Head")->isShowed) OpenPanel("HeadButton");
                ASSERT_TRUE(Get<APanelController>("Panels/Head")->isShowed);
                // The fitting room's cells keep showing what is worn, since a tap there wears without taking.
                const std::vector<std::string> worn = Worn(Visit().client->HatsBants);
                if (worn.empty())
                    EXPECT_TRUE(InItsCell(hat));
                else
                    EXPECT_TRUE(fittingRoom ? Item(hat)->IsChildActive() : Worn(hat));
                // Both outcomes are allowed, worn or not, but a second hat or a different one is
                // not.
                EXPECT_THAT(worn, testing::AnyOf(IsEmpty(), ElementsAre(PictureOf(hat))));

                // A drag of another hat must work as usual afterwards, and it sends the first one
                // back to its cell if that was worn.
                Carry(other, OnScreen(Anchor("Bant")));
                EXPECT_THAT(Worn(Visit().client->HatsBants), ElementsAre(PictureOf(other)));
                EXPECT_TRUE(InItsCell(hat));
            }
        }
    }
}

} // namespace
