/*
 * Vets analytics events and passes them to subscribers. The Log overloads end in the one that
 * takes a field pointer, which checks the name and calls EventSubscribers on a mobile device.
 * Scene changes arrive through LogScreenView, where ScreenSubscribers may rewrite the name before
 * it goes through Log as well. Text messages are turned into fields and back by the two Convert
 * methods. The entry points call WatchScenes, so the scene hook is in place after the first use,
 * whichever that is.
 */
#include "framework/core/analytics_manager.h"

#include <atomic>
#include <mutex>

#include "engine/core/lasting.h"
#include "framework/core/debug.h"
#include "framework/core/editor_bridge.h"
#include "framework/core/next_frame_call.h"

namespace MOX {
namespace {

constexpr MOXDebug kTag = MOXDebug::Analytics;

/// Handlers in a list that is only ever replaced as a whole, so that any thread may change it while another calls.
template <class Listener>
class Subscribers {
public:
    static void Add(const Listener& listener) {
        Replace([&](List& list) { list.push_back(listener); });
    }

    static void Remove(const Listener& listener) {
        Replace([&](List& list) {
            // Searches from the back, so the latest of equal handlers goes: A, B, A without A is
            // A, B. std::next(found).base() is the forward iterator to the found element itself;
            // found.base() would point one past it. An unknown handler changes nothing.
            const auto found = std::find(list.rbegin(), list.rend(), listener);
            if (found != list.rend()) list.erase(std::next(found).base());
        });
    }

    /// Stops at the first that throws.
    static void Call(std::string_view place, auto&&... args) {
        // The copied pointer keeps this list alive through the loop. A handler may add or remove
        // handlers without blocking on the lock, but the change counts from the next call on, so
        // one removed meanwhile may still be called.
        const std::shared_ptr<const List> list = Lasting<Subscribers>().Current();
        MOXDebugExtensions::Try(kTag, place, [&] {
            for (const Listener& listener : *list) listener(args...);
        });
    }

private:
    using List = std::vector<Listener>;

    // Copy, change and swap share one lock; otherwise two threads could copy the same list and one
    // change would be lost.
    static void Replace(auto change) {
        Subscribers& self = Lasting<Subscribers>();
        const std::scoped_lock lock(self._guard);
        auto next = std::make_shared<List>(*self._list);
        change(*next);
        self._list = std::move(next);
    }

    std::shared_ptr<const List> Current() {
        const std::scoped_lock lock(_guard);
        return _list;
    }

