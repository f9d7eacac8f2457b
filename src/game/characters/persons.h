#pragma once

#include "game/characters/character.h"

namespace game {

/// What the two kinds of person share in a street greeting.
class GreetingPerson : public AHaracterController {
public:
    /// The lines that it may answer with.
    std::vector<std::string> randPhrase;

    void Describe(Fields& fields) override;

protected:
    void SayRandomPhrase() const;
    /// Sets out for the point after a moment; there it greets, and raises `partnerComeIn`.
    void Approach(const Ref<SceneObject>& point, float seconds, Ease ease, const Action& greet);
    void Leave(const Ref<SceneObject>& getOutPos, bool turnRound);
};

/// Curtsies, takes a flower, and helps a fainted admirer up.
class AFemalePerson : public GreetingPerson {
public:
    AFemalePerson();

    void GoToPosPartner(const Ref<SceneObject>& _endPos, KindOfGreeting kindGreeting) override;
    void ChoiseAnswer(KindOfGreeting kindOfpartnerGreeting) override;
    void MoveGetOutAfterAnswer(KindOfGreeting kindOfpartnerGreeting, const Ref<SceneObject>& getOutPos,
                               bool isClient) override;

    void Help();
    void Knikson() { animator->Play("knikson"); }
};

/// Bows, kneels with a flower, or faints.
class AMalePerson : public GreetingPerson {
public:
    AMalePerson();

    void GoToPosPartner(const Ref<SceneObject>& _endPos, KindOfGreeting kindGreeting) override;
    void ChoiseAnswer(KindOfGreeting kindOfpartnerGreeting) override;
    void MoveGetOutAfterAnswer(KindOfGreeting kindOfpartnerGreeting, const Ref<SceneObject>& getOutPos,
                               bool isClient) override;

    void Invitation();
    /// Only gets up; walking off is the caller's business.
    void GetUpAndMove([[maybe_unused]] const Ref<SceneObject>& posToMove) { animator->Play("get_up"); }

private:
    void Greet(KindOfGreeting kind);
    void OfferFlower();
};

/// An extra whose sprites keep behind the others'.
class BackgroundCharacter final : public AHaracterController {
public:
    void WhenCreated() override;
    void WhenStarted() override;
};

} // namespace game
