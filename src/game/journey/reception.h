#pragma once

#include "engine/animation/animator.h"
#include "game/characters/client_placement.h"

namespace game {

/// Runs the reception: a finished client takes leave of the host and goes out into a street, or a new client comes
/// in at the door, is greeted, and goes on to choose the looks of the tools.
class OutSalonSceneController : public Component {
public:
    /// The host behind the desk, with the triggers "Talk" and "Idel".
    Ref<Animator> animatorLumpo;
    Ref<RandomCharacterSelection> randomCharacter;
    /// What an arriving client says on the way to the desk.
    std::vector<std::string> startSounds{"hp-7", "hp-8", "hp-9", "hp-10", "hp-11"};

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenStarted() override;

private:
    void StartDeparture();
    void StartArrival();
    void ComeIn();
    void Greet();

    /// The host talks for a moment, falls quiet, and then `afterwards` follows.
    void HostAnswers(Action afterwards);
    void ArrivalAnswer();
    void DepartureAnswer();
    void LeaveForTheStreet();
    void GoToTheToolLooks();
    void SeeTheClientOut();
};

} // namespace game
