// The stand-in for the ads mediation service. A port to a phone replaces this file with one that speaks to the
// vendor's library through the same classes.

#include "device/ads_sdk.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <ranges>

#include "device/ads_stand_in.h"
#include "device/ads_tester_tools.h"
#include "device/device.h"
#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"

namespace device::ads {

using namespace engine;

namespace {

/// The overlay that draws the cards, when the content has it.
constexpr std::string_view kCardsTemplate = "AdsStandIn";
// Reported as the network in the data of each impression and each opening.
constexpr std::string_view kNetwork = "Friends of the Salon";
/// A frame longer than this (a pause in the debugger, say) moves an ad on by this much only.
constexpr float kLongestStep = 0.25f;
/// A standard banner is 320 by 50 points, on a screen 360 points high.
constexpr float kBannerWidth = 320.0f / 360, kBannerHeight = 50.0f / 360;
// Seconds between two refreshes of a loaded banner.
constexpr float kBannerRefresh = 30;
// Holds until the settings or the "interval" switch give another value.
constexpr float kInterstitialInterval = 30;

// `Off` also covers the wait before a retry. A failed load returns there, and so does a
// full-screen ad as soon as it is shown.
enum class Load { Off, Loading, Ready };

struct Slot {
    bool enabled = false;
    Load load = Load::Off;
    // Seconds left until the load moves on. It starts at zero, so an enabled slot begins to load
    // in its first step.
    float wait = 0;
    int shows = 0;
};

class StandInBanner;
class StandInManager;

// All that the service remembers, in one object, so that `Reset` can replace it whole. The
// constructor applies the environment's switches, which therefore hold again after a reset.
struct Service {
    Service() {
        if (const char* given = std::getenv("ADS_STAND_IN")) Apply(given);
    }
    void Apply(std::string_view switches);

    AdsStandIn::Creation creation = AdsStandIn::Creation::Works;
    AdsStandIn::Timing timing;
    ManagerBuilder::Preset preset;
    float interstitialInterval = kInterstitialInterval;
    /// Real seconds since the interval last restarted.
    float sinceInterstitial = 1e9f;
    bool muteAdSounds = false, allowCheaperVideo = false;
    /// Until a tester sets it, debug builds log.
    std::optional<bool> debugMode;
    // Null until `Initialize` makes it; later calls share the same one.
    std::shared_ptr<StandInManager> manager;
    std::vector<std::pair<std::string, std::string>> extras;
    /// By kind, for the next load or show.
    std::array<bool, 3> failNextLoad{}, failNextShow{};
    /// No network has an ad to give.
    bool noFill = false;
    // Whether the frame and input handlers are subscribed. It keeps them from being added twice.
    bool hooked = false;
};

Service& State() { return Lasting<Service>(); }

// Reading a switch clears it, so a failure that was asked for hits one attempt only. The kind's
// number is the index.
bool TakeSwitch(std::array<bool, 3>& switches, AdKind kind) {
    return std::exchange(switches.at(std::size_t(kind)), false);
}

// Where this is false, slots stay disabled, nothing loads and the cards are not created.
bool ShowsAds() { return Device::IsMobile() || Device::IsEditor(); }
bool Online() { return Device::Described().network != Reachability::None; }

/// Why the load that just ended failed, or nothing when it worked. A failure that was asked for is a lack of ads.
std::optional<AdError> LoadFailure(AdKind kind) {
    // The order matters: while offline, or with no fill, the function returns before it reaches
    // the one-time switch, which stays set for a later load.
    if (!Online()) return AdError::NoConnection;
    if (State().noFill || TakeSwitch(State().failNextLoad, kind)) return AdError::NoFill;
    return std::nullopt;
}

/// Callbacks wait for the frame after the call that caused them, as the vendor's library posts them.
class Mail {
public:
    void Post(std::function<void()> letter) { _letters.push_back(std::move(letter)); }
    /// A frame with nothing to deliver allocates nothing.
    void Deliver() {
        if (_letters.empty()) return;
        std::vector<std::function<void()>> letters;
        // The swap comes before the calls because a callback may post again. Its letter then lands
        // in the emptied list and waits for the next delivery, and the loop's vector does not
        // change under it.
        letters.swap(_letters);
        for (auto& letter : letters) letter();
    }

private:
    std::vector<std::function<void()>> _letters;
};

// The banner loads and refreshes whether or not it is active; `SetActive` only decides if it is
// seen. An impression is counted when it becomes visible, and at each refresh while it is.
class StandInBanner final : public BannerView {
public:
    explicit StandInBanner(std::shared_ptr<Mail> mail) : _mail(std::move(mail)) {}

