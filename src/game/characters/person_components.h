#pragma once

#include "game/characters/accessory_holders.h"
#include "game/characters/character.h"

namespace game {

class ChooseClientButton;

/// The one place to ask for a client's parts. What its template leaves empty it finds when it is created.
class PersonComponentController : public Component {
public:
    Ref<Skeleton> GetSkeleton() const { return _skeletonAnimator; }
    /// Where it is tapped in the waiting room.
    Ref<ChooseClientButton> GetChooseButton() const { return _buttonToShow; }
    Ref<SortingGroup> GetSortingGroup() const { return _sortingGroup; }
    Ref<AHaracterController> GetAController() const { return _aHaracterController; }
    Ref<BusiHandler> GetBusi() const { return _busiHandler; }
    Ref<GlassesHandler> GetGlasses() const { return _glassesHandler; }
    Ref<BanrHandler> GetBant() const { return _bantHandler; }
    /// Where the clothes sit.
    Ref<SceneObject> GetShoes() const { return _shoes; }
    Ref<SceneObject> GetTrousers() const { return _trousers; }
    Ref<SceneObject> GetDress() const { return _dress; }

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenStarted() override;

private:
    Ref<Skeleton> _skeletonAnimator;
    Ref<ChooseClientButton> _buttonToShow;
    Ref<SortingGroup> _sortingGroup;
    Ref<AHaracterController> _aHaracterController;
    Ref<BusiHandler> _busiHandler;
    Ref<GlassesHandler> _glassesHandler;
    Ref<BanrHandler> _bantHandler;
    Ref<SceneObject> _shoes, _dress, _trousers;
};

} // namespace game
