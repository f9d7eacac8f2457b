/*
 * Parses an SVG text and turns attributes into numbers, areas and transforms. Numbers does the
 * reading and checking for Area and Inherited, while Placement multiplies the transforms from the
 * root down to an element. Errors carry a line that is counted in the text from the element's
 * offset, which is why the document keeps a reference to that text.
 */
#include "packer/art/svg_document.h"

#include <fmt/core.h>

using namespace engine;

namespace packer {
namespace {

/// Nothing when anything but numbers, commas and spaces is there.
std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    // A plus sign is skipped because from_chars does not take one. No separator is needed where a
    // sign starts the next number: "1-2" gives 1 and -2. Empty text gives an empty list, not a
    // failure.
    for (std::size_t at = 0; (at = text.find_first_not_of(" ,+\t\r\n", at)) != std::string_view::npos;) {
        const auto [end, error] = std::from_chars(&text[at], text.data() + text.size(), numbers.emplace_back());
        // from_chars also reads "inf" and "nan", which would spoil any later arithmetic. In "5px"
        // the 5 is read and the next round fails at the "p".
        if (error != std::errc() || !std::isfinite(numbers.back())) return std::nullopt;
        at = std::size_t(end - text.data());
    }
    return numbers;
}

std::optional<Affine> TransformStep(std::string_view name, const std::vector<float>& n) {
    const auto is = [&](std::string_view known, std::size_t count) { return name == known && n.size() == count; };
    if (is("translate", 1)) return Affine::From({n[0], 0});
    if (is("translate", 2)) return Affine::From({n[0], n[1]});
    // With one number, front and back are the same, so both axes scale alike.
    if (is("scale", 1) || is("scale", 2)) return Affine::From({}, 0, {n.front(), n.back()});
    if (is("rotate", 1)) return Affine::From({}, n[0]);
    // The rightmost step applies first: the centre goes to the origin, the turn happens there, and
    // the centre goes back to where it was.
    if (is("rotate", 3)) return Affine::From({n[1], n[2]}, n[0]) * Affine::From({-n[1], -n[2]});
    if (is("skewX", 1)) return Affine{.y = {std::tan(n[0] * kRadiansPerDegree), 1}};
    if (is("skewY", 1)) return Affine{.x = {1, std::tan(n[0] * kRadiansPerDegree)}};
    if (is("matrix", 6)) return Affine{{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}};
    return std::nullopt;
}

void Gather(pugi::xml_node element, std::vector<pugi::xml_node>& elements) {
    elements.push_back(element);
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element) Gather(child, elements);
}

} // namespace

SvgDocument::SvgDocument(const SvgText& svg) : _svg(svg) {
    const pugi::xml_parse_result parsed = _document.load_buffer(svg.text.data(), svg.text.size());
    if (!parsed) SourceAt(parsed.offset).Fail(ToLower(parsed.description()));
    if (!IsNamed(Root(), "svg")) SourceOf(Root()).Fail("expected <svg>");
}

Source SvgDocument::SourceAt(std::ptrdiff_t offset) const {
    const auto end = _svg.text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(_svg.text));
    return {_svg.file.file, 1 + int(std::count(_svg.text.begin(), end, '\n'))};
}

std::optional<std::vector<float>> SvgDocument::Numbers(pugi::xml_node element, const char* attribute,
                                                       std::size_t count) const {
    const pugi::xml_attribute given = element.attribute(attribute);
    if (!given) return std::nullopt;
    auto numbers = ParseNumbers(given.value());
    // A caller gets exactly `count` numbers or nothing, so it may index them without checking the
    // size.
    if (!numbers || numbers->size() != count)
        SourceOf(element).Fail(fmt::format("{} takes {} number(s), not \"{}\"", attribute, count, given.value()));
    return numbers;
}

std::optional<Rect> SvgDocument::Area(pugi::xml_node element, const char* attribute) const {
    const auto n = Numbers(element, attribute, 4);
    if (!n) return std::nullopt;
    const Rect area = Rect::FromSize({(*n)[0], (*n)[1]}, {(*n)[2], (*n)[3]});
    if (area.IsEmpty()) SourceOf(element).Fail(fmt::format("{} has no area", attribute));
    return area;
}

float SvgDocument::Inherited(pugi::xml_node element, const char* attribute, float otherwise) const {
    if (!element) return otherwise;
    const auto number = Numbers(element, attribute, 1);
    // The search goes up until there is no parent left. A malformed value on the way fails and is
    // not passed over.
    if (!number) return Inherited(element.parent(), attribute, otherwise);
    if (number->front() <= 0) SourceOf(element).Fail(fmt::format("{} must be above 0", attribute));
    return number->front();
}

Affine SvgDocument::Placement(pugi::xml_node element) const {
    // The element's own transform applies before its parent's: translate(5) within scale(2) moves
    // the element by 10.
    return element ? Placement(element.parent()) * OwnTransform(element) : Affine();
}

Affine SvgDocument::OwnTransform(pugi::xml_node element) const {
    Affine transform;
    // "translate(1,2) scale(3)" splits into "translate(1,2" and " scale(3", so each step lacks its
    // closing bracket and the message puts it back.
    for (std::string_view step : Split(element.attribute("transform").value(), ')')) {
        step.remove_prefix(std::min(step.find_first_not_of(" ,\t\r\n"), step.size()));
        if (step.empty()) continue;
        const std::size_t bracket = step.find('(');
        // Without a bracket the position wraps round to 0 and the whole step is read as numbers;
        // no known name matches then, so it fails either way.
        const auto numbers = ParseNumbers(step.substr(bracket + 1));
        const auto next = numbers ? TransformStep(Trim(step.substr(0, bracket)), *numbers) : std::nullopt;
        if (!next) SourceOf(element).Fail(fmt::format("\"{})\" is no transform", step));
        transform = transform * *next;
    }
    if (!IsNamed(element, "use")) return transform;
    // A use element shifts its content by x and y within its own transform; a missing one counts
    // as 0.
    return transform * Affine::From({element.attribute("x").as_float(), element.attribute("y").as_float()});
}

std::vector<pugi::xml_node> ElementsOf(pugi::xml_node root) {
    std::vector<pugi::xml_node> elements;
    Gather(root, elements);
    return elements;
}

bool IsNamed(pugi::xml_node element, std::string_view name) { return element.name() == name; }

} // namespace packer