    bool isReady() const override { return _slot.load == Load::Ready; }
    BannerPosition position() const override { return _position; }
    void position(BannerPosition value) override {
        // An undefined position leaves the old one in place.
        if (value != BannerPosition::Undefined) _position = value;
    }
    /// Empty while nothing is loaded: nothing is drawn then.
    Rect rectInPixels() const override {
        const Vec2 size = isReady() ? Size() : Vec2(0);
        const Vec2 screen = Screen::Size();
        // The position's number is read as row times three plus column, and y grows upwards. On a
        // screen of 1280 by 720 the banner is 640 by 100; position 3 is column 0 of row 1, so it
        // spans x from 320 to 960 and y from 0 to 100.
        const int column = int(_position) % 3, row = int(_position) / 3;
        // Columns: centre, left, right. Rows: top, bottom, middle.
        const float x = column == 0 ? (screen.x - size.x) / 2 : column == 1 ? 0 : screen.x - size.x;
        const float y = row == 0 ? screen.y - size.y : row == 1 ? 0 : (screen.y - size.y) / 2;
        return {{x, y}, {x + size.x, y + size.y}};
    }
    void SetActive(bool active) override {
        // Only the change from hidden to shown counts, so switching on an active banner again adds
        // no impression.
        const bool wasShown = Shown();
        _active = active;
        if (!wasShown && Shown()) Impression();
    }

    bool Shown() const { return _active && isReady(); }
    Slot& slot() { return _slot; }

    void Step(float seconds) {
        // Disabling freezes the slot: its wait and load state stay as they are, and go on from
        // there once it is enabled.
        if (!_slot.enabled) return;
        _slot.wait -= seconds;
        if (_slot.wait > 0) return;
        if (_slot.load == Load::Ready) {
            // A fresh banner takes the place of the old one.
            _slot.wait = kBannerRefresh;
            if (Shown()) Impression();
            return;
        }
        // One step makes at most one change of state, so even a loading time of zero takes a
        // further frame to finish.
        if (_slot.load == Load::Off) {
            _slot.load = Load::Loading;
            _slot.wait = State().timing.loading;
            return;
        }
        // The outcome is decided when the loading time is over, so the network counts as it is
        // then, not as it was when the load began.
        if (const auto error = LoadFailure(AdKind::Banner)) {
            _slot.load = Load::Off;
            _slot.wait = State().timing.retry;
            // The letter holds a bare `this`. Only the manager's step delivers it, and the manager
            // owns the banner.
            _mail->Post([this, error = *error] { OnFailed(error); });
            return;
        }
        _slot.load = Load::Ready;
        _slot.wait = kBannerRefresh;
        _mail->Post([this] { OnLoaded(); });
        // A banner that was switched on before it had loaded gets its first impression here, after
        // the letter that says it loaded.
        if (Shown()) Impression();
    }

private:
    static Vec2 Size() {
        // The height of the screen sets both measures, and its width is the limit. On 720 by 1280
        // the width would be about 1138 and is cut to 720, while the height stays 178.
        const float height = float(Screen::Height());
        return {std::min(height * kBannerWidth, float(Screen::Width())), std::round(height * kBannerHeight)};
    }
    void Impression() {
        ++_slot.shows;
        _mail->Post([this] { OnImpression(AdMetaData{AdKind::Banner, std::string(kNetwork), "strip"}); });
    }

    /// Shared with the manager, which delivers it; it outlasts the manager if the game keeps the view.
    std::shared_ptr<Mail> _mail;
    Slot _slot;
    BannerPosition _position = BannerPosition::BottomCenter;
    bool _active = false;
};

// Holds the banner and the slots of the two full-screen kinds, and at most one full-screen ad on
// screen. Calls from the game change the state at once, but the events reach it through the mail,
// at the end of a step.
class StandInManager final : public MediationManager {
public:
    explicit StandInManager(AdFormats formats) {
        // Made in the body, not in an initializer list: `_mail` is declared after `_banner`, and
        // would still be empty when the banner was initialized.
        _banner = std::make_shared<StandInBanner>(_mail);
        // Each kind's number is its bit in the formats: kind 2 is enabled by the bit of value 4.
        for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded})
            slot(kind).enabled = ShowsAds() && (formats & (1 << int(kind))) != 0;
    }

