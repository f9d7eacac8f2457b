/*
 * Lists what the runtime calls around the first scene, and which offers the scene loader knows.
 * Both functions only register: they pass on function pointers and types. They have to be called
 * before `Runtime::Start`, as `StartGame` does, because the phases that they fill belong to the
 * start.
 */
#include "app/start_up.h"

#include "engine/runtime/runtime.h"
#include "framework/bundles/bundles_manager.h"
#include "framework/core/pause_manager.h"
#include "framework/localization/localization_bundles.h"
#include "framework/localization/localization_resources.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/splash_movie.h"
#include "framework/services/ads_manager.h"
#include "framework/services/analytics_log.h"
#include "framework/services/in_app_update.h"
#include "framework/ui/tween_init.h"
#include "game/common/interstitial_ads_offer.h"
#include "game/common/rate_me_offer.h"
#include "game/common/sleepless_scene_offer.h"
#include "game/common/small_banner_lifecycle.h"

namespace app {

using namespace MOX;
using namespace MOX::SceneManagement;

void AddStartUpHooks() {
    // Within a phase, hooks run in the order of these lines.
    Runtime::AddStartUpHook(StartPhase::BeforeFirstScene, &SplashMovie::Play);
    Runtime::AddStartUpHook(StartPhase::BeforeFirstScene, &AnalyticsLog::AnalyticsEngineLog::Subscrbe);
    Runtime::AddStartUpHook(StartPhase::BeforeFirstScene, &Services::InAppUpdate::Init);
    // From here on the hooks belong to the later phase. Moving a line within the phase changes the
    // order in which the services wake, so a hook that needs another one's work must stay below
    // it.
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, &PauseManager::StaticAwake);
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, &Localization::InitLocalization::Init);
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, &BundlesManager::StaticAwake);
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, &Localization::LocalizationBundlesStorage::Init);
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, &SceneLoaderBase::StaticAwake);
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, &Initialize::TweenInit::InitDefault);
    // The SDK's log subscribes in this phase, while the engine's log already did so before the
    // first scene.
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, &AnalyticsLog::AnalyticsSdkLog::Subscribe);
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, &AdsManager::AwakeManager);
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, &ADS::SmallBannerLifecycle::StaticAwake);
}

// An offer is named by its type alone, and no offer is created here.
void MarkSceneOffers() {
    InitializeSceneOfferAttribute::Mark<SleeplessSceneOffer>();
    InitializeSceneOfferAttribute::Mark<InterstitialAdsOffer>();
    InitializeSceneOfferAttribute::Mark<RateMePlugin::RateMeOffer>();
}

} // namespace app
