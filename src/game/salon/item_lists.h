/*
 * Holds the item buttons of six panels in shared vectors, together with the item being dragged. A
 * panel hands over its own vector through a `Set` method; from then on both sides see the same
 * items, until the matching `Clear` method empties them for both.
 */
#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace game {

using namespace engine;

/// What a visit knows of the item buttons on the six panels.
class ItemLists {
public:
    using Items = std::vector<Ref<SceneObject>>;
    /// Shared with the panel, which may go first.
    using List = std::shared_ptr<Items>;

    // Starts as empty vectors and not as null, so clearing works even before a panel has handed
    // anything over.
    List buttonsBusiCravats = NewList(), buttonsBantsHats = NewList(), buttonsGlasses = NewList();
    List buttonsShoose = NewList(), buttonsDress = NewList(), buttonsTrouses = NewList();
    /// The item that is being dragged.
    Ref<SceneObject> startButton;

    static List NewList() { return std::make_shared<Items>(); }

    void SetCurrentButtonsBusiCravats(const List& childs) { Replace(buttonsBusiCravats, childs); }
    void SetCurrentButtonsBantsHats(const List& childs) { Replace(buttonsBantsHats, childs); }
    void SetCurrentButtonsGlasses(const List& childs) { Replace(buttonsGlasses, childs); }
    void SetCurrentButtonsShoose(const List& childs) { Replace(buttonsShoose, childs); }
    void SetCurrentButtonsDress(const List& childs) { Replace(buttonsDress, childs); }
    void SetCurrentButtonsTrouses(const List& childs) { Replace(buttonsTrouses, childs); }

    void ClearCurrentButtonsBusiCravats() { Clear(buttonsBusiCravats); }
    void ClearCurrentButtonsBantsHats() { Clear(buttonsBantsHats); }
    void ClearCurrentButtonsGlasses() { Clear(buttonsGlasses); }
    void ClearCurrentButtonsShoose() { Clear(buttonsShoose); }
    void ClearCurrentButtonsDress() { Clear(buttonsDress); }
    void ClearCurrentButtonsTrouses() { Clear(buttonsTrouses); }

private:
    // Empties the old vector before letting go of it, so another holder sees no stale items.
    // `childs` must not be the vector already held, which would be emptied too.
    static void Replace(List& held, const List& childs) {
        held->clear();
        held = childs;
    }
    // Keeps the vector and drops only its contents. The dragged item is forgotten as well,
    // whichever panel it came from.
    void Clear(const List& held) {
        startButton = nullptr;
        held->clear();
    }
};

} // namespace game
