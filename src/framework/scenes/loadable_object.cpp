/*
 * Starts background work and tracks it with two flags, loadPrepared from its start and _isDone at
 * its end. LoadAsync() starts it at once, while GetEnumerator() hands a routine to whoever works
 * through the wait list. Work bound to certain scenes is held as an offer instead, and TryShow()
 * lists it once a switch heads for one of them.
 */
#include "framework/scenes/loadable_object.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/net/address.h"
#include "framework/core/coroutine_handler.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"

namespace MOX {

using SceneManagement::SceneLoaderBase;

namespace {

bool IsNeededFor(const SceneNames& scenes, const std::string& target) {
    return scenes.empty() || scenes.contains(target);
}

/// Halves go to the even neighbour.
double ToHundredths(double value) { return std::nearbyint(value * 100) / 100; }

} // namespace

bool LoadableObject::RefuseIfDone(std::string_view call) const {
    if (_isDone) LoaderLog::Error(fmt::format("LoadableObject already loaded, but you try call {}.", call));
    return _isDone;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (RefuseIfDone("LoadOnZeroScene()")) return *this;
    if (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadForNextScene() {
    if (!RefuseIfDone("LoadForNextScene()")) SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
    if (_isDone || loadPrepared) return *this;
    _loadMode = modeLoadAsync;
    CoroutineHandler::Start(DefaultLoader(shared_from_this()));
    return *this;
}

Routine LoadableObject::GetEnumerator() {
    _loadMode = modeLoadForNextScene;
    // Work that has already been started must not run twice, so the caller then gets a routine
    // that only waits.
    return loadPrepared ? WaitUntilDone(shared_from_this()) : DefaultLoader(shared_from_this());
}

// The coroutine takes the pointer by value, so it owns the object until the work ends.
Routine LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> load) {
    load->_isDone = false;
    load->loadPrepared = true;
    try {
        co_await load->GetInstruction();
        if (load->loadPrepared) load->_isDone = true;
    } catch (...) {
        // Left undone, it would keep the screen covered for good.
        load->_isDone = true;
        LoaderLog::Caught("Loadable");
    }
}

Routine LoadableObject::WaitUntilDone(std::shared_ptr<ILoadable> loadable) {
    while (!loadable->isDone()) co_await NextFrame();
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames necessary_for_scenes) {
    if (_isDone) return *this;
    // A switch under way may have asked its offers already, so the object goes straight to the
    // wait list.
    if (SceneLoaderBase::IsLoadingLevel() && IsNeededFor(necessary_for_scenes, SceneLoaderBase::GetTargetSceneName())) {
        SceneLoaderBase::AddLoadable(shared_from_this());
        if (dependent_scenes) SceneLoaderBase::RemoveOffer(shared_from_this());
    } else if (!dependent_scenes) {
        SceneLoaderBase::AddOffer(shared_from_this());
    }
    // Replaced last, as the old value tells the branches above whether the object is already an
    // offer.
    dependent_scenes = std::move(necessary_for_scenes);
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (_isDone) return *this;
    // Keeps the object alive up to the reset, even if the lists held the last references.
    const auto self = shared_from_this();
    SceneLoaderBase::RemoveOffer(self);
    SceneLoaderBase::RemoveLoadable(self);
    dependent_scenes.reset();
    return *this;
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    // The reply is Skipped even after listing, so the offers below are still asked. A reload of
    // the same scene adds nothing.
    if (current_scene != target_scene && IsNeededFor(ScenesList(), target_scene))
        SceneLoaderBase::AddLoadable(shared_from_this());
    return OfferReply::Skipped;
}

bool LoadableObject::IsValidURL() const {
    const std::optional<Address> address = Address::Parse(_identifier);
    return address && address->isSecure;
}

std::string LoadableObject::GetProgressBytesString() const {
    if (content_length == 0) return {};
    return BytesToString(std::int64_t(double(progress()) * double(content_length)), content_length);
}

std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
    constexpr std::array kUnits{"b", "Kb", "Mb", "Gb"};
    constexpr int kStep = 1024;
    std::size_t power = 0;
    double unit = 1;
    // The total alone picks the unit, so both numbers share it: 10485760 goes to 10240 and then
    // 10, which gives power 2, a unit of 1048576 and, for a current value of 2621440, "2.5/10 Mb".
    for (std::int64_t rest = total; rest >= kStep; rest /= kStep, ++power) unit *= kStep;
    return fmt::format("{}/{} {}", ToHundredths(double(current) / unit), ToHundredths(double(total) / unit),
                       kUnits[power < kUnits.size() ? power : 0]);
}

float LoadableObject::LoadableEnumerator::progress() const {
    constexpr double kTeethPerSecond = 0.3;
    // Depends on the clock alone: at 5, 5 * 0.3 is 1.5, which leaves 0.5.
    return float(std::fmod(Clock::Now() * kTeethPerSecond, 1));
}

} // namespace MOX
