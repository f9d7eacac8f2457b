/*
 * Brings the client into a scene and starts its walk. RandChoise creates an arriving client from a
 * template and records its type in MainGameController as currentClient; the salon component builds
 * its resource path from that record and seats a fresh copy. The finished client isn't created
 * here but taken from finishedClient in the same controller, placed at one point and sent to
 * another. The record therefore has to be set before the salon asks for its client.
 */
#include "game/characters/client_placement.h"

#include <fmt/core.h>

#include "engine/animation/tweens.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "game/common/main_game_controller.h"

namespace game {
namespace {

constexpr Vec3 kSeat{0, -6, 0};
/// Where an arriving client comes in: the reception's door is on the right.
constexpr Vec3 kDoor{13.5f, -3.41f, 0};
/// The finished client faces the door as it leaves the desk.
constexpr Vec3 kLeavingTheDeskScale{-1.5f, 1.5f, 1};
/// The layer of a street's people, which the street's cameras show.
constexpr int kStreetLayer = 5;

} // namespace

std::string RandomCharacterSelectionInSalon::CurrentClientPath() {
    return fmt::format("{}/{}", kFolder, EnumName(MainGameController::Instance()->currentClient));
}

void RandomCharacterSelectionInSalon::SetClient() {
    pathClients = CurrentClientPath();
    // When no template loads, the former client stays, although pathClients already names the new
    // one.
    if (const Ref<PersonComponentController> made = MakeCurrentClient()) client = made;
}

Ref<PersonComponentController> RandomCharacterSelectionInSalon::MakeCurrentClient() {
    const MainGameController& state = *MainGameController::Instance();
    const Ref<SceneObject> original = Resources::Load<SceneObject>(CurrentClientPath());
    if (!original) return nullptr;
    const Ref<SceneObject> made = Instantiate(original, state.clientPos, RotationZ(0));
    made->SetPosition(kSeat);
    return made->GetComponent<PersonComponentController>();
}

void RandomCharacterSelectionInSalon::Describe(Fields& fields) { fields("pathClients", pathClients); }

// Removes only this component when the slot is refused and leaves its object in place, unlike
// RandomCharacterSelection below, which removes the whole object.
void RandomCharacterSelectionInSalon::WhenCreated() {
    if (!TakeSlot()) DestroyImmediate(this);
}

void RandomCharacterSelectionInSalon::WhenDisabled() { Resources::ReleaseUnused(); }

// The choice isn't random: the template whose name equals the stored setting wins, and the first
// in the list stands in when none matches.
void RandomCharacterSelection::RandChoise() {
    if (listPersons.empty()) return Log::Error("RandomCharacterSelection has no client templates");
    const std::string chosen = SettingsStore::GetText("CurrentClient");
    const auto named = std::find_if(listPersons.begin(), listPersons.end(),
                                    [&](const auto& each) { return each && each->Name() == chosen; });
    const Ref<PersonComponentController>& original = named != listPersons.end() ? *named : listPersons.front();
    createdPerson = Instantiate(original->Self(), kDoor, RotationZ(0));
    person = createdPerson->GetComponent<PersonComponentController>()->GetAController();
    // Set before the walk, because MoveToTable fires startGo at once and its listeners may read
    // currentClient.
    MainGameController::Instance()->currentClient = person->personType;
    person->MoveToTable();
}

void RandomCharacterSelection::InstantiateFinishedClientInSalon() {
    // Has to precede GoToPosOutSalon, whose new walk is itself a tween and would be killed too.
    Tweens::KillAll();
    coinsMovee->SetActive(true);
    client = MainGameController::Instance()->finishedClient;
    client->Self()->SetLocalScale(kLeavingTheDeskScale);
    // The points swap roles here: the client starts at endPos and walks to startPos.
    client->Self()->SetPosition(endPos->Position());
    person = client->GetAController();
    person->GoToPosOutSalon(startPos);
}

void RandomCharacterSelection::InstantiateFinishedClientOutSalon() {
    // Also sets `person`, so it must run before the walk is asked for.
    PlaceFinishedClient(_outInStreet2Scale);
    person->GetInCar(endPos);
}

void RandomCharacterSelection::InstantiateFinishedClientOutSalon2() {
    PlaceFinishedClient(_outInStreet2Scale);
    person->Self()->layer = kStreetLayer;
    // Passes through mediumPos, and on arrival the person takes its own street scale and fires
    // comeUpToPos.
    person->GoToPos(mediumPos, endPos, /*postEvent=*/true);
    client->Self()->SetLocalScale(_outInStreet2Scale);
}

void RandomCharacterSelection::PlaceFinishedClient(Vec3 scale) {
    client = MainGameController::Instance()->finishedClient;
    client->Self()->SetLocalScale(scale);
    client->Self()->SetPosition(startPos->Position());
    person = client->GetAController();
}

void RandomCharacterSelection::Describe(Fields& fields) {
    fields("coinsMovee", coinsMovee)("listPersons", listPersons)("client", client)("startPos", startPos);
    fields("endPos", endPos)("mediumPos", mediumPos)("createdPerson", createdPerson)("person", person);
    fields("_outInStreet2Scale", _outInStreet2Scale);
}

void RandomCharacterSelection::WhenCreated() {
    // A later duplicate removes its whole object at once and leaves `instance` with the first.
    if (instance && instance.Get() != this) return DestroyImmediate(Self());
    instance = this;
}

} // namespace game
