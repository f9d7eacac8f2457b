/*
 * Works the salon's row of clothing buttons through simulated taps and checks which item panels
 * open, what they list and when the way onward appears. SalonBar enters the salon in its
 * constructor, so its tests begin inside a running visit and mostly let it settle before tapping.
 * BarLayout repeats one geometry check on several screen sizes, while ClothesBar swaps the scene's
 * bar for one built from YAML templates. Results are read from live scene objects and from the
 * item lists that the visit holds, which the panels fill once opened.
 */
#include "game/salon/bar_test.h"

#include "engine/assets/yaml.h"
#include "engine/core/clock.h"
#include "game/salon/in_salon_panel_controller.h"

namespace {

using testing::ElementsAre;

class SalonBar : public BarTest {
protected:
    SalonBar() { Enter("InSalon"); }

    // A panel opened before this time has passed may still be cleared away, as the test that taps
    // after 0.7 seconds shows.
    static void Settle() { RunFor(2.1); }
    // Skips inactive items, so cells left without a picture don't count. The name comes from the
    // item's second child, which must carry an Image with a sprite, since nothing here checks for
    // one.
    static std::vector<std::string> Pictures(const ItemLists::List& items) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& item : *items)
            if (item->IsActive()) names.push_back(item->Child(1)->GetComponent<Image>()->sprite->Name());
        return names;
    }
    // Keeps the order in which LoadAll returns the sprites. The tests compare whole vectors, so a
    // panel showing the right pictures in another order fails too.
    static std::vector<std::string> NamesIn(std::string_view folder) {
        std::vector<std::string> names;
        for (const Ref<Sprite>& sprite : Resources::LoadAll<Sprite>(folder)) names.push_back(sprite->Name());
        return names;
    }
};

TEST_F(SalonBar, OnePanelIsOpenAtATimeAndAClosedOneOpensAgain) {
    Settle();
    Tap("NeckButton");
    // The second tap on the same button must leave the panel open: the buttons don't toggle.
    Tap("NeckButton");
    EXPECT_EQ(OpenPanels(), "Neck");
    EXPECT_NE(Get<Image>("NeckButton")->color, kWhite);

    Tap("GlassesButton");
    EXPECT_EQ(OpenPanels(), "Glasses");
    EXPECT_FALSE(IsInReach("Neck/Chest/Close"));
    EXPECT_EQ(Get<Image>("NeckButton")->color, kWhite);

    Tap("Glasses/Chest/Close");
    EXPECT_EQ(OpenPanels(), "");
    EXPECT_EQ(Get<Button>("GlassesButton")->colors.normal, kWhite);
    Tap("GlassesButton");
    EXPECT_EQ(OpenPanels(), "Glasses");
    // Neck and Glasses were each made once. Glasses opened twice, so a count of 3 would mean that
    // reopening builds a new panel instead of showing the old one.
    EXPECT_EQ(Get("Panels")->ChildCount(), 2);
}

TEST_F(SalonBar, APanelOpenedAtOnceIsClearedAwayAndOpensAgain) {
    RunFor(0.7);
    // TapAt rather than Tap, because Tap runs another second before returning and the panel has to
    // be seen open right after the touch.
    TapAt(Area("NeckButton").Center());
    ASSERT_EQ(OpenPanels(), "Neck");
    Settle();
    // The early panel is removed from the scene, not just hidden, so the next tap has to make it
    // anew.
    EXPECT_EQ(Get("Panels")->ChildCount(), 0);
    Tap("NeckButton");
    EXPECT_EQ(OpenPanels(), "Neck");
}

TEST_F(SalonBar, NoPanelOpensWhileAToolWorksOrAfterTheVisit) {
    Settle();
    Visit().instrumentWorking = true;
    Tap("HeadButton");
    // Reset before the second tap, so that only the end of the visit can be what keeps the panel
    // shut then.
    Visit().instrumentWorking = false;
    // The first pair of parentheses fetches the event, the second raises it.
    InSalonSceneController::levelFinished()();
    Tap("HeadButton");
    EXPECT_EQ(Get("Panels")->ChildCount(), 0);
}