    bool IsReadyAd(AdKind kind) const override {
        if (kind == AdKind::Banner) return _banner->isReady();
        // The banner keeps its own slot, so the kind's number less one finds the place among these
        // two.
        const Slot& held = _slots.at(std::size_t(kind) - 1);
        // While a full-screen ad is up, no other one counts as ready, even if it has loaded.
        if (!held.enabled || held.load != Load::Ready || _showing) return false;
        return kind != AdKind::Interstitial || State().sinceInterstitial >= State().interstitialInterval;
    }

    void ShowAd(AdKind kind) override {
        if (kind == AdKind::Banner) return;
        Slot& held = slot(kind);
        // Asked once and kept, because asking may use up a failure set for the next show.
        const std::string refusal = Refusal(kind, held);
        if (!refusal.empty()) {
            _mail->Post([this, kind, refusal] {
                (kind == AdKind::Interstitial ? OnInterstitialAdFailedToShow : OnRewardedAdFailedToShow)(refusal);
            });
            return;
        }
        ++held.shows;
        // The ad is spent as it opens. With no wait left, the next one starts loading in the next
        // step, while this one is still on screen.
        held.load = Load::Off;
        held.wait = 0;
        _showing = kind;
        _played = 0;
        _completed = false;
        const AdMetaData data{kind, std::string(kNetwork), kind == AdKind::Interstitial ? "card" : "video"};
        _mail->Post([this, data] {
            (data.type == AdKind::Interstitial ? OnInterstitialAdOpening : OnRewardedAdOpening)(data);
        });
    }

    void SetEnableAd(AdKind kind, bool enabled) override { slot(kind).enabled = ShowsAds() && enabled; }
    std::shared_ptr<BannerView> GetCachedBannerView(BannerSize) override { return _banner; }
    void SetAppReturnAdsEnabled(bool enabled) override { _returnAds = enabled; }

    Slot& slot(AdKind kind) { return kind == AdKind::Banner ? _banner->slot() : _slots.at(std::size_t(kind) - 1); }
    StandInBanner& banner() { return *_banner; }
    std::optional<AdKind> showing() const { return _showing; }

    bool CloseButtonShown() const {
        if (!_showing) return false;
        // A rewarded video can be left at any moment. If that is before its length has passed, the
        // game hears that it closed but not that it completed.
        return *_showing == AdKind::Rewarded || _played >= State().timing.closeButtonDelay;
    }
    float VideoProgress() const {
        if (_showing != AdKind::Rewarded) return 0;
        // The lower bound keeps a video length of zero from dividing by zero. After 3 seconds of a
        // 12-second video the result is 0.25.
        return std::clamp(_played / std::max(State().timing.videoLength, 0.01f), 0.0f, 1.0f);
    }

    void Close() {
        // Also covers the case of no ad on screen, so the optional below has a value when it is
        // read.
        if (!CloseButtonShown()) return;
        const AdKind kind = *std::exchange(_showing, std::nullopt);
        if (kind == AdKind::Interstitial) {
            // The interval runs from the closing of an interstitial, not from its opening. A
            // rewarded video leaves it alone.
            State().sinceInterstitial = 0;
            _mail->Post([this] { OnInterstitialAdClosed(); });
        } else {
            _mail->Post([this] { OnRewardedAdClosed(); });
        }
    }

    void Step(float seconds) {
        _banner->Step(seconds);
        for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) StepLoad(kind, slot(kind), seconds);
        if (_showing) {
            _played += seconds;
            if (_showing == AdKind::Rewarded && !_completed && _played >= State().timing.videoLength) {
                // The time goes on counting until the ad is closed, so this flag makes the
                // completion go out once per show.
                _completed = true;
                _mail->Post([this] { OnRewardedAdCompleted(); });
            }
        }
        // Delivered last, so what this step posted arrives in the same frame. An ad that a
        // callback opens begins to play in the next step.
        _mail->Deliver();
    }

