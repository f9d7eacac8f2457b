/*
 * Pays with coins on a plate by sending drags and taps to screen positions, and checks the running
 * sum, the layer counter and the parent of each coin. A coin dragged and released on the plate is
 * added to currentValue as long as the sum stays within priseRand, while a tap on a coin followed
 * by a tap on a receiver only moves it there. Tests that pay overwrite the random priseRand first,
 * so that their sums are fixed.
 */
#include "game/journey/play_money.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A plate across the middle, and coins of 1, 2 and 3 lying on it, above it and beside it.
class PlayMoney : public GameTest {
protected:
    // The plate covers x -6 to 6 and y -1.5 to 1.5, the pocket y 3 to 4, so no point belongs to
    // both. Coins have z -1, nearer to the camera at z -10 than the plate.
    void SetUp() override {
        LoadScene(R"(
Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {}}
Pay: {PaySceneController: {prise: Canvas/Price, payed: Canvas/Payed}}
Canvas:
  Canvas: {}
  children:
    Price: {Text: {}}
    Payed: {Text: {}}
Plate: {BoxCollider: {size: [12, 3]}, DropObjResiver: {}, PlateDropController: {}}
Pocket: {position: [0, 3.5], BoxCollider: {size: [2, 1]}, DropObjResiver: {}}
Coins:
  children:
    Coin1: {position: [-5, 0, -1], SpriteRenderer: {order: 1}, CircleCollider: {radius: 0.4}, MoneyController: {value: 1},
            DragableObj: {}, TapableObj: {}}
    Coin2: {position: [-3, 0, -1], SpriteRenderer: {order: 1}, CircleCollider: {radius: 0.4}, MoneyController: {value: 2},
            DragableObj: {}, TapableObj: {}}
    Coin3: {position: [-1, 0, -1], SpriteRenderer: {order: 1}, CircleCollider: {radius: 0.4}, MoneyController: {value: 3},
            DragableObj: {}, TapableObj: {}}
)");
        pay = PaySceneController::Instance();
    }

    static Vec2 ScreenAt(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }
    /// Takes the coin, moves the finger a little way, and lets go there.
    static void Drop(const std::string& coin, Vec2 nudge = {30, 0}) {
        // The start is read before the press, because the coin moves with the finger afterwards.
        const Vec2 from = ScreenAt(Get("Coins/" + coin)->Position());
        Press(from);
        MoveTo(from + nudge / 2.0f);
        MoveTo(from + nudge);
        Release();
    }

    Ref<PaySceneController> pay;
};

TEST_F(PlayMoney, ThePriceIsDrawnOnceAndShown) {
    EXPECT_GE(pay->priseRand, 2);
    EXPECT_LE(pay->priseRand, 36);
    EXPECT_EQ(Get<Text>("Canvas/Price")->text, std::to_string(pay->priseRand));
    // The first coin taken gets sprite order 4, above the order 1 that the coins start with.
    EXPECT_EQ(pay->nextMoneyLayer, 4);

    const Ref<SceneObject> second = SceneObject::Create("Second");
    second->AddComponent<PaySceneController>();
    Frames();
    EXPECT_FALSE(second->GetComponent<PaySceneController>()) << "a second controller removes itself";
    EXPECT_EQ(PaySceneController::Instance(), pay);
}

TEST_F(PlayMoney, MoneyThatWouldPayTooMuchSlidesBackAndTheRestStaysOnThePlate) {
    pay->priseRand = 2;
    const Vec3 home = Get("Coins/Coin3")->Position();
    // 3 is more than the price of 2, so the coin is refused. Coin2 then fits exactly, and Coin1
    // would make 3 again.
    Drop("Coin3");
    EXPECT_EQ(pay->currentValue, 0);
    RunFor(1);
    EXPECT_NEAR_POINT(Get("Coins/Coin3")->Position(), home, 1e-4f);
    EXPECT_TRUE(Get<Collider>("Coins/Coin3")->IsEnabled());
    // The refused coin is left on order 4 without using it up: after Coin2 is paid the counter
    // stands at 5, not 6.
    EXPECT_EQ(Get<SpriteRenderer>("Coins/Coin3")->order, 4);

    Drop("Coin2");
    const Ref<SceneObject> paid = Get("Plate")->Children().at(0);
    EXPECT_EQ(paid->Name(), "Coin2");
    EXPECT_FLOAT_EQ(paid->LocalPosition().y, 0.2f);
    EXPECT_EQ(paid->LocalScale(), Vec3(1, 1, 0));
    EXPECT_FALSE(paid->GetComponent<Collider>()->IsEnabled()) << "paid money stays paid";
    EXPECT_EQ(Get<Text>("Canvas/Payed")->text, "2");
    EXPECT_EQ(pay->nextMoneyLayer, 5);

    Drop("Coin1");
    EXPECT_EQ(pay->currentValue, 2);
    EXPECT_EQ(Get("Plate")->Children().size(), 1u);
}

