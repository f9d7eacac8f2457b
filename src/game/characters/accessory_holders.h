#pragma once

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "game/characters/character.h"

namespace game {

using namespace engine;

/// A place on a client whose children are the things that can be worn there, each named like its picture.
class DressAndAccsesoryHandler : public Component {
public:
    using Items = std::vector<Ref<SceneObject>>;

    /// Shows the item, and pops its holder.
    void ActiveAccsesory(const Ref<SceneObject>& item) const;
    /// Hides the first shown item that is not the one in the image.
    static void DeactiveAccesory(const Ref<Image>& image, const Items& list);

    void WhenCreated() override;

private:
    /// The subclass's list. One that content leaves empty takes all the children.
    virtual Items& List() = 0;

    static constexpr Vec3 _scaleSize{0.15f};
    Vec3 _startSize{1};
};

/// Bows for girls, hats for boys.
class BanrHandler final : public DressAndAccsesoryHandler {
public:
    Items bantsList;

    void Describe(Fields& fields) override { fields("bantsList", bantsList); }

private:
    Items& List() override { return bantsList; }
};

/// Beads for girls, ties for boys.
class BusiHandler final : public DressAndAccsesoryHandler {
public:
    Items busiList;

    void Describe(Fields& fields) override { fields("busiList", busiList); }

private:
    Items& List() override { return busiList; }
};

class GlassesHandler final : public DressAndAccsesoryHandler {
public:
    Items glassesList;

    void Describe(Fields& fields) override { fields("glassesList", glassesList); }

private:
    Items& List() override { return glassesList; }
};

/// On a hat: while it is worn, the client's hair is not drawn above its brim, as if the hat pressed it down; a lock
/// that lies beside the hat sticks out from under it, at most halfway up. Only what is drawn changes: the curls keep
/// their lengths and turns, and get all of it back when the hat comes off.
class HairUnderHat final : public Component {
public:
    /// The height of the brim in the hat's own units, a little above its lower edge, so that the hat hides the cut
    /// while the head tilts.
    float brim = 0;

    void Describe(Fields& fields) override { fields("brim", brim); }
    void LateUpdate() override;
    void WhenDisabled() override;

private:
    /// All that is drawn of the hairstyle that the client wears now, shown or not.
    std::vector<Ref<Drawable>> Hair() const;
};

} // namespace game
