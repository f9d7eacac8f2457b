/*
 * Cuts an art file into drawings: one for each element below the root that bears a data-pivot, or
 * one for the whole file when there is none. Building a Sheet puts a prefix on the ids of shapes,
 * gathers the ids and styles of all documents into shared tables, and then checks that each
 * reference has a target. After that, each cut reads the sprite's measures in the file's
 * coordinates and writes an SVG fragment with the sprite, the look of its ancestors and the
 * definitions it needs.
 */
#include "packer/art/sheet.h"

#include <deque>
#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>

using namespace engine;
using Element = pugi::xml_node;

namespace packer {
namespace {

constexpr float kDefaultUnit = 100;
/// Keeps the ids of shapes apart from those of paints, so that a sprite "cat" may be painted with the gradient "cat".
constexpr std::string_view kShapePrefix = "shape-";

// These are named with url(#id), and such names are left as they stand, so their ids must stay
// too.
bool IsPaint(Element element) {
    return IsNamed(element, "linearGradient") || IsNamed(element, "radialGradient") || IsNamed(element, "pattern") ||
           IsNamed(element, "clipPath") || IsNamed(element, "mask") || IsNamed(element, "marker") ||
           IsNamed(element, "filter");
}

bool IsGloss(Element element) {
    const std::vector<std::string_view> classes = Split(element.attribute("class").value(), ' ');
    return std::find(classes.begin(), classes.end(), "gloss") != classes.end();
}

bool IsLink(pugi::xml_attribute attribute) { return std::string_view(attribute.name()).ends_with("href"); }

/// The id under which the element is known, once shapes have their prefix.
std::string Key(Element element, std::string_view id) {
    return std::string(IsPaint(element) ? "" : kShapePrefix) + std::string(id);
}

// A link is taken to point at the same kind of element as bears it: href="#cat" becomes
// "#shape-cat" on a use element, but stays "#cat" on a gradient, which inherits from another
// gradient.
void SeparateIds(Element element) {
    if (pugi::xml_attribute id = element.attribute("id")) id = Key(element, id.value()).c_str();
    for (pugi::xml_attribute link : element.attributes())
        if (IsLink(link) && link.value()[0] == '#') link = ("#" + Key(element, link.value() + 1)).c_str();
}

std::string_view WithoutPrefix(std::string_view id) {
    return id.starts_with(kShapePrefix) ? id.substr(kShapePrefix.size()) : id;
}

void AddUrls(std::string_view text, std::vector<std::string>& ids) {
    constexpr std::string_view kOpening = "url(#";
    // In "url(#a)" the id starts at 5 and ends before the bracket at 6. Without a closing bracket
    // the count is huge, and substr stops at the end of the text.
    for (std::size_t at = 0; (at = text.find(kOpening, at)) != std::string_view::npos;) {
        at += kOpening.size();
        ids.emplace_back(text.substr(at, text.find(')', at) - at));
    }
}

std::vector<std::string> IdsNamedBy(Element element) {
    std::vector<std::string> ids;
    AddUrls(element.text().get(), ids);
    for (const pugi::xml_attribute attribute : element.attributes()) {
        AddUrls(attribute.value(), ids);
        if (IsLink(attribute) && attribute.value()[0] == '#') ids.emplace_back(attribute.value() + 1);
    }
    return ids;
}

/// What places a root on its page is left out: each sprite gets a page of its own.
void CopyLook(Element from, Element to) {
    for (const pugi::xml_attribute attribute : from.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "width" || name == "height" || name == "viewBox" || name == "xmlns" || name == "xmlns:xlink")
            continue;
        // Removing first lets the later of two calls win, as the file's root does over the
        // palette's, and keeps an attribute from appearing twice, which is not well-formed XML.
        to.remove_attribute(attribute.name());
        to.append_copy(attribute);
    }
}

/// An art file together with those it draws on. Each sprite is cut out with only what it refers to, so that its
/// rendering takes no longer on a large sheet.
class Sheet {
public:
    Sheet(const SvgText& svg, const SvgText& palette, const std::vector<SvgText>& used)
        : _file(svg), _palette(palette) {
        // The order decides what an id stands for, since a later document replaces the entries of
        // an earlier one. References are checked after all are indexed, because a document may
        // name an id that a later one defines.
        Index(_palette);
        for (const SvgText& each : used) Index(_used.emplace_back(each));
        Index(_file);
        CheckReferences(_palette);
        for (const SvgDocument& each : _used) CheckReferences(each);
        CheckReferences(_file);
    }

    std::vector<Drawing> Drawings() const {
        std::vector<Drawing> drawings;
        for (const Element element : ElementsOf(_file.Root()))
            if (element != _file.Root() && element.attribute("data-pivot")) drawings.push_back(Cut(element));
        if (drawings.empty()) drawings.push_back(Cut(_file.Root()));
        return drawings;
    }

private:
    /// The file's own definitions replace those of the others.
    void Index(const SvgDocument& document) {
        // Starts empty for each document: an id may occur once in a file, yet be defined anew by a
        // later file.
        std::set<std::string> seen;
        for (const Element element : ElementsOf(document.Root())) {
            SeparateIds(element);
            if (IsNamed(element, "style")) _styles.push_back(element);
            const std::string id = element.attribute("id").value();
            if (id.empty()) continue;
            if (!seen.insert(id).second)
                document.SourceOf(element).Fail(fmt::format("there already is an id \"{}\"", WithoutPrefix(id)));
            _byId[id] = element;
        }
    }

