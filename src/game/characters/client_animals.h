/*
 * Turns a male or female person into a salon client by adding a personage, an anchor for the hair
 * and a hair folder derived from the personage. The constructor sets these three, and WhenCreated
 * later uses them to load the styles and put on the first, in the salon only. The structs at the
 * end supply nothing but their own values.
 */
#pragma once

#include "game/characters/persons.h"

namespace game {

/// A person who can come to the salon, and there wears a hairstyle of its own folder from the start. Its clips may
/// switch the flower in its paw, but for the one client whose flower only a greeting hands over.
template <class Kind, bool kFlowerInClips = true>
class ClientAnimal : public Kind {
public:
    // The constraint removes this method from kinds whose clips must not switch the flower.
    void ShowFlowerFromAnimation(bool show)
        requires kFlowerInClips
    {
        this->ShowFlower(show);
    }

    void Describe(Fields& fields) override;
    void WhenCreated() override;

protected:
    ClientAnimal(Personage personage, Vec2 hairAnchor);
};

template <class Kind, bool kFlowerInClips>
ClientAnimal<Kind, kFlowerInClips>::ClientAnimal(Personage personage, Vec2 hairAnchor) {
    // `this->` is needed throughout, since the base depends on a template parameter and its
    // members aren't found by plain name.
    this->personType = personage;
    this->hairPosition = Vec3(hairAnchor, 0);
    this->pathHairs = "Hairs/" + std::string(EnumName(personage));
}

template <class Kind, bool kFlowerInClips>
void ClientAnimal<Kind, kFlowerInClips>::Describe(Fields& fields) {
    Kind::Describe(fields);
    // Must be `if constexpr`: where the flag is false the method's constraint fails, and naming
    // its address would not compile.
    if constexpr (kFlowerInClips) fields.Method("ShowFlowerFromAnimation", &ClientAnimal::ShowFlowerFromAnimation);
}

template <class Kind, bool kFlowerInClips>
void ClientAnimal<Kind, kFlowerInClips>::WhenCreated() {
    // The base goes first, to find the walking points and, in the salon, gather the wearables.
    Kind::WhenCreated();
    this->coll = this->template GetComponent<Collider>();
    this->reorder = this->template GetComponent<SpritesReorder>();
    if (!IsInSalon()) return;
    this->LoadHairs();
    // Needs at least one loaded style; with an empty list, at() in SetHairStyle throws.
    this->SetHairStyle(0);
}

using Boy = ClientAnimal<AMalePerson>;
using Girl = ClientAnimal<AFemalePerson>;
using FlowerlessGirl = ClientAnimal<AFemalePerson, /*kFlowerInClips=*/false>;

// clang-format off
struct CatGirl    final : FlowerlessGirl { CatGirl() : FlowerlessGirl(Personage::CatGirl, {0.497f, -0.171f}) {} };
struct DogBoy     final : Boy  { DogBoy()     : Boy (Personage::DogBoy,     {0.273f, -0.239f}) {} };
struct GirafeBoy  final : Boy  { GirafeBoy()  : Boy (Personage::GirafeBoy,  {0.582f,  0.258f}) {} };
struct GirafeGirl final : Girl { GirafeGirl() : Girl(Personage::GirafeGirl, {0.435f,  0.332f}) {} };
struct HippoBoy   final : Boy  { HippoBoy()   : Boy (Personage::HippoBoy,   {0.348f,  0.005f}) {} };
struct HrinoBoy   final : Boy  { HrinoBoy()   : Boy (Personage::HrinoBoy,   {0.401f, -0.222f}) {} };
struct HrinoGirl  final : Girl { HrinoGirl()  : Girl(Personage::HrinoGirl,  {0.298f, -0.007f}) {} };
struct PandaBoy   final : Boy  { PandaBoy()   : Boy (Personage::PandaBoy,   {0.461f,  0.024f}) {} };
struct PandaGirl  final : Girl { PandaGirl()  : Girl(Personage::PandaGirl,  {0.564f, -0.421f}) {} };
// The struct and the enumerator are spelled differently; the hair folder follows the enumerator.
struct RacoonBoy  final : Boy  { RacoonBoy()  : Boy (Personage::RaccoonBoy, {0.32f,  -0.09f})  {} };
// clang-format on

} // namespace game
