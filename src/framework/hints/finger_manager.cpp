/*
 * Lends fingers out of one pool and keeps a list of hints that can be stopped together. A finger
 * is used again once it has been released, and a new one is made from the prefab only when none is
 * free.
 */
#include "framework/hints/finger_manager.h"

#include "engine/assets/resources.h"
#include "engine/core/lasting.h"
#include "framework/hints/finger_utils.h"
#include "framework/hints/gesture_chain.h"

namespace MOX_Tutorials {
namespace {

struct Pool {
    std::vector<Ref<Finger>> fingerList;
    std::vector<Ref<GestureChain>> allTutorials;
};

} // namespace

void FingerManager::Init() {
    fingerPrefab = Resources::Load<SceneObject>("FingerTutorial/Prefabs/FingerPrefab");
    // Only the hints are forgotten here. The list of fingers stays, as `GetAvaliableFinger` itself
    // drops those that are gone.
    Lasting<Pool>().allTutorials.clear();
    FingerUtils::Init(fingerPrefab->GetComponent<Skeleton>()->GetRig());
}

Ref<Finger> FingerManager::GetAvaliableFinger() {
    std::vector<Ref<Finger>>& fingers = Lasting<Pool>().fingerList;
    // Has to come before the search, which calls `isAvaliable` through each reference.
    std::erase_if(fingers, [](const Ref<Finger>& finger) { return !finger; });
    const auto free = std::ranges::find_if(fingers, [](const Ref<Finger>& finger) { return finger->isAvaliable(); });
    const Ref<Finger> finger = free != fingers.end() ? *free : CreateNewFinger();
    // A finger just made comes back released, so it has to be taken here like one found in the
    // list.
    finger->Ocupy();
    return finger;
}

Ref<Finger> FingerManager::CreateNewFinger() {
    const Ref<Finger> finger = Instantiate(fingerPrefab->GetComponent<Finger>());
    Lasting<Pool>().fingerList.push_back(finger);
    finger->Release();
    return finger;
}

void FingerManager::Add(const FingerTutorial& finger) {
    Lasting<Pool>().allTutorials.emplace_back(finger._chain.get());
}

void FingerManager::KillAll() {
    // The list is emptied before the first `Stop`, so a hint has to be added again before a later
    // `KillAll` reaches it.
    for (const Ref<GestureChain>& tutorial : std::exchange(Lasting<Pool>().allTutorials, {}))
        if (tutorial) tutorial->Stop();
}

} // namespace MOX_Tutorials