private:
    std::string Refusal(AdKind kind, Slot& held) const {
        if (_showing) return "Another ad is on screen";
        if (!held.enabled) return "Ad type is disabled";
        if (held.load != Load::Ready) return "Ad is not loaded";
        if (kind == AdKind::Interstitial && State().sinceInterstitial < State().interstitialInterval)
            return "The interstitial interval has not passed";
        // Tested last, so a show that is refused for another reason does not use up the failure
        // that was asked for.
        if (TakeSwitch(State().failNextShow, kind)) return "The ad could not be played";
        return {};
    }

    void StepLoad(AdKind kind, Slot& held, float seconds) {
        // A loaded ad has no refresh and no expiry here: it rests until `ShowAd` puts the slot
        // back to `Off`.
        if (!held.enabled || held.load == Load::Ready) return;
        held.wait -= seconds;
        if (held.wait > 0) return;
        const bool interstitial = kind == AdKind::Interstitial;
        if (held.load == Load::Off) {
            held.load = Load::Loading;
            held.wait = State().timing.loading;
        } else if (const auto error = LoadFailure(kind)) {
            held.load = Load::Off;
            held.wait = State().timing.retry;
            // The message is made now and travels in the letter, so the callback gets this load's
            // error even if another follows.
            _mail->Post([this, interstitial, message = AdsTesterTools::ErrorMessage(*error)] {
                (interstitial ? OnInterstitialAdFailedToLoad : OnRewardedAdFailedToLoad)(message);
            });
        } else {
            held.load = Load::Ready;
            _mail->Post([this, interstitial] { (interstitial ? OnInterstitialAdLoaded : OnRewardedAdLoaded)(); });
        }
    }

    std::shared_ptr<StandInBanner> _banner;
    std::array<Slot, 2> _slots;
    std::optional<AdKind> _showing;
    float _played = 0;
    bool _completed = false, _returnAds = false;
    std::shared_ptr<Mail> _mail = std::make_shared<Mail>();
};

void StepService() {
    // The cap holds for the interval as well as for loads and playing: a stall of two seconds
    // counts as a quarter of one. The interval's clock starts at a huge value, so the first
    // interstitial need not wait for it.
    State().sinceInterstitial += std::min(Clock::RealDelta(), kLongestStep);
    if (State().manager) State().manager->Step(std::min(Clock::RealDelta(), kLongestStep));
}

/// A full-screen ad on a phone has the back key to itself: it closes the ad once the close button is there, and
/// the game never hears of it.
void TakeBackKey() {
    const std::shared_ptr<StandInManager>& manager = State().manager;
    if (!manager || !manager->showing() || !Input::WentDown(Key::Escape)) return;
    // Taken before the manager decides, so the key is also swallowed while the close button is not
    // there yet and `Close` does nothing.
    Input::Take(Key::Escape);
    manager->Close();
}

void ShowCards() {
    const Ref<SceneObject> cards = Resources::Load<SceneObject>(kCardsTemplate);
    // Without the template no cards are drawn, but ads still load, show and report.
    if (!cards) return;
    const Ref<SceneObject> copy = Instantiate(cards);
    // The overlay has to outlive the scene in which the service was started, since it is created
    // only once.
    if (copy) Stage::KeepAcrossLoads(copy);
}

} // namespace

float AdsSettings::interstitialInterval() { return State().interstitialInterval; }
void AdsSettings::interstitialInterval(float seconds) { State().interstitialInterval = seconds; }
void AdsSettings::RestartInterstitialInterval() { State().sinceInterstitial = 0; }
float AdsSettings::bannerRefreshInterval() { return kBannerRefresh; }
bool AdsSettings::muteAdSounds() { return State().muteAdSounds; }
void AdsSettings::muteAdSounds(bool mute) { State().muteAdSounds = mute; }
bool AdsSettings::allowInterstitialAdsWhenVideoCostAreLower() { return State().allowCheaperVideo; }
void AdsSettings::allowInterstitialAdsWhenVideoCostAreLower(bool allow) { State().allowCheaperVideo = allow; }
bool AdsSettings::debugMode() { return State().debugMode.value_or(Device::IsDebugBuild()); }
void AdsSettings::debugMode(bool on) { State().debugMode = on; }
Audience AdsSettings::taggedAudience() { return Audience::Children; }
UserConsent AdsSettings::userConsent() { return UserConsent::Undefined; }

ManagerBuilder::Preset& ManagerBuilder::preset() { return State().preset; }

