/*
 * Keeps one ordered map from type name to `TypeInfo`, which `Add` fills and `Find` and `All` read.
 */
#include "engine/scene/types.h"

#include <map>

#include "engine/core/lasting.h"

namespace engine {
namespace {

struct Table : std::map<std::string_view, const TypeInfo*> {};

} // namespace

const TypeInfo* Types::Find(std::string_view name) {
    const auto found = Lasting<Table>().find(name);
    return found == Lasting<Table>().end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> Types::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Lasting<Table>()) all.push_back(type);
    return all;
}

void Types::Add(const TypeInfo& type) {
    // `emplace` leaves an existing entry alone and returns it, so registering the same `TypeInfo`
    // again passes, and only a different one under that name throws.
    if (Lasting<Table>().emplace(type.name, &type).first->second != &type)
        throw std::logic_error("Two types are registered as " + std::string(type.name));
}

} // namespace engine
