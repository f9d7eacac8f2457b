/*
 * Hands the character components to the type registry in groups, through one function for the
 * caller to run.
 */
#include "game/characters/registration.h"

#include "game/characters/client_animals.h"
#include "game/characters/client_placement.h"
#include "game/characters/eyes.h"
#include "game/characters/host_hair.h"
#include "game/characters/movable_object.h"
#include "game/characters/reactions.h"
#include "game/characters/skeleton_holder.h"

namespace game {

void RegisterCharacterTypes() {
    // GreetingPerson is left out, being only the shared base of the male and female persons. A new
    // component needs its header included above as well as a place in one of these lists.
    Types::Register<AHaracterController, AFemalePerson, AMalePerson, BackgroundCharacter>();
    Types::Register<CatGirl, DogBoy, GirafeBoy, GirafeGirl, HippoBoy, HrinoBoy, HrinoGirl, PandaBoy, PandaGirl,
                    RacoonBoy>();
    Types::Register<PersonComponentController, RandomCharacterSelectionInSalon, RandomCharacterSelection>();
    Types::Register<BanrHandler, BusiHandler, GlassesHandler, HairUnderHat>();
    Types::Register<ReactionsHandler, SpritesReorder, CharacterSkeletonController>();
    Types::Register<EyesAdjuster, EyesMovement, SceletonUtilityEyeConstraintExt, MovableObject>();
    Types::Register<HairLumpo, HairStartInformLumpo>();
}

} // namespace game