ManagerBuilder& ManagerBuilder::WithEnabledAdTypes(AdFormats formats) {
    _formats = formats;
    return *this;
}

ManagerBuilder& ManagerBuilder::WithMediationExtras(std::string key, std::string value) {
    // Extras add up in the order of the calls, and a repeated key is kept twice, whereas the
    // formats are replaced by the latest call.
    _extras.emplace_back(std::move(key), std::move(value));
    return *this;
}

std::shared_ptr<MediationManager> ManagerBuilder::Initialize() {
    Service& service = State();
    // A chosen failure applies to one call and then gives way to `Works`, so a second attempt can
    // succeed. It comes before the check for a manager, and so throws even when one exists.
    switch (std::exchange(service.creation, AdsStandIn::Creation::Works)) {
    case AdsStandIn::Creation::Unsupported: throw UnsupportedOperation("Ads are not supported on this platform");
    case AdsStandIn::Creation::Throws: throw std::runtime_error("The ads service could not start");
    case AdsStandIn::Creation::Works: break;
    }
    // The first manager wins: the formats and extras of later builders are ignored.
    if (service.manager) return service.manager;
    service.extras = _extras;
    service.manager = std::make_shared<StandInManager>(_formats);
    if (!service.hooked) {
        service.hooked = true;
        Runtime::FrameBegins() += &StepService;
        Runtime::InputArrives() += &TakeBackKey;
    }
    if (ShowsAds()) ShowCards();
    return service.manager;
}

std::shared_ptr<MediationManager> ManagerBuilder::Default() { return State().manager; }

// Takes effect at the next `Initialize`, not on a manager that already exists.
void AdsStandIn::Play(Creation creation) { State().creation = creation; }

void AdsStandIn::Configure(std::string_view switches) { State().Apply(switches); }

void Service::Apply(std::string_view switches) {
    // Works on this object and not on `State()`, because the constructor calls it before `State()`
    // can return the new service.
    Service& service = *this;
    // "off,video=5" stops all ads from filling and sets a video length of 5 seconds. Unknown keys
    // are skipped; a key without a value, or with one that is no number, reads as 0.
    for (const auto part : std::views::split(switches, ',')) {
        const std::string_view item(part.begin(), part.end());
        const std::size_t equals = item.find('=');
        const std::string_view key = item.substr(0, equals);
        const float value =
            equals == std::string_view::npos ? 0 : std::strtof(std::string(item.substr(equals + 1)).c_str(), nullptr);
        if (key == "off" || key == "on")
            service.noFill = key == "off";
        else if (key == "interval")
            service.interstitialInterval = value;
        else if (key == "loading")
            service.timing.loading = value;
        else if (key == "video")
            service.timing.videoLength = value;
        else if (key == "close")
            service.timing.closeButtonDelay = value;
    }
}

AdsStandIn::Timing& AdsStandIn::timing() { return State().timing; }

void AdsStandIn::FailNextLoad(AdKind kind) { State().failNextLoad.at(std::size_t(kind)) = true; }
void AdsStandIn::FailNextShow(AdKind kind) { State().failNextShow.at(std::size_t(kind)) = true; }

// Before `Initialize` this and the queries below answer that nothing is on screen, playing or
// counted.
std::optional<AdKind> AdsStandIn::Showing() { return State().manager ? State().manager->showing() : std::nullopt; }

bool AdsStandIn::CloseButtonShown() { return State().manager && State().manager->CloseButtonShown(); }
float AdsStandIn::VideoProgress() { return State().manager ? State().manager->VideoProgress() : 0; }

void AdsStandIn::Close() {
    if (State().manager) State().manager->Close();
}

bool AdsStandIn::BannerShown() { return State().manager && State().manager->banner().Shown(); }
int AdsStandIn::Shows(AdKind kind) { return State().manager ? State().manager->slot(kind).shows : 0; }
const std::vector<std::pair<std::string, std::string>>& AdsStandIn::Extras() { return State().extras; }

void AdsStandIn::Reset() {
    // The handlers have to go first: the new state forgets that they were added, and the next
    // `Initialize` would subscribe them a second time.
    if (State().hooked) {
        Runtime::FrameBegins() -= &StepService;
        Runtime::InputArrives() -= &TakeBackKey;
    }
    State() = {};
}

} // namespace device::ads