TEST_F(SalonBar, AfterARestartWithAGirlItShowsHerWholeWardrobeAsItDidTheBoys) {
    const auto expectWardrobe = [](const std::string& head, const std::string& glasses, const std::string& neck) {
        Settle();
        // All three panels are opened before any list is read, so the lists of the two closed
        // again by later taps must still be filled.
        for (const char* button : {"HeadButton", "GlassesButton", "NeckButton"}) Tap(button);
        EXPECT_EQ(Pictures(Visit().buttonsBantsHats), NamesIn(head));
        EXPECT_EQ(Pictures(Visit().buttonsGlasses), NamesIn(glasses));
        EXPECT_EQ(Pictures(Visit().buttonsBusiCravats), NamesIn(neck));
        // The picture on the bar's button has to be one of this client's own wardrobe, so it must
        // change along with the client.
        EXPECT_THAT(NamesIn(head), testing::Contains(Get<Image>("HeadButton/Picture")->sprite->Name()));
    };
    expectWardrobe("Accessory/boys/shlaps", "Accessory/boys/glasses", "Accessory/boys/cravats");
    EXPECT_FALSE(SettingsStore::Has("GameFinished"));

    // Has to be set before Restart is tapped, as the visit that follows is made for this client.
    MainGameController::Instance()->currentClient = Personage::CatGirl;
    Tap("Restart");
    AwaitVisit();
    EXPECT_EQ(SettingsStore::GetInt("GameFinished"), 1);
    expectWardrobe("Accessory/girls/bants", "Accessory/girls/glasses", "Accessory/girls/busi");
}

TEST_F(SalonBar, TheWayOnComesAfterSevenRealSecondsOrWhenAskedFor) {
    // With the scale at 0 only real time goes on. Five such seconds and three normal ones make 8,
    // past the seven, although scaled time has advanced by just 3 in these steps.
    Clock::SetScale(0);
    RunFor(5);
    Clock::SetScale(1);
    EXPECT_FALSE(IsInReach("Next"));
    RunFor(3);
    EXPECT_NEAR_POINT(Get("Next")->Position(), Get("NextShown")->Position(), 0.01);

    Tap("Restart");
    AwaitVisit();
    // Asked for by event, the button is in reach after 1.1 seconds, long before the seven are up.
    InstrumentButtonsController::OnShowFinishButton()();
    RunFor(1.1);
    EXPECT_TRUE(IsInReach("Next"));
}

TEST_F(SalonBar, APanelThatIsDeactivatedEmptiesItsList) {
    Settle();
    Tap("HeadButton");
    // Points at an item of the list about to be emptied, to show that Deactivate drops this
    // reference as well.
    Visit().startButton = Visit().buttonsBantsHats->at(0);
    Get<APanelController>("Panels/Head")->Deactivate();
    EXPECT_TRUE(Visit().buttonsBantsHats->empty());
    EXPECT_FALSE(Visit().startButton);
    EXPECT_TRUE(Logged("Item panels: 1"));
}

// Derives from BarTest rather than SalonBar, whose constructor would already have entered the
// scene at the default size. The parameter is the screen's width and height.
class BarLayout : public BarTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(BarLayout, ItsControlsAreLargeAndKeepOffAllOthers) {
    Enter("InSalon", GetParam());
    FindFirst<InSalonPanelController>()->ShowInstrumentPanel();
    RunFor(2.1);
    // Opens the head panel so that its Close button exists and can be measured with the others.
    Tap("HeadButton");
    for (const char* control : {"HeadButton", "GlassesButton", "NeckButton", "Head/Chest/Close"}) {
        const Rect area = Area(control);
        // The shorter side counts: an area of 200 by 90 would fail.
        EXPECT_GE(std::min(area.Width(), area.Height()), 96) << control;
        // Buttons without a touch area are passed over, and so is the control itself, which would
        // overlap its own area.
        for (const Ref<Button>& other : FindAll<Button>())
            if (const auto otherArea = PointerEvents::TouchArea(other->Self());
                otherArea && other->Self() != Get(control))
                EXPECT_FALSE(area.Overlaps(*otherArea)) << control << " and " << other->Name();
    }
}

// The aspect ratios are 4:3, 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(Screens, BarLayout,
                         testing::Values(std::pair{1280, 960}, std::pair{1280, 720}, std::pair{1600, 720}));

/// A bar with the three buttons of clothes, made in a scene of the given name beside the salon's visit.
class ClothesBar : public SalonBar {
protected:
    // Registers a panel template whose Chest holds the given number of cells. In each cell B is
    // the second child, the one that Pictures reads.
    static void AddPanel(const std::string& name, const std::string& type, int cells) {
        std::string items;
        // The last argument prints as true or false, so only item1 is marked buy: with 2 cells
        // item0 gets false and item1 true, and a panel of one cell has none marked.
        for (int i = 0; i < cells; ++i)
            items += fmt::format("item{}: {{AccessoryController: {{buy: {}}}, children: {{A: {{Image: {{}}}}, "
                                 "B: {{Image: {{sprite: Accessory/trousers/01b}}}}, Lock: {{}}}}}},",
                                 i, i == 1);
        AddDocument("template", name,
                    "{Animator: {controller: Rigs/Salon/ItemPanel}, " + type +
                        ": {animation: ., childHolder: Chest}, "
                        "children: {Close: {}, Chest: {UiGroup: {}, children: {" +
                        items + "}}}}");
    }

