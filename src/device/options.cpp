/*
 * Reads the command line into Options, driven by one table that also prints the usage text.
 * ParseOptions takes a name, finds its row, takes the next argument as the value and lets the
 * row's reader check and store it. An unknown name, a missing value or a refused one ends the
 * parsing with BadOption, so the caller never gets half-read options. A new option needs only a
 * row with a reader.
 */
#include "device/options.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/names.h"
#include "engine/core/strings.h"

namespace device {
namespace {

constexpr int kSmallestSide = 64, kLargestSide = 8192;

// Only the enum's names are lowered, not the text: "android" is found, "Android" is not. The
// position found becomes the enum value, so the names must stand in the order of enumerators that
// count from 0.
template <class E>
bool ReadChoice(std::string_view text, E& choice) {
    const auto& names = engine::kEnumNames<E>;
    const auto found =
        std::find_if(names.begin(), names.end(), [&](auto name) { return engine::ToLower(name) == text; });
    if (found != names.end()) choice = E(found - names.begin());
    return found != names.end();
}

// A side that is no number becomes 0 and fails the lower limit. A text such as "800" has one part,
// which serves as both sides, so the count of parts is what refuses it.
bool ReadSize(std::string_view text, Options& options) {
    const std::vector<std::string_view> sides = engine::Split(text, 'x');
    options.width = engine::ParseNumber<int>(sides.front()).value_or(0);
    options.height = engine::ParseNumber<int>(sides.back()).value_or(0);
    return sides.size() == 2 && std::min(options.width, options.height) >= kSmallestSide &&
           std::max(options.width, options.height) <= kLargestSide;
}

// The member is a template argument, so each instance is a plain function that fits the table's
// read pointer.
template <std::string Options::*Member>
bool ReadText(std::string_view text, Options& options) {
    options.*Member = text;
    return true;
}

struct Option {
    std::string_view name, value, meaning;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    bool (*read)(std::string_view text, Options& options);
};

constexpr Option kOptions[] = {
    {"--platform", "NAME", "android (the default), ios, linux, windows, macos or editor",
     [](std::string_view text, Options& options) { return ReadChoice(text, options.platform); }},
    {"--size", "WxH", "of the screen, in pixels (1280x720)", ReadSize},
    {"--language", "NAME", "of the device (English)", ReadText<&Options::language>},
    {"--network", "KIND", "wifi (the default), mobile or none",
     [](std::string_view text, Options& options) { return ReadChoice(text, options.network); }},
    {"--data", "DIR", "where settings.json and the cache are kept (the user's data folder)",
     ReadText<&Options::dataFolder>},
    {"--scene", "NAME", "start there", ReadText<&Options::scene>},
    {"--seed", "N", "for chance, to play the same game again",
     [](std::string_view text, Options& options) {
         options.seed = engine::ParseNumber<std::uint64_t>(text);
         return options.seed.has_value();
     }},
};

const Option& FindOption(std::string_view name) {
    for (const Option& option : kOptions)
        if (option.name == name) return option;
    throw BadOption(fmt::format("There is no option {}", name));
}

} // namespace

Options ParseOptions(std::span<const char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        // Options may come in any order, and when one is repeated the last value stands.
        const std::string_view name = *next++;
        // Handled before the table because it takes no value. Parsing goes on, so a bad option
        // after it still throws.
        if (name == "--help") {
            options.help = true;
            continue;
        }
        const Option& option = FindOption(name);
        const std::string_view text = next == arguments.end() ? "" : *next++;
        // In "--scene --seed 5" the scene lacks its value; without this check "--seed" would
        // become the scene's name. The price is that no value can begin with two dashes.
        if (text.empty() || text.starts_with("--")) throw BadOption(fmt::format("{} needs a value", name));
        if (!option.read(text, options)) throw BadOption(fmt::format("{} cannot be {}", name, text));
    }
    return options;
}

std::string Usage(std::string_view program) {
    std::string usage = fmt::format("usage: {} [options]\n", program);
    // Name and value are padded together to 17 characters, so the meanings line up; a longer pair
    // would push its own meaning to the right.
    for (const Option& option : kOptions)
        usage += fmt::format("  {:17}{}\n", fmt::format("{} {}", option.name, option.value), option.meaning);
    return usage + "  --help\n";
}

} // namespace device
