#pragma once

#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace game {

using namespace engine;

/// The visit to the aunt cat, told with the host's skeleton: on the first visit of a run he learns that she is ill and
/// the opening story follows; on later ones she hands him the salon's key and the reception follows.
class AuntCatSceneController : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenStarted() override;

private:
    void FirstVisit();
    void LaterVisit();
    void TakeKey();
    void FirstLineSaid();
    void ThanksSaid();

    Ref<SceneObject> _hippa;
    /// The key in the host's hand, and the one that the aunt holds until then. Either may be missing.
    Ref<SceneObject> lumpo_key, cat_key;
    Ref<Skeleton> _hippaSkeleton;
};

/// The same visit, told more simply by the host's own looping clips and the game's own player.
class CatAuntScene : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenStarted() override;

private:
    void TakeKeys();
    void SayThanks();

    Ref<Skeleton> hippoAnimation;
};

/// Hears the clip events of the host's skeleton on its object: the key appears in his hand, and he marvels and giggles.
class LumpoAuntCatController : public Component {
public:
    void ShowKey();
    void SayOoohhh();
    void SayXixixi();

    void Describe(Fields& fields) override;
    void WhenStarted() override;
    void LateUpdate() override;

private:
    void Hear(std::string_view event);

    Ref<SpriteRenderer> key;
    Ref<Skeleton> _skeleton;
    /// The clip that it listens to.
    Ref<TrackEntry> _heard;
};

} // namespace game
