#pragma once

#include <bitset>
#include <span>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/hints/finger_tutorial.h"
#include "game/characters/character.h"
#include "game/common/scene_singleton.h"
#include "game/salon/item_lists.h"

namespace game {

class ButtonsAccesoryDown;
class CapeSkinController;
class InstrumentButtonsController;

/// Runs one client's visit, in the salon and in the dressing scene. Its files are "visit_*.cpp", one for each concern.
class InSalonSceneController : public SceneSingleton<InSalonSceneController>, public ItemLists {
public:
    /// The visit ends.
    static Callback& levelFinished();
    /// The elixir went off.
    static Callback& tapOnElixir();
    /// The hint that follows the bar's demonstration is over.
    static Callback& activateButtons();
    /// The visit ends towards the dressing scene.
    Callback onFinish;

    /// A tool is working the hair.
    bool instrumentWorking = false;
    /// A tool's drag has just ended, or the elixir has just been tapped.
    bool instrumentDragWorking = false;
    /// The client wears the cape.
    bool CapeActive = false;
    /// The pointer is outside the carousel.
    bool CanChangePosition = false;

    Ref<AHaracterController> client;
    Gender clientGender = Gender::male;

    // Tools

    /// A tool's button was pressed. Until a visit has been finished, the first press of each is explained.
    void GetHintForInstrument(Instruments instrument);
    /// From now on this picture is shown under the finger.
    void SetInstrumentSprite(const Ref<Image>& img);
    /// Does nothing while the last explosion lasts.
    void PlayExplosionAndSetHairstyle();
    /// Cancels the reactions that the hair has put off.
    void KillTween();

    // Voice

    /// Says one of them, and answers with its length in seconds.
    float RandPhrase(std::span<const std::string_view> massPhrases);
    void PlayRandPhrase();
    /// Cuts off whatever explains a tool.
    void StopPhrases();
    /// Lets the next remark come, unless no visit has been finished yet.
    void CanPlayPhrase();

    // Finger hints. Scene data gives their points; one that has none shows nothing.

    /// Taps each of `tapPoints` in turn.
    void PlayFingerTapFirst();
    /// On to the next point, and so again every few seconds.
    void PlayFingerTap();
    void StopPlayFingerTap();
    void PlayFingerSwipe();
    void PlayFingerElixir();
    void StopPlayFingerElixir();
    /// Says that it is the child's turn and taps the points of `array`; then `activateButtons`.
    void PlayFingerOK();
    void OnStartScroll(bool scroll);
    /// Steps the bar's own hint on, for a child who has never left a visit.
    void NextFinger();

    // Endings

    /// The client walks off, to the reception.
    void FinishLevel();
    void GoToDressScene();
    /// Straight to the choice of a client.
    void ChangeToOutSalonScene();
    void DestroyClient();

    /// Saves the screen among the device's pictures.
    void ScreenShort();

    // Things to wear, dragged from their panels onto the client ("visit_accessories.cpp")

    /// An item of a panel was pressed or tapped. One whose pictures are hidden is being dragged or is worn.
    void SetAccesorySprite(const Ref<SceneObject>& dragableAccessory);
    /// Takes off what the finger pressed on the client.
    void SetAccesorySpriteBack();
    /// Hides the dragged picture and the circle on the client.
    void HideAccesory();
    void ClearStartButton() { startButton = nullptr; }

    /// The dragged picture; where clothes are dropped, the name of its sprite is that of what the client puts on.
    Ref<Image> currentAccessory, acsImage;
    /// Shows where the dragged kind goes on the client.
    Ref<Image> circleTutorial;

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void Update() override;
    void WhenDisabled() override;

private:
    using FingerTutorial = MOX_Tutorials::FingerTutorial;
    static constexpr std::size_t kInstrumentCount = std::size_t(Instruments::dress) + 1;

    void TakeClient();
    void TakeFreshClient();
    void FitButtonsToClient();
    void ShowInstrumentOnMouse();
    bool IsOver() const;
    void EndVisit();

    void StartSounds();
    /// Cuts off the line said before, and answers with this one's length in seconds.
    float Say(std::string_view line);
    void MakeRemarkWhenDue();
    Routine InstrumentHint(std::string_view first, std::string_view second);

    void InitFingers();
    Routine FingerOK();

    Routine TakeScrShot();

    void CollectAnchors();
    void PressOnAccessories();
    void ReleaseAccessories();
    ItemLists::List& ListOf(std::string_view tagAccessory);
    void CheckAccessoryInPers(std::string_view tagAccessory);
    bool SetAccessoryInEmptPers(std::string_view tagAccessory);
    void BackAccessoryInPanelStand(std::string_view tagAccessory);
    void BackAccessoryInPanelBack(std::string_view tagAccessory);
    void AddShose(std::string_view imageName);
    void AddDress(std::string_view imageName);
    void AddTrouses(std::string_view imageName);
    void CreateShadow(std::string_view tagAccessory, const Ref<SceneObject>& parent);
    void DestroyShadow(std::string_view tagAccessory);
    Ref<SceneObject>* ShadowOf(std::string_view tagAccessory);

    /// Where the finished client walks to.
    Ref<SceneObject> endPos;
    Ref<SceneObject> explosionPrefab, explosion;
    /// For a scene that a carried client must not outlive.
    Ref<Button> _exitButton;
    Ref<CapeSkinController> _capeSkinController;
    Ref<InstrumentButtonsController> _btnController;
    /// What the dressing scene puts clothes on.
    Ref<Skeleton> anim;
    Vec3 _inSalonScale{2.3f, 2.3f, 1}, _designerSceneScale{1.75f, 1.75f, 1};
    bool finishGame = false;

    /// The dressing scene's buttons for neck, head, shoes, clothes and glasses, and their pictures for either gender.
    std::vector<Ref<ButtonsAccesoryDown>> buttonsAccesories;
    Ref<Sprite> imgCravats, imgHats, imgShooseBoys, imgDressBoys, imgGlassesBoys;
    Ref<Sprite> imgBusi, imgBants, imgShooseGirls, imgDressGirls, imgGlassesGirls;

    Ref<SpriteRenderer> _instrumentOnMouse;
    Ref<Image> _instrumentSprite;
    Instruments _nowInstrument = Instruments::shampoo;

    std::string _lastLine;
    int countTakenInstruments = 0;
    /// Seconds since the last remark, and whether the next may come.
    float timer = 0;
    bool playPhrase = false;
    /// The instruments that have been explained.
    std::bitset<kInstrumentCount> _explained;

    /// The client's places for things to wear, each tagged with its kind.
    std::vector<Ref<Collider>> allTagsAccesory;
    Vec3 startAccessoryPos{0};
    std::string currentAccessoryTag;
    /// What the client wore under the finger when it last pressed.
    Ref<SceneObject> MyAccessory;
    /// Which of the two returns the next release makes: of an item from a panel, or of one taken off.
    bool standAccessory = false, backAccessory = false;
    /// The last press found something worn, which a drag takes off.
    bool _pressedOnWorn = false;
    Vec2 _pressPoint{0};
    ItemLists::List currentListOfAccessory = ItemLists::NewList();
    Ref<SceneObject> shadowBusi, shadowBant, shadowGlasses;

    std::vector<Ref<SceneObject>> array, tapPoints;
    Ref<SceneObject> elixirPoint, swipePoint;
    /// Over `array`, `tapPoints`, `elixirPoint` and `swipePoint`, in that order.
    FingerTutorial fingerTutorial, finger0, finger15, finger16;
};

} // namespace game
