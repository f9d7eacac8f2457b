/*
 * Drives a showroom of characters from buttons that are bound by name. The clients are gathered
 * once from the first page, and each button moves one counter on and applies it to them all, so
 * they wear the same number. Clips go by the shown page instead, and are played anew on request,
 * not when the page turns.
 */
#include "game/samples/sample_cast.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"

namespace game {
namespace {

using Items = DressAndAccsesoryHandler::Items;

constexpr int kOutfits = 19, kPairsOfShoes = 18;

/// From 0, for nothing, up to `count` and round again.
int Next(int number, std::size_t count) { return (number + 1) % int(count + 1); }

// `number` counts from 1, and 0 stands for no style: 3 puts on the style at index 2. The old hair
// goes first, so a client with fewer styles than `number` is left with the plain tuft.
void WearHairstyle(AHaracterController& client, int number) {
    Destroy(client.startHairSryle);
    client.animator->SetAttachment("tuft", "plain");
    if (number > 0 && number <= int(client.loadedHairStyles.size())) client.SetHairStyle(number - 1);
}

std::string Garment(int number, std::string_view ending) { return fmt::format("{:02}{}", number, ending); }

void WearClothes(const AHaracterController& client, int number) {
    Skeleton& skeleton = *client.animator;
    skeleton.SetAttachment("Body", Garment(number, ""));
    // Shoes end one short of the outfits, so outfit 19 goes with "18s", while outfit 7 has "07s".
    for (const char* slot : {"ShoesL", "ShoesR"})
        skeleton.SetAttachment(slot, Garment(std::min(number, kPairsOfShoes), "s"));
    // For female clients the trouser slots are left untouched.
    if (client.sex == Gender::female) return;
    for (const char* slot : {"trousersL", "trousersR"}) skeleton.SetAttachment(slot, Garment(number, "b"));
}

void WearAccessory(const DressAndAccsesoryHandler& holder, int number) {
    const Items& items = holder.Self()->Children();
    // All go off first, so a number beyond this holder's items leaves it bare.
    for (const Ref<SceneObject>& item : items) item->SetActive(false);
    if (number > 0 && number <= int(items.size())) holder.ActiveAccsesory(items[std::size_t(number - 1)]);
}

} // namespace

void SampleCast::StepClip(int step) {
    const std::vector<std::string> names = _clients.front()->GetSkeleton()->GetRig()->ClipNames();
    const auto place = std::find(names.begin(), names.end(), _clip) - names.begin();
    // Adding the size keeps a step back from going below zero: with 10 clips, place 0 and step -1
    // give 19 % 10 = 9. A clip that is not in the list counts as place 10, the same as 0. The list
    // must not be empty.
    _clip = names[std::size_t(place + std::ssize(names) + step) % names.size()];
    PlayClip();
}

void SampleCast::PlayClip() {
    _label->text = _clip;
    for (const Ref<Skeleton>& skeleton : _pages.at(std::size_t(_page))->GetComponentsInChildren<Skeleton>())
        if (skeleton->GetRig()->HasClip(_clip) && !skeleton->GetComponent<Animator>())
            skeleton->Play(_clip, /*loop=*/true);
}

void SampleCast::NextPage() {
    _pages.at(std::size_t(_page))->SetActive(false);
    _page = (_page + 1) % int(_pages.size());
    _pages.at(std::size_t(_page))->SetActive(true);
    _label->text.clear(); // they go on as they were until a clip is chosen
}

void SampleCast::NextHairstyle() {
    // The first client's styles set the length of the round for all.
    _hairstyle = Next(_hairstyle, _clients.front()->GetAController()->loadedHairStyles.size());
    for (const auto& client : _clients) WearHairstyle(*client->GetAController(), _hairstyle);
}

void SampleCast::NextClothes() {
    // Clothes have no "none": the numbers run from 1 to 19, and 19 % 19 + 1 leads back to 1.
    _clothes = _clothes % kOutfits + 1;
    for (const auto& client : _clients) WearClothes(*client->GetAController(), _clothes);
}

void SampleCast::NextAccessories() {
    // The first page may be hidden behind another by now, so inactive objects are searched too.
    const auto holders = _pages.front()->GetComponentsInChildren<DressAndAccsesoryHandler>(Inactive::Include);
    std::size_t most = 0;
    for (const auto& holder : holders) most = std::max(most, holder->Self()->Children().size());
    // The fullest holder sets the round. With holders of 3 and 5 items, number 4 leaves the first
    // bare and shows the fourth item of the second; after 5 comes 0.
    _accessories = Next(_accessories, most);
    for (const auto& holder : holders) WearAccessory(*holder, _accessories);
}

void SampleCast::Describe(Fields& fields) {
    fields("pages", _pages)("label", _label)("watcher", _watcher)("whenStarted", _whenStarted)("clip", _clip);
    fields.Method("StepClip", &SampleCast::StepClip).Method("NextPage", &SampleCast::NextPage);
    fields.Method("NextHairstyle", &SampleCast::NextHairstyle).Method("NextClothes", &SampleCast::NextClothes);
    fields.Method("NextAccessories", &SampleCast::NextAccessories);
}

void SampleCast::WhenStarted() {
    _clients = _pages.at(0)->GetComponentsInChildren<PersonComponentController>();
    for (const auto& client : _clients) client->GetAController()->LoadHairs();
    PlayClip();
    // Comes last, so that the bound calls find the clients gathered and their hair loaded.
    _whenStarted();
}

void SampleCast::Update() {
    if (Input::IsHeld()) _watcher->LookAtTool();
}

} // namespace game
