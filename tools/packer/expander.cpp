/*
 * Expands written objects by recursion: Children names the objects and passes them to Body, Body
 * fills in the values, and for a "template" key Nested finds the document and sends it through
 * Template back to Body. What comes back is the base on which Override lays the object's own keys.
 * Variables travel down by copy, so a "let" reaches the object and what is below it but not its
 * siblings. A template starts afresh and sees nothing of its surroundings except what "with" hands
 * it.
 */
#include "packer/expander.h"

#include <algorithm>

#include <fmt/core.h>

namespace packer {

using engine::Data;

namespace {

// Keys that steer the expansion and are left out of the result. "remove" is not among them,
// because Override still has to find it.
constexpr std::string_view kDirections[] = {"template", "with", "let", "repeat", "each"};

Data EmptyMapAt(const Data& place) {
    Data map = Data::Map();
    map.source = place.source;
    return map;
}

/// In order, so that each may use those before it.
void Define(const Data& definitions, Variables& variables) {
    // The right side is worked out first, so `x: $(x + 1)` builds on an outer `x` before hiding
    // it.
    for (const auto& [name, value] : definitions.Entries()) variables[name] = Substitute(value, variables);
}

bool Repeats(const Data& body) { return body.Find("repeat") || body.Find("each"); }

/// Fills in the key under which `value` stands.
std::string Key(Data key, const Data& value, const Variables& variables) {
    // The key has no place of its own here, so a mistake in it is reported where its value stands.
    key.source = value.source;
    return Substitute(key, variables).AsText();
}

/// The variables of each copy that `repeat` or `each` asks for.
std::vector<Variables> Copies(const Data& body, const Variables& outer) {
    const Data* repeat = body.Find("repeat");
    if (repeat && body.Find("each")) repeat->Fail("either \"repeat\" or \"each\", not both");
    const Data rows = repeat ? Data() : Substitute(body["each"], outer);
    // A count of zero or less, like an empty list, gives no copies and so no objects.
    const int count = repeat ? Substitute(*repeat, outer).AsInt() : int(rows.Items().size());

    std::vector<Variables> copies;
    for (int i = 0; i < count; ++i) {
        Variables& own = copies.emplace_back(outer);
        own["i"] = i;
        own["n"] = count;
        // Runs from 0 to 1 over the copies: five of them get 0, 0.25, 0.5, 0.75 and 1. A lone copy
        // gets the middle, which also avoids dividing by zero.
        own["t"] = count > 1 ? double(i) / (count - 1) : 0.5;
        own["i"].source = own["n"].source = own["t"].source = body.source;
        if (repeat) continue;
        // A row that is a map also offers its fields as variables. Define gets a copy of it, since
        // a field called "item" would overwrite the very map being walked.
        const Data& row = own["item"] = rows.Items()[std::size_t(i)];
        if (row.IsMap()) Define(Data(row), own);
    }
    return copies;
}

// Follows "arm/hand" through the children of the children. `asked` is the change that named the
// path, and takes the blame if a step is not found.
Data& Descendant(Data& body, std::string_view path, const Data& asked) {
    Data* at = &body;
    for (const std::string_view name : engine::Split(path, '/')) {
        Data* children = at->Find("children");
        at = children ? children->Find(name) : nullptr;
        if (!at) asked.Fail(fmt::format("the template has no \"{}\"", path));
    }
    return *at;
}

// A name is tried as a key of the object first, and as a child only if there is no such key.
void Remove(Data& body, const Data& names) {
    for (const Data& name : names.Items()) {
        Data* children = body.Find("children");
        if (!body.Remove(name.AsText()) && !(children && children->Remove(name.AsText())))
            name.Fail(fmt::format("there is no \"{}\" to remove", name.AsText()));
    }
}

void Override(Data& body, const Data& changes);

void OverrideChildren(Data& body, const Data& changes) {
    if (!body.Find("children")) body.Set("children", EmptyMapAt(changes));
    for (const auto& [name, change] : changes.Entries()) {
        // A name with a slash always means something that exists already, so a wrong path fails
        // instead of adding an object by that name.
        if (name.find('/') != std::string::npos || body["children"].Find(name))
            Override(Descendant(body, name, change), change);
        else
            body.Find("children")->Append(name, change);
    }
}

/// Children are matched by name and components field by field; all else is replaced.
void Override(Data& body, const Data& changes) {
    // Removal comes first, so one change can remove a component and give it anew without the old
    // fields mixing in.
    if (const Data* names = changes.Find("remove")) Remove(body, *names);
    for (const auto& [key, change] : changes.Entries()) {
        // With {size: 1, tint: red} present, a change of {size: 2} leaves {size: 2, tint: red}. A
        // null change to a map sets no fields and so keeps it as it is.
        Data* present = body.Find(key);
        if (key == "children")
            OverrideChildren(body, change);
        else if (present && present->IsMap() && (change.IsMap() || change.IsNull()))
            for (const auto& [field, value] : change.Entries()) present->Set(field, value);
        else if (key != "remove")
            body.Set(key, change);
    }
}

} // namespace

Data Expander::Template(const Data& document, const Data& given) {
    Data body = document;
    Variables variables;
    if (const Data* defaults = document.Find("params"))
        for (const auto& [name, value] : defaults->Entries())
            variables[name] = given.Find(name) ? given[name] : Substitute(value, variables);
    // Taken out of the copy, or Body would put it into the result like an ordinary key.
    body.Remove("params");
    // At this point the variables are exactly the declared parameters, so a misspelt one is caught
    // here.
    for (const auto& [name, value] : given.Entries())
        if (!variables.contains(name)) value.Fail(fmt::format("the template has no parameter \"{}\"", name));
    if (Repeats(body)) body.Fail("a template is one object; repeat it where it is nested");
    // Open templates are told apart by address, so `_findTemplate` must keep giving the same
    // pointer for the same path.
    _open.push_back(&document);
    Data expanded = Body(body, std::move(variables));
    _open.pop_back();
    return expanded;
}

Data Expander::Nested(const Data& path, const Data& given) {
    const Data* document = _findTemplate(path.AsText());
    if (!document) path.Fail(fmt::format("there is no template \"{}\"", path.AsText()));
    // Looks through the whole chain, so A in B in A is caught too. Using a template twice side by
    // side is fine, as it is closed in between.
    if (std::find(_open.begin(), _open.end(), document) != _open.end())
        path.Fail(fmt::format("\"{}\" is nested in itself", path.AsText()));
    return Template(*document, given);
}

Data Expander::Body(const Data& body, Variables variables) {
    if (const Data* definitions = body.Find("let")) Define(*definitions, variables);
    Data own = EmptyMapAt(body);
    for (const auto& [key, value] : body.Entries())
        if (std::find(std::begin(kDirections), std::end(kDirections), key) == std::end(kDirections))
            own.Append(Key(key, value, variables),
                       key == "children" ? Children(value, variables) : Substitute(value, variables));

    const Data* path = body.Find("template");
    const Data* given = body.Find("with");
    if (given && !path) given->Fail("\"with\" needs a \"template\"");
    if (!path) return own;
    // The path and the "with" values are filled in with this object's variables before the
    // template is entered.
    Data base = Nested(Substitute(*path, variables), given ? Substitute(*given, variables) : Data());
    Override(base, own);
    return base;
}

Data Expander::Children(const Data& children, const Variables& variables) {
    Data expanded = EmptyMapAt(children);
    const auto add = [&](const std::string& name, const Data& body, const Variables& own) {
        // The name is settled before Body reads the object's "let", so it can use outer variables
        // and those of the copy, but not its own definitions.
        const std::string key = Key(name, body, own);
        if (expanded.Find(key)) body.Fail(fmt::format("two objects are named \"{}\"", key));
        expanded.Append(key, Body(body, own));
    };
    for (const auto& [name, body] : children.Entries()) {
        if (!Repeats(body)) {
            add(name, body, variables);
            continue;
        }
        // "Leaf" repeated three times becomes Leaf0, Leaf1 and Leaf2. A name that already holds a
        // `$` is kept, and must itself tell the copies apart.
        const std::string pattern = name.find('$') == std::string::npos ? name + "$i" : name;
        for (const Variables& own : Copies(body, variables)) add(pattern, body, own);
    }
    return expanded;
}

} // namespace packer