TEST_F(PlayMoney, PaidMoneyLinesUpWithinThePlateEachAboveTheOneBefore) {
    pay->priseRand = 36;
    Drop("Coin1");
    Drop("Coin3", {-30, 0});
    Get("Coins/Coin2")->SetPosition(Vec3(5, 0, -1));
    Drop("Coin2", {-30, 0});
    const auto local = [](const std::string& coin) { return Get("Plate/" + coin)->LocalPosition(); };
    // Coin1 and Coin2 are let go near x -5 and 5 and end up at -1.85 and 2.05, drawn in from the
    // plate's edges, while Coin3 keeps its place near -1.
    EXPECT_FLOAT_EQ(local("Coin1").x, -1.85f);
    EXPECT_FLOAT_EQ(local("Coin2").x, 2.05f);
    EXPECT_LT(std::abs(local("Coin3").x + 1), 0.2f);
    EXPECT_EQ(Get<SpriteRenderer>("Plate/Coin1")->order, 4);
    EXPECT_EQ(Get<SpriteRenderer>("Plate/Coin3")->order, 5);
    EXPECT_EQ(Get<SpriteRenderer>("Plate/Coin2")->order, 6);
    EXPECT_EQ(pay->currentValue, 6);
}

TEST_F(PlayMoney, ATappedItemGoesToTheNextEmptyReceiverTapped) {
    TapAt(ScreenAt(Get("Pocket")->Position()));
    EXPECT_TRUE(Get("Pocket")->Children().empty()) << "nothing tapped yet";

    const Vec3 at = Get("Coins/Coin1")->Position();
    TapAt(ScreenAt(at));
    TapAt(ScreenAt(Get("Pocket")->Position()));
    ASSERT_EQ(Get("Pocket")->Children().size(), 1u);
    // The coin becomes the pocket's child but keeps its world position, so it still lies at x -5.
    EXPECT_NEAR_POINT(Get("Pocket/Coin1")->Position(), at, 1e-4f);
    EXPECT_EQ(Get("Pocket/Coin1")->LocalScale(), Vec3(1, 1, 0));

    TapAt(ScreenAt(Get("Coins/Coin2")->Position()));
    TapAt(ScreenAt(Get("Pocket")->Position() + Vec3(0.8f, 0, 0)));
    EXPECT_EQ(Get("Pocket")->Children().size(), 1u) << "a receiver that holds an item takes no other";
    EXPECT_EQ(pay->currentValue, 0) << "placing is not paying";
}

TEST_F(PlayMoney, MoneyIsPaidOnceHoweverItReachesThePlate) {
    pay->priseRand = 36;
    // Placed on the plate by taps, the coin lies there unpaid; dragging it about on the plate pays it once.
    TapAt(ScreenAt(Get("Coins/Coin1")->Position()));
    // This point is about 1.4 units from Coin1 and Coin2, whose radius is 0.4, so the tap meets
    // the plate and not a coin.
    TapAt(ScreenAt(Vec3(-4, 1, 0)));
    ASSERT_TRUE(Get("Plate/Coin1"));
    EXPECT_EQ(pay->currentValue, 0);
    const auto dragAgain = [] {
        const Vec2 from = ScreenAt(Get("Plate/Coin1")->Position());
        Press(from);
        MoveTo(from - Vec2(15, 0));
        MoveTo(from - Vec2(30, 0));
        Release();
        RunFor(1);
    };
    dragAgain();
    EXPECT_EQ(pay->currentValue, 1);
    EXPECT_FALSE(Get<Collider>("Plate/Coin1")->IsEnabled()) << "money the plate took is not dragged again";
    EXPECT_EQ(pay->nextMoneyLayer, 5);

    // Sent back by a control of the scene, paid money can be taken up again, but the plate refuses it.
    Get<DragableObj>("Plate/Coin1")->MoveBack();
    RunFor(2);
    ASSERT_TRUE(Get<Collider>("Plate/Coin1")->IsEnabled());
    // The collider is enabled again, so this press does pick the coin up. The unchanged sum
    // therefore comes from the plate's refusal, not from a coin that cannot be touched.
    dragAgain();
    EXPECT_EQ(pay->currentValue, 1);
    EXPECT_EQ(Get<Text>("Canvas/Payed")->text, "1");
}

TEST_F(PlayMoney, TwoFingersEachPayWithTheCoinTheyHold) {
    pay->priseRand = 36;
    const auto onPlate = [] {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : Get("Plate")->Children()) names.push_back(child->Name());
        return names;
    };
    const Vec2 one = ScreenAt(Get("Coins/Coin1")->Position()), two = ScreenAt(Get("Coins/Coin2")->Position());
    // The last argument is the finger's number. Both coins are lifted before either finger is
    // released, so a plate that looked for any coin over it, rather than the one let go, would
    // take Coin2 too early.
    Press(one, 0);
    MoveTo(one + Vec2(0, -30), 0);
    Press(two, 1);
    MoveTo(two + Vec2(0, -30), 1);
    Release(0); // the first coin is let go on the plate while the second is still held
    EXPECT_EQ(onPlate(), std::vector<std::string>{"Coin1"}) << "the coin still held is not taken";
    EXPECT_EQ(pay->currentValue, 1);
    Release(1);
    EXPECT_EQ(onPlate(), (std::vector<std::string>{"Coin1", "Coin2"}));
    EXPECT_EQ(pay->currentValue, 3);
}

} // namespace
} // namespace game
