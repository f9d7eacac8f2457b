/*
 * Files each newly registered type under a module name and looks types up by module and short
 * name. Register fills one lasting map, which the lookups read, so a module must be registered
 * before its types can be found.
 */
#include "framework/core/used_assemblies.h"

#include <algorithm>
#include <map>

#include "engine/core/lasting.h"

namespace MOX {
namespace {

struct Modules : std::map<std::string, std::vector<const TypeInfo*>, std::less<>> {};

} // namespace

void UsedAssemblies::Register(std::string_view assembly_name, void (*registerTypes)()) {
    // This has to be a copy taken before registerTypes, since the new types are found by comparing
    // the two lists.
    const std::vector<const TypeInfo*> before = Types::All();
    registerTypes();
    for (const TypeInfo* type : Types::All())
        if (std::ranges::find(before, type) == before.end())
            Lasting<Modules>()[std::string(assembly_name)].push_back(type);
}

std::vector<const TypeInfo*> UsedAssemblies::TryGetTypes(std::string_view assembly_name) {
    const auto found = Lasting<Modules>().find(assembly_name);
    return found == Lasting<Modules>().end() ? std::vector<const TypeInfo*>() : found->second;
}

const TypeInfo* UsedAssemblies::TryGetType(std::string_view assembly_name, std::string_view type_name) {
    // "Menu.Panel" becomes "Panel"; without a separator, npos + 1 wraps to 0 and the whole name
    // stays.
    const std::string_view name = type_name.substr(type_name.find_last_of(".:") + 1);
    for (const TypeInfo* type : TryGetTypes(assembly_name))
        if (type->name == name) return type;
    return nullptr;
}

} // namespace MOX
