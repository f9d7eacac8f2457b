#pragma once

#include "game/characters/character.h"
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
    /// The current client, made in the chair; empty when it has no template.
    static Ref<PersonComponentController> MakeCurrentClient();

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenDisabled() override;

private:
    static constexpr std::string_view kFolder = "Clients";

    /// The template of the client whose visit this is.
    static std::string CurrentClientPath();
};

/// Places the client that the reception or a street scene shows: one newly made on arrival, or the finished client
/// carried from the salon. The first live one counts; a later one destroys its object.
class RandomCharacterSelection : public Component {
public:
    static Ref<RandomCharacterSelection> Instance() { return instance; }

    /// The reward coins, shown when the finished client leaves the reception.
    Ref<SceneObject> coinsMovee;
    /// The client templates in the reception, named as the waiting clients are; the partners in a street.
    std::vector<Ref<PersonComponentController>> listPersons;
    Ref<PersonComponentController> client;
    Ref<SceneObject> startPos, endPos, mediumPos;
    Ref<SceneObject> createdPerson;
    Ref<AHaracterController> person;
    Vec3 _outInStreet2Scale{0.5f, 0.5f, 1};

    Ref<PersonComponentController> GetClient() const { return client; }
    const std::vector<Ref<PersonComponentController>>& GetListPersons() const { return listPersons; }

    /// The chosen client comes in at the door and walks to the desk; the first template when none is chosen.
    void RandChoise();
    /// The finished client walks from the desk to the door, mirrored.
    void InstantiateFinishedClientInSalon();
    /// The finished client walks to a car and drives off.
    void InstantiateFinishedClientOutSalon();
    /// The finished client walks in, turns and waits for a partner.
    void InstantiateFinishedClientOutSalon2();

    void Describe(Fields& fields) override;
    void WhenCreated() override;

private:
    /// Takes the finished client to `startPos`, at `scale`.
    void PlaceFinishedClient(Vec3 scale);

    static inline Ref<RandomCharacterSelection> instance;
};

} // namespace game
