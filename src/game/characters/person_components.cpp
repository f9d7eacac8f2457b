/*
 * Fills in the parts of a client that its template leaves empty, then joins the skeleton to the
 * character's controller. Parts that are already set are never replaced.
 */
#include "game/characters/person_components.h"

#include "game/journey/client_choice.h"

namespace game {
namespace {

template <class T>
void FindOn(SceneObject& object, Ref<T>& part) {
    if (!part) part = object.GetComponent<T>();
}

template <class T>
void FindBelow(SceneObject& object, Ref<T>& part) {
    // Inactive children count too, so a part that is hidden at creation is still found.
    if (!part) part = object.GetComponentInChildren<T>(Inactive::Include);
}

} // namespace

void PersonComponentController::Describe(Fields& fields) {
    fields("_skeletonAnimator", _skeletonAnimator)("_buttonToShow", _buttonToShow)("_sortingGroup", _sortingGroup);
    fields("_aHaracterController", _aHaracterController);
    fields("_busiHandler", _busiHandler)("_glassesHandler", _glassesHandler)("_bantHandler", _bantHandler);
    fields("_shoes", _shoes)("_dress", _dress)("_trousers", _trousers);
}

void PersonComponentController::WhenCreated() {
    FindOn(*Self(), _skeletonAnimator);
    FindOn(*Self(), _sortingGroup);
    FindOn(*Self(), _aHaracterController);
    FindBelow(*Self(), _buttonToShow);
    FindBelow(*Self(), _busiHandler);
    FindBelow(*Self(), _glassesHandler);
    FindBelow(*Self(), _bantHandler);
}

// Waits for the start because WhenCreated may first have to find both parts. The controller must
// exist by then.
void PersonComponentController::WhenStarted() { _aHaracterController->animator = _skeletonAnimator; }

} // namespace game
