#include "game/characters/client_placement.h"

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "game/common/main_game_controller.h"

namespace game {
namespace {

constexpr Vec3 kSeat{0, -6, 0};

} // namespace

void RandomCharacterSelectionInSalon::SetClient() {
    const MainGameController& state = *MainGameController::Instance();
    pathClients = fmt::format("{}/{}", kFolder, EnumName(state.currentClient));
    const Ref<SceneObject> original = Resources::Load<SceneObject>(pathClients);
    if (!original) return;
    client = Instantiate(original, state.clientPos, RotationZ(0))->GetComponent<PersonComponentController>();
    client->Self()->SetPosition(kSeat);
}

void RandomCharacterSelectionInSalon::Describe(Fields& fields) { fields("pathClients", pathClients); }

void RandomCharacterSelectionInSalon::WhenCreated() {
    if (!TakeSlot()) DestroyImmediate(this);
}

void RandomCharacterSelectionInSalon::WhenDisabled() { Resources::ReleaseUnused(); }

} // namespace game
