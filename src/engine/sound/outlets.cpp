/*
 * Offers two ways out for the mix. The device outlet runs its mixer on a thread of its own: `Post`
 * leaves the orders under a mutex, and the thread copies and follows them when there is news, or
 * after 40 ms while voices play. The loopback outlet has no thread; its `Pass` renders as many
 * samples as the given time calls for, and returns them to the caller.
 */
#include "engine/sound/outlets.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <pthread.h>
#include <thread>
#include <vector>

#include "engine/sound/mixer.h"

namespace engine {
namespace {

/// A thread that the frame wakes would otherwise at times take over the frame's core, and decode while it waits.
void NeverInterruptTheWaker() {
    // `SCHED_BATCH` accepts no priority but 0. The result is ignored, so a refusal leaves the
    // thread as it was.
    const sched_param noPriority{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &noPriority);
}

class DeviceOutlet final : public Outlet {
public:
    ~DeviceOutlet() override {
        // The thread uses the members, so it must have ended before they are destroyed. Without a
        // card it has ended already, and `join` returns at once.
        Tell([&] { _closing = true; });
        _thread.join();
    }

    bool IsReady() const override { return _ready; }
    bool KeepsOwnTime() const override { return true; }

    void Post(std::span<const VoiceOrder> orders) override {
        // Unchanged orders need no wake-up, because the thread feeds its voices from the last ones
        // by itself.
        if (std::equal(orders.begin(), orders.end(), _posted.begin(), _posted.end())) return;
        Tell([&] { _posted.assign(orders.begin(), orders.end()); });
    }

private:
    static constexpr std::chrono::milliseconds kFeedingPeriod{40};

    void Tell(auto change) {
        {
            // Setting the flag under the lock keeps news from slipping in between the thread's
            // check and its wait.
            const std::lock_guard lock(_mutex);
            change();
            _hasNews = true;
        }
        _wake.notify_one();
    }

    void Run() {
        const std::unique_ptr<Mixer> mixer = Mixer::OpenDevice();
        if (!mixer) return;
        NeverInterruptTheWaker(); // only now, so that the library's own thread does not inherit it
        _ready = true;
        std::vector<VoiceOrder> orders;
        while (AwaitWork(orders, mixer->IsIdle())) mixer->Follow(orders);
    }

    /// False when it is time to close.
    bool AwaitWork(std::vector<VoiceOrder>& orders, bool idle) {
        std::unique_lock lock(_mutex);
        const auto hasNews = [&] { return _hasNews; };
        // With no voices there is nothing to feed, so the thread sleeps until there is news.
        if (idle)
            _wake.wait(lock, hasNews);
        else
            _wake.wait_for(lock, kFeedingPeriod, hasNews);
        _hasNews = false;
        // A copy, so that `Follow` can decode without holding the lock that `Post` needs.
        orders = _posted;
        return !_closing;
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    /// Only the main thread writes it, so that one reads it without the lock.
    std::vector<VoiceOrder> _posted;
    bool _hasNews = false, _closing = false;
    std::atomic<bool> _ready = false;
    // Declared last, because members are initialised in order and the thread uses all the others
    // from its start.
    std::thread _thread{&DeviceOutlet::Run, this};
};

class LoopbackOutlet final : public Outlet {
public:
    explicit LoopbackOutlet(int rate) : _rate(rate), _mixer(Mixer::OpenLoopback(rate)) {
        if (!_mixer) throw std::runtime_error("The loopback sound device cannot be opened");
    }

    bool IsReady() const override { return true; }
    bool KeepsOwnTime() const override { return false; }
    void Post(std::span<const VoiceOrder> orders) override { _orders.assign(orders.begin(), orders.end()); }

    std::span<const float> Pass(double seconds) override {
        // The rounding error is carried over. At 44,100 a second, 0.0167 s is 736.47 samples: 736
        // are given and 0.47 stays owed, so the next such step comes to 736.94 and gives 737.
        _samplesOwed += seconds * _rate;
        const double samples = std::max(std::round(_samplesOwed), 0.0);
        _samplesOwed -= samples;
        _mix.resize(2 * std::size_t(samples));
        for (std::span<float> rest = _mix; !rest.empty();) {
            // Voices are fed again before each piece, so a long step does not outrun them: 2500
            // samples are mixed as 1024, 1024 and 452.
            const std::size_t count = std::min(rest.size(), 2 * kSamplesBetweenFeeds);
            _mixer->Follow(_orders);
            _mixer->Render(rest.first(count));
            rest = rest.subspan(count);
        }
        // The span points into `_mix`, so it holds only until the next `Pass`.
        return _mix;
    }

private:
    static constexpr std::size_t kSamplesBetweenFeeds = 1024;

    const int _rate;
    const std::unique_ptr<Mixer> _mixer;
    std::vector<VoiceOrder> _orders;
    std::vector<float> _mix;
    double _samplesOwed = 0;
};

} // namespace

std::unique_ptr<Outlet> Outlet::Device() {
    // This changes the environment, so it has to come before the outlet starts its thread.
    Mixer::SilenceLibraries();
    return std::make_unique<DeviceOutlet>();
}

std::unique_ptr<Outlet> Outlet::Loopback(int rate) {
    Mixer::SilenceLibraries();
    return std::make_unique<LoopbackOutlet>(rate);
}

} // namespace engine