    // Lets AddDefinitions look ids up with at(), as whatever it copies comes from a document
    // checked here.
    void CheckReferences(const SvgDocument& document) const {
        for (const Element element : ElementsOf(document.Root()))
            for (const std::string& id : IdsNamedBy(element))
                if (!_byId.contains(id))
                    document.SourceOf(element).Fail(fmt::format("there is no id \"{}\"", WithoutPrefix(id)));
    }

    Drawing Cut(Element sprite) const {
        Drawing drawing{.source = _file.SourceOf(sprite),
                        .unit = _file.Inherited(sprite, "data-unit", kDefaultUnit),
                        .density = _file.Inherited(sprite, "data-density", 1)};
        if (sprite != _file.Root()) {
            drawing.name = WithoutPrefix(sprite.attribute("id").value());
            if (drawing.name.empty()) drawing.source.Fail("an element with a data-pivot needs an id");
        }
        ReadMeasures(sprite, drawing);
        WriteBody(sprite, drawing);
        return drawing;
    }

    void ReadMeasures(Element sprite, Drawing& drawing) const {
        const Affine placement = _file.Placement(sprite);
        if (std::string_view(sprite.attribute("data-pivot").as_string("center")) != "center") {
            const std::vector<float> point = _file.Numbers(sprite, "data-pivot", 2).value();
            drawing.pivot = placement * Vec2(point[0], point[1]);
        }
        if (const auto frame = _file.Area(sprite, "data-frame"))
            drawing.frame = placement * *frame;
        else if (sprite == _file.Root())
            drawing.frame = Page();
        if (const auto widths = _file.Numbers(sprite, "data-border", 4)) {
            // The lengths of the axes give the scale however the sprite is turned. Within scale(2)
            // and at 100 pixels to the unit the factor is 0.02, so a border of 25 becomes 0.5
            // world units.
            const Vec2 scale = Vec2(glm::length(placement.x), glm::length(placement.y)) / drawing.unit;
            const std::vector<float>& w = *widths;
            drawing.border = {w[0] * scale.x, w[1] * scale.y, w[2] * scale.x, w[3] * scale.y};
        }
        drawing.tiles = sprite.attribute("data-tiles").as_bool();
    }

    // Without a viewBox, a width of 64 and a height of 32 give the area from (0, 0) to (64, 32).
    // With neither there is no frame, and the drawing is measured later.
    std::optional<Rect> Page() const {
        const Element root = _file.Root();
        const Rect sized{Vec2(0), {root.attribute("width").as_float(), root.attribute("height").as_float()}};
        const std::optional<Rect> viewBox = _file.Area(root, "viewBox");
        return viewBox || sized.IsEmpty() ? viewBox : sized;
    }

    void WriteBody(Element sprite, Drawing& drawing) const {
        pugi::xml_document body;
        Element top = body.append_child("g");
        CopyLook(_palette.Root(), top);
        CopyLook(_file.Root(), top);
        for (const Element style : _styles) top.append_copy(style);
        if (sprite == _file.Root())
            for (const Element child : sprite.children()) top.append_copy(child);
        else
            CopyAncestry(sprite.parent(), top).append_copy(sprite);
        // Comes before the search for gloss, so that gloss in a shape shown by a use element
        // counts as well.
        AddDefinitions(top);

        const std::vector<Element> elements = ElementsOf(top);
        drawing.hasGloss = std::any_of(elements.begin(), elements.end(), IsGloss);
        std::ostringstream text;
        body.print(text, "", pugi::format_raw);
        drawing.body = text.str();
    }

    /// Plain groups stand in for the ancestors, so that a sprite among the definitions is drawn too.
    Element CopyAncestry(Element element, Element top) const {
        // The root's look is on the top group already. Outer groups are copied first and the
        // innermost is returned, so the sprite keeps the transforms and styles it inherits.
        if (element == _file.Root()) return top;
        const Element copy = CopyAncestry(element.parent(), top).append_child("g");
        CopyLook(element, copy);
        return copy;
    }

    void AddDefinitions(Element top) const {
        // The list holds elements whose references are still to be followed, and each added
        // definition puts its own elements on it. A shape filled with a gradient that links to a
        // second one thus brings in both. The set of added ids prevents repeats and ends the loop
        // when definitions refer to each other.
        std::vector<Element> unread = ElementsOf(top);
        Element definitions = top.prepend_child("defs");
        std::set<std::string> added;
        while (!unread.empty()) {
            const Element element = unread.back();
            unread.pop_back();
            for (const std::string& id : IdsNamedBy(element))
                if (added.insert(id).second)
                    for (const Element part : ElementsOf(definitions.append_copy(_byId.at(id)))) unread.push_back(part);
        }
    }

    SvgDocument _file, _palette;
    // A deque does not move its elements as it grows at the end, so the nodes kept below stay
    // valid.
    std::deque<SvgDocument> _used;
    std::vector<Element> _styles;
    std::map<std::string, Element> _byId;
};

} // namespace

std::vector<Drawing> ReadSheet(const SvgText& svg, const SvgText& palette, const std::vector<SvgText>& used) {
    return Sheet(svg, palette, used).Drawings();
}

} // namespace packer
