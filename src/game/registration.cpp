/*
 * Hands the game's types to the engine's registry from one entry point, RegisterGameTypes. Larger
 * areas, such as characters, tools and the salon's bar, are covered by functions of their own that
 * are called from here, while smaller sets are listed directly as template arguments. The calls
 * take no arguments and pass nothing on to one another. There is no branch among them, so the same
 * calls are made on each run.
 */
#include "game/registration.h"

#include "engine/scene/types.h"
#include "game/candy/registration.h"
#include "game/characters/registration.h"
#include "game/common/audio_player.h"
#include "game/common/fade_screen_by_filled.h"
#include "game/common/main_game_controller.h"
#include "game/common/menu_music.h"
#include "game/common/rate_me_stars.h"
#include "game/common/scene_switches.h"
#include "game/dressing/dressing.h"
#include "game/journey/aunt_cat_registration.h"
#include "game/journey/client_choice_registration.h"
#include "game/journey/cut_scene_registration.h"
#include "game/journey/main_menu_registration.h"
#include "game/journey/play_money.h"
#include "game/journey/reception_registration.h"
#include "game/journey/streets_registration.h"
#include "game/looks/registration.h"
#include "game/salon/bar_registration.h"
#include "game/salon/tool_registration.h"
#include "game/salon/visit_registration.h"
#include "game/samples/notice_sampler.h"
#include "game/samples/painting_sample.h"
#include "game/samples/play_money_sample.h"
#include "game/samples/sample_cast.h"
#include "game/samples/sample_switches.h"
#include "game/samples/sample_visit.h"
#include "game/samples/sound_sampler.h"
#include "game/widgets/aspect_fitters.h"
#include "game/widgets/auto_scroll.h"
#include "game/widgets/fades.h"
#include "game/widgets/pulses.h"
#include "game/widgets/readouts.h"
#include "game/widgets/screen_layout.h"
#include "game/widgets/star_trail.h"

namespace game {

void RegisterGameTypes() {
    // Register takes one type or several as template arguments, so a further type can join a list
    // that fits it, provided the header that declares it is included above.
    engine::Types::Register<MainGameController>();
    engine::Types::Register<MOX::FadeScreenByFilled>();
    RegisterCharacterTypes();
    RegisterToolTypes();
    RegisterCandyTypes();
    // The sampler and the sample types below go in unconditionally beside the game's own; no build
    // switch or setting here leaves them out.
    engine::Types::Register<NoticeSampler>();
    engine::Types::Register<MOX::SceneManagement::GoToSceneButton, MOX::SceneManagement::SwitchBackToScene>();
    engine::Types::Register<SampleCast, PaintingSample, PlayMoneySample>();
    engine::Types::Register<SampleSwitches, SampleVisit>();
    engine::Types::Register<AudioPlayer, StopMusic, MenuMusic, SoundSampler>();
    engine::Types::Register<RateMePlugin::RateMeStar, RateMePlugin::RateMeStarAnimatorController>();

    // InstrumentButtonsController and AccessoryController, among others, come in through this
    // call, which is why they are not listed in this function.
    RegisterBarTypes();
    RegisterVisitTypes();
    engine::Types::Register<ChackBlockerElements, ClientDressHandler, TapOnDressHandler>();
    RegisterLooksTypes();
    RegisterCutSceneTypes();
    RegisterReceptionTypes();
    RegisterStreetTypes();
    RegisterClientChoiceTypes();
    RegisterAuntCatTypes();
    RegisterMainMenuTypes();
    engine::Types::Register<PaySceneController, MoneyController, DragableObj, TapableObj, DropObjResiver>();
    engine::Types::Register<PlateDropController>();

    // Screen widgets
    engine::Types::Register<NewButtonPulsation, ButtonPulsationAnimation, ButtonPulsation, ButtonScaleController>();
    engine::Types::Register<ScalleButton, PulsationController, PulseButtons, RotateController, AutoScroll>();
    engine::Types::Register<TimerController, ShowFPS, BlockerFade, Fader, DrawLine, DestroyParticles, BannerResize>();
    engine::Types::Register<AspectRatioScene, C_CamTransformTo3x4, CameraAspectBehaviour, Resize>();
    engine::Types::Register<ScaleAndPosition_Changer>();
    engine::Types::Register<ScreenConfig, PanelsOrientationToScreen, ResetPositionCharacter, RotateScrollerElements,
                            TestSkin>();
}

} // namespace game
