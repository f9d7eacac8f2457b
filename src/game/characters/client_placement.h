#pragma once

#include "game/characters/person_components.h"
#include "game/common/scene_singleton.h"

namespace game {

/// Puts the chosen client into the salon's chair.
class RandomCharacterSelectionInSalon : public SceneSingleton<RandomCharacterSelectionInSalon> {
public:
    /// Static, since the dressing scene asks for it when the salon, and `Instance` with it, has gone.
    static inline Ref<PersonComponentController> client;
    /// The folder; after a placement, the template's whole path.
    std::string pathClients{kFolder};

    /// Places nothing when the current client has no template.
    void SetClient();

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenDisabled() override;

private:
    static constexpr std::string_view kFolder = "Clients";
};

} // namespace game