    /// Held only while the list is copied or replaced; handlers are called outside it.
    std::mutex _guard;
    std::shared_ptr<const List> _list = std::make_shared<const List>();
};

using EventSubscribers = Subscribers<AnalyticsManager::EventHandler>;
using ScreenSubscribers = Subscribers<AnalyticsManager::ScreenViewHandler>;

void LogScreenView(const SceneInfo& /*from*/, const SceneInfo& scene) {
    if (scene.name == "None") return;
    std::string name = scene.name;
    if (AnalyticsManager::game_mode > 0) name += fmt::format("_{}", AnalyticsManager::game_mode);
    // The name goes by reference from handler to handler, so each sees earlier rewrites. Scene
    // "Menu" with game_mode 2 starts as "Menu_2".
    ScreenSubscribers::Call("OnScreenViewLog", name, scene);
    if (!name.empty()) AnalyticsManager::Log(AnalyticsEvents::LogScreen, name);
}

void WatchScenes() {
    static std::atomic<bool> watching = false;
    if (watching) return;
    // Off the main thread the hook is put off. Several calls may queue up before the first runs;
    // the later ones find the flag set, so LogScreenView is added once.
    if (!NextFrameCall::IsMainThread()) return NextFrameCall::AddOneTimeCall(&WatchScenes);
    watching = true;
    Stage::ActiveSceneChanged() += &LogScreenView;
}

/// The services count in 16-bit units, of which a four-byte character takes two.
int Utf16Length(std::string_view text) {
    constexpr unsigned char kTopTwoBits = 0xC0, kContinuation = 0x80, kFourByteLead = 0xF0;
    int length = 0;
    // Each byte that is not a continuation counts one, and a four-byte lead one more. One Latin
    // letter, one Cyrillic letter and one emoji take 1 + 2 + 4 bytes and count 1 + 1 + 2 = 4.
    for (const unsigned char byte : text) length += ((byte & kTopTwoBits) != kContinuation) + (byte >= kFourByteLead);
    return length;
}

bool CheckLength(std::string_view name) {
    if (!name.empty() && Utf16Length(name) <= AnalyticsManager::event_name_limit) return true;
    MOXDebugExtensions::Error(kTag, "Invalid parameter name: Param names can be 1..40 characters long!");
    return false;
}

bool CheckCharacters(const std::string& name) {
    if (name.find_first_of(" :.") == std::string::npos) return true;
    MOXDebugExtensions::Error(kTag, "Invalid parameter name: Param names may only contain alphanumeric characters and "
                                    "underscores '_', and must start with an alphabetic character.\nName: " +
                                        name);
    return false;
}

// The event is written to the debug log before the checks, so a refused one can be seen there too.
bool CheckInEditor(const std::string& name, const AnalyticsFields* fields) {
    if (MOXDebugExtensions::IsEnabled(kTag))
        MOXDebugExtensions::Log(kTag, name + " " + AnalyticsManager::ConvertFieldsToString(fields));
    if (!CheckCharacters(name)) return false;
    return !fields || std::ranges::all_of(*fields, CheckCharacters, &AnalyticsFields::value_type::first);
}

// Drops empty stretches, so "a::b" gives a and b, and separators alone give an empty list. The
// results point into the given text, which must outlive them.
std::vector<std::string_view> SplitFilled(std::string_view text, char separator) {
    std::vector<std::string_view> stretches = Split(text, separator);
    std::erase(stretches, "");
    return stretches;
}

// Chooses the type by the characters: "12" becomes an int, "2.5" a float, "x" stays text. Digits
// and dots that do not parse fall through to text as well.
AnalyticsValue ParseValue(std::string_view text) {
    if (text.find_first_not_of("0123456789.") != std::string_view::npos) return std::string(text);
    if (text.find('.') == std::string_view::npos) {
        if (const auto whole = ParseNumber<int>(text)) return *whole;
    } else if (const auto fraction = ParseNumber<float>(text)) {
        return *fraction;
    }
    return std::string(text);
}

AnalyticsFields::value_type ParseField(std::string_view text) {
    const std::vector<std::string_view> words = SplitFilled(text, AnalyticsManager::value_separator);
    if (words.empty()) throw std::out_of_range("An analytics field holds nothing but separators");
    // A lone word stays text even when it is a number: "5" is the string "5" under "message",
    // while "a:5" holds an int.
    if (words.size() == 1) return {std::string(AnalyticsManager::default_field_name), std::string(words[0])};
    return {std::string(words[0]), ParseValue(Trim(words[1]))};
}

} // namespace

EventAccessor<const std::string&, const AnalyticsFields*> AnalyticsManager::OnLogEvent() {
    WatchScenes();
    return {&EventSubscribers::Add, &EventSubscribers::Remove};
}

EventAccessor<std::string&, const SceneInfo&> AnalyticsManager::OnScreenViewLog() {
    WatchScenes();
    return {&ScreenSubscribers::Add, &ScreenSubscribers::Remove};
}

void AnalyticsManager::Log(const EventName& event_name, const AnalyticsFields* fields) {
    WatchScenes();
    if (!CheckLength(event_name.text)) return;
    // The length is checked everywhere, the characters in the editor alone.
    if (EditorBridge::isEditor() && !CheckInEditor(event_name.text, fields)) return;
    if (device::Device::IsMobile()) EventSubscribers::Call("Log Event", event_name.text, fields);
}

void AnalyticsManager::Log(const EventName& event_name, std::string_view value) {
    if (value.empty()) return Log(event_name);
    Log(event_name, default_field_name, std::string(value));
}

void AnalyticsManager::Log(const EventName& event_name, std::string_view field_name, AnalyticsValue value) {
    // The fields are a temporary that ends with this call, so a handler must copy what it wants to
    // keep.
    Log(event_name, AnalyticsFields{{std::string(field_name), std::move(value)}});
}

void AnalyticsManager::LogEvent(const EventName& _event, std::string_view _message) {
    if (_message.empty()) return Log(_event);
    Log(_event, ConvertStringToFieldss(_message));
}

AnalyticsFields AnalyticsManager::ConvertStringToFieldss(std::string_view message) {
    WatchScenes();
    AnalyticsFields fields;
    for (const std::string_view text : SplitFilled(message, field_separator)) {
        auto field = ParseField(text);
        // Words without a name share "message", so "x;y" throws just as "a:1;a:2" does.
        if (std::ranges::count(fields, field.first, &AnalyticsFields::value_type::first) > 0)
            throw std::invalid_argument(fmt::format("The analytics field \"{}\" stands twice", field.first));
        fields.push_back(std::move(field));
    }
    return fields;
}

std::string AnalyticsManager::ConvertFieldsToString(const AnalyticsFields* fields) {
    WatchScenes();
    std::string text;
    if (!fields) return text;
    for (const auto& [name, value] : *fields) {
        // Puts the separator between fields only: a = 1 and b = 2.5 give "a:1;b:2.5".
        if (!text.empty()) text += field_separator;
        text += name + value_separator + ValueText(value);
    }
    return text;
}

std::string AnalyticsManager::ValueText(const AnalyticsValue& value) {
    const auto text = []<class T>(const T& held) -> std::string {
        if constexpr (std::same_as<T, std::monostate>)
            return {};
        else
            return fmt::format("{}", held);
    };
    return std::visit(text, value);
}

} // namespace MOX