    static void MakeBarIn(const std::string& scene) {
        AddPanel("GirlsDress", "DressPersController", 2);
        AddPanel("BoysDress", "DressPersController", 2);
        AddPanel("Shoes", "ShooseController", 14);
        AddPanel("Trousers", "TrousesController", 1);
        // Closes one brace more than it opens. The extra one ends the object that each of A, B and
        // C begins with its position.
        const std::string button =
            "Image: {}, Button: {}, ButtonsAccesoryDown: {_button: .}, "
            "Animator: {controller: Rigs/Salon/BarButton}, children: {Rays: {Image: {}}, Picture: {}}}";
        AddDocument("template", "Clothes",
                    R"({Canvas: {}, ScreenConfig: {}, PanelsOrientationToScreen: {},
            InstrumentButtonsController: {
              buttons: [A, B, C], _shoose: A, _dress: B, _trouses: C, _dressPos: C, panelsParent: Panels, _panelsOrientation: .,
              _panelAcessories: Panels, _panelAcessoriesPosition: Panels,
              scrollDress_girl: {template: GirlsDress}, scrollDress_boy: {template: BoysDress},
              scrollDressShoose: {template: Shoes}, scrollTrousesPanel: {template: Trousers}},
            children: {Panels: {UiRect: {}}, A: {position: [-300, 0], )" +
                        button + ", B: {position: [-200, 0], " + button + ", C: {position: [-100, 0], " + button +
                        "}}");
        // The salon's bar goes first, as its objects share names such as Panels with the new one
        // and lookups by name must find the new.
        DestroyImmediate(Get("Bar"));
        if (scene != Stage::Active()->Name()) Stage::SetActive(Stage::CreateEmpty(scene));
        const Ref<SceneObject> bar = Instantiate(Resources::Load<SceneObject>("Clothes"));
        // The visit is an object of the running scene, so it is wired in after the bar is made,
        // and before the frames below let the bar run.
        Fields::Of(*bar->GetComponent<InstrumentButtonsController>())
            .Read(ParseYaml("_salonScene: Visit", ""), {.origin = Get("Visit")}, "");
        Frames(2);
    }
};

// The same bar opens its panels in DesignerScene in the next test, so here it is the scene that
// keeps them shut.
TEST_F(ClothesBar, OpensNothingInTheSalon) {
    MakeBarIn("InSalon");
    for (const char* button : {"Clothes/A", "Clothes/B", "Clothes/C"}) {
        Tap(button);
        EXPECT_EQ(Get("Panels")->ChildCount(), 0);
    }
}

TEST_F(ClothesBar, LaysOutTheDressingSceneAndKeepsItsPanels) {
    std::vector<Instruments> told;
    InstrumentButtonsController::buttonPressedType() += [&](Instruments type) { told.push_back(type); };
    // Must precede MakeBarIn: the gender decides that B opens GirlsDress and not BoysDress, and
    // that the shoes come from the girls' folder.
    Visit().clientGender = Gender::female;
    MakeBarIn("DesignerScene");
    EXPECT_EQ(Visit().client->Self()->Position(), Vec3(-0.72f, -3.51f, 0));
    EXPECT_EQ(Visit().client->Self()->LocalScale(), Vec3(2.7f, 2.7f, 1));

    for (const auto& [button, panel] :
         {std::pair{"Clothes/A", "Shoes"}, {"Clothes/B", "GirlsDress"}, {"Clothes/C", "Trousers"}}) {
        Tap(button);
        EXPECT_EQ(OpenPanels(), panel);
    }
    // The trousers button reports the same instrument as the shoes, so the first and last entries
    // are equal.
    EXPECT_THAT(told, ElementsAre(Instruments::dressShoose, Instruments::dress, Instruments::dressShoose));
    // Shoes was closed again by the later taps, yet it is still found under Panels, placed and
    // scaled.
    EXPECT_NEAR_POINT(Get<UiRect>("Panels/Shoes")->AnchoredPosition(), Vec2(950, 100), 0.01);
    EXPECT_EQ(Get("Panels/Shoes")->LocalScale(), Vec3(0.8f, 1, 1));

    // The template has 14 cells and two stay unused, so the folder holds 12 pictures. The spare
    // cells are inactive and Pictures leaves them out.
    EXPECT_EQ(Pictures(Visit().buttonsShoose), NamesIn("Accessory/girls/shoose")) << "two cells are left over";
    EXPECT_THAT(Pictures(Visit().buttonsDress), ElementsAre("01", "02"));
    // This is also the sprite that AddPanel writes into each cell, whereas the dress cells above
    // got pictures of their own.
    EXPECT_THAT(Pictures(Visit().buttonsTrouses), ElementsAre("01b"));
    // The locks follow the buy flags of the template: false for item0, true for item1.
    EXPECT_FALSE(Get("Panels/Shoes/Chest/item0/Lock")->IsActive());
    EXPECT_TRUE(Get("Panels/Shoes/Chest/item1/Lock")->IsActive());
}

} // namespace
