#pragma once

#include "game/characters/character.h"
#include "game/characters/client_placement.h"

namespace game {

/// Brings a client with hair to its own place, for a visit in a scene that is not the salon.
class SampleVisit final : public Component {
public:
    void WhenCreated() override {
        RandomCharacterSelectionInSalon::Instance()->SetClient();
        const Ref<AHaracterController> client = RandomCharacterSelectionInSalon::client->GetAController();
        client->Self()->SetPosition(Self()->Position());
        client->LoadHairs();
        client->SetHairStyle(0);
    }
};

} // namespace game
