/*
 * Works out `$name`, `$name[share]` and `$(expression)` in a tree of data. Substitute walks the
 * tree and gives each scalar and key to a Reader, which eats its text from the front of `_rest`.
 * Expressions are parsed by recursive descent: Sum calls Product, which calls Factor, so `*` binds
 * tighter than `+`, and Factor returns to Sum for brackets. Numbers are doubles within an
 * expression and become text again at its end. What a variable puts in is not read again for
 * further `$`.
 */
#include "packer/variables.h"

#include <bit>
#include <cctype>

#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"

namespace packer {

using engine::Data;

namespace {

using Numbers = std::vector<double>;

// Arguments checks `arity` before `apply` is called, so the functions index their numbers without
// looking.
struct Function {
    std::string_view name;
    std::size_t arity;
    double (*apply)(const Numbers&);
};

// Expressions use degrees: sin(90) is 1.
constexpr double kRadians = std::numbers::pi / 180;

// `atan` takes y before x, so atan(1, 0) is 90. `sign` gives 1 for zero, never 0. `noise` uses the
// bits of its argument as the seed, so even nearby numbers are seeded differently.
constexpr Function kFunctions[] = {
    {"sin", 1, [](const Numbers& x) { return std::sin(x[0] * kRadians); }},
    {"cos", 1, [](const Numbers& x) { return std::cos(x[0] * kRadians); }},
    {"atan", 2, [](const Numbers& x) { return std::atan2(x[0], x[1]) / kRadians; }},
    {"abs", 1, [](const Numbers& x) { return std::abs(x[0]); }},
    {"sign", 1, [](const Numbers& x) { return x[0] < 0 ? -1.0 : 1.0; }},
    {"floor", 1, [](const Numbers& x) { return std::floor(x[0]); }},
    {"sqrt", 1, [](const Numbers& x) { return std::sqrt(x[0]); }},
    {"min", 2, [](const Numbers& x) { return std::min(x[0], x[1]); }},
    {"max", 2, [](const Numbers& x) { return std::max(x[0], x[1]); }},
    {"noise", 1,
     [](const Numbers& x) { return double(engine::Dice(std::bit_cast<std::uint64_t>(x[0])).Range(-1.f, 1.f)); }},
};

engine::Color AsColor(const Data& data) {
    engine::Color color;
    engine::Codec<engine::Color>::Read(color, data, {});
    return color;
}

/// Numbers and colours mix; of anything else the nearer is taken.
Data Blend(const Data& from, const Data& to, double share) {
    // The first value decides how the two are blended.
    if (engine::ParseNumber<double>(from.AsText())) return std::lerp(from.AsDouble(), to.AsDouble(), share);
    if (!from.AsText().starts_with('#')) return share < 0.5 ? from : to;
    const engine::Color color = engine::Lerp(AsColor(from), AsColor(to), float(share));
    std::string hex = "#";
    // Two digits for each part, alpha included: 0.5 becomes 127.5, rounded to 128 and written
    // "80".
    for (const float part : {color.r, color.g, color.b, color.a}) hex += fmt::format("{:02X}", std::lround(part * 255));
    return hex;
}

/// What lies that share of the way through a list. A single value is the same all the way.
Data Along(const Data& stops, double share) {
    if (!stops.IsList()) return stops;
    if (stops.Items().size() < 2) stops.Fail("a list to blend needs two values or more");
    const std::size_t last = stops.Items().size() - 1;
    const double place = std::clamp(share, 0.0, 1.0) * double(last);
    // With the stops 0, 10 and 40, a share of 0.75 gives place 1.5, so 10 and 40 are blended
    // halfway to 25. At a share of 1 the place is 2, and holding `before` at 1 keeps the stop
    // after it inside the list.
    const std::size_t before = std::min(std::size_t(place), last - 1);
    return Blend(stops.Items()[before], stops.Items()[before + 1], place - double(before));
}

/// Walks through one text, and works out each `$` in it.
class Reader {
public:
    Reader(std::string_view text, engine::Source source, const Variables& variables)
        : _rest(text), _source(source), _variables(variables) {}

    Data Value() {
        // Only if all that follows the `$` is a variable's name is its value handed on whole, with
        // its kind and the place it was written at. Anything else, such as `$name[0.5]`, ends up
        // as text.
        if (const auto whole = _rest.starts_with('$') ? _variables.find(_rest.substr(1)) : _variables.end();
            whole != _variables.end())
            return whole->second;
        Data text = Text();
        text.source = _source;
        return text;
    }

