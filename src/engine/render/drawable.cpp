/*
 * Keeps the shared lists that live drawables and sorting groups enter and leave, and describes the
 * two sorting fields.
 */
#include "engine/render/drawable.h"

#include "engine/core/lasting.h"
#include "engine/scene/fields.h"

namespace engine {

LiveList<Drawable>& Drawable::All() { return Lasting<LiveList<Drawable>>(); }

LiveList<SortingGroup>& SortingGroup::All() { return Lasting<LiveList<SortingGroup>>(); }

void Sorted::Describe(Fields& fields) { fields("sortingLayer", sortingLayer)("order", order); }

} // namespace engine