    std::string Text() {
        std::string text;
        // In "a$(1+2)b" this adds "a", AfterDollar takes "(1+2)" and gives "3", and "b" is added
        // after the loop.
        for (std::size_t dollar; (dollar = _rest.find('$')) != std::string_view::npos;) {
            text += _rest.substr(0, dollar);
            _rest.remove_prefix(dollar + 1);
            text += AfterDollar();
        }
        return text += _rest;
    }

private:
    std::string AfterDollar() {
        // `$$` stands for a plain `$`. Take would pass over blanks, so the first check makes sure
        // that the second `$` follows at once.
        if (_rest.starts_with('$') && Take('$')) return "$";
        if (!_rest.starts_with('(')) return Lookup(Name()).AsText();
        // A lone name in brackets gives the variable's text untouched, so it need not be a number.
        // This is how a name is set off from letters after it: `$(size)px`, where `$sizepx` would
        // look for "sizepx". Without a closing bracket the search takes the rest of the text,
        // hence the second check.
        if (const auto alone = _variables.find(_rest.substr(1, _rest.find(')') - 1));
            alone != _variables.end() && _rest.find(')') != std::string_view::npos) {
            _rest.remove_prefix(alone->first.size() + 2);
            return alone->second.AsText();
        }
        // Factor takes the opening bracket and all up to the one that closes it.
        const double number = Factor();
        // Catches a division by zero or the root of a negative number, which raise no error
        // themselves.
        if (!std::isfinite(number)) _source.Fail("the expression has no finite value");
        // Nine digits hide the rounding of doubles: 0.1 + 0.2 is written as "0.3".
        return fmt::format("{:.9g}", number + 0.0); // no "-0"
    }

    // Works from left to right, so 7 - 2 - 1 is 4.
    double Sum() {
        for (double sum = Product();;) {
            if (Take('+'))
                sum += Product();
            else if (Take('-'))
                sum -= Product();
            else
                return sum;
        }
    }

    double Product() {
        for (double product = Factor();;) {
            if (Take('*'))
                product *= Factor();
            else if (Take('/'))
                product /= Factor();
            else if (Take('%'))
                product = std::fmod(product, Factor());
            else
                return product;
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        // Plain brackets are read like the arguments of a function that takes one.
        if (Take('(')) return Arguments(1).front();
        if (!_rest.empty() && std::isdigit(std::uint8_t(_rest.front()))) return Number();
        const std::string_view name = Name();
        // Without a bracket after it, the name is a variable, even if a function is called the
        // same.
        if (!Take('(')) return Lookup(name).AsDouble();
        for (const Function& function : kFunctions)
            if (function.name == name) return function.apply(Arguments(function.arity));
        _source.Fail(fmt::format("unknown function \"{}\"", name));
    }

    Numbers Arguments(std::size_t count) {
        Numbers numbers{Sum()};
        while (Take(',')) numbers.push_back(Sum());
        if (!Take(')')) _source.Fail("a \")\" is missing (inside [ ] or { }, an expression with a comma needs quotes)");
        if (numbers.size() != count) _source.Fail(fmt::format("expected {} value(s) in the brackets", count));
        return numbers;
    }

    // Factor has seen a digit in front, so at least one character is consumed.
    double Number() {
        double number = 0;
        _rest = {std::from_chars(_rest.begin(), _rest.end(), number).ptr, _rest.end()};
        return number;
    }

    std::string_view Name() {
        // The unsigned type matters, as `isalnum` is undefined for negative characters.
        const auto isLetter = [](std::uint8_t c) { return std::isalnum(c) || c == '_'; };
        const std::string_view name(_rest.begin(), std::find_if_not(_rest.begin(), _rest.end(), isLetter));
        if (name.empty()) _source.Fail(fmt::format("expected a name or a number before \"{}\"", _rest));
        _rest.remove_prefix(name.size());
        return name;
    }

    /// A variable, or with `[share]` after its name a place along it.
    Data Lookup(std::string_view name) {
        // In running text a blank ends the name. Calling Take at once would swallow that blank
        // even where no bracket follows.
        if (!_rest.starts_with('[') || !Take('[')) return Variable(name);
        const double share = Sum();
        if (!Take(']')) _source.Fail("a \"]\" is missing");
        // Must come before Along, where clamping would not stop a NaN from being turned into an
        // index.
        if (!std::isfinite(share)) _source.Fail("the expression has no finite value");
        return Along(Variable(name), share);
    }

    const Data& Variable(std::string_view name) const {
        const auto found = _variables.find(name);
        if (found == _variables.end()) _source.Fail(fmt::format("unknown variable \"{}\"", name));
        return found->second;
    }

    /// Passes over blanks, and over the symbol if it comes next.
    bool Take(char symbol) {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
        // The blanks stay consumed even if the symbol is not there.
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    std::string_view _rest;
    engine::Source _source;
    const Variables& _variables;
};

} // namespace

Data Substitute(const Data& data, const Variables& variables) {
    // A scalar may turn into a list or a map here, while keys below go through Text, as they have
    // to stay text.
    if (data.IsScalar()) return Reader(data.AsText(), data.source, variables).Value();
    Data result(data.GetKind());
    result.source = data.source;
    if (data.IsList())
        for (const Data& item : data.Items()) result.Add(Substitute(item, variables));
    else
        for (const auto& [key, value] : data.Entries())
            result.Append(Reader(key, value.source, variables).Text(), Substitute(value, variables));
    return result;
}

} // namespace packer
