/*
 * Readies the salon for heavy hair work and leaves a finger down on a tool. Both cases go through
 * `Take`, which gives the client the fullest hair, sets off the cape's trigger and presses on the
 * tool; `Swing` then moves that same finger once a frame. For foam the swinging starts during the
 * setup and goes on until there are enough bubbles.
 */
#include "salon.h"

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "game/hair/hair_pieces.h"
#include "game/salon/cape.h"
#include "game/salon/in_salon_scene_controller.h"

namespace bench {

using namespace game;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kSettlingFrames = 90, kMostLatheringFrames = 1000;
constexpr std::size_t kBubbles = 200;

void WearFullestHairstyle(AHaracterController& client) {
    const auto curls = [](const Ref<SceneObject>& hairstyle) {
        return hairstyle->GetComponentsInChildren<HairStartInform>(Inactive::Include).size();
    };
    const auto all = Resources::LoadAll<SceneObject>("Hairs");
    client.loadedHairStyles = {
        *std::max_element(all.begin(), all.end(), [&](auto& a, auto& b) { return curls(a) < curls(b); })};
    Destroy(client.startHairSryle);
    // The list now holds a single hairstyle, so 0 is its only index.
    client.SetHairStyle(0);
}

/// From ear to ear, over the crown.
void Swing(int frame) {
    constexpr float kRadiansPerFrame = 0.04f, kWidestAngle = 1.8f, kReach = 2.1f;
    // Zero is straight above the head; 1.8 radians is about 103 degrees, so the finger dips a
    // little below the head's position at either end.
    const float angle = kWidestAngle * std::sin(float(frame) * kRadiansPerFrame);
    const Vec3 head = InSalonSceneController::Instance()->client->startHairSryle->Position();
    const Vec3 point = head + kReach * Vec3(std::sin(angle), std::cos(angle), 0);
    Input::Feed(FingerInput{FingerInput::Kind::Move, 0, Camera::Main()->WorldToScreen(point)});
}

void Take(std::string_view tool) {
    WearFullestHairstyle(*InSalonSceneController::Instance()->client);
    FindFirst<CapeController>()->WhenTriggerEntered(*FindWithTag("Cape")->GetComponent<Collider>());
    for (int frame = 0; frame < kSettlingFrames; ++frame) Runtime::Step(kFrameSeconds);
    Input::Feed(FingerInput{FingerInput::Kind::Down, 0, PointerEvents::TouchArea(FindObject(tool)).value().Center()});
    Runtime::Step(kFrameSeconds);
}

} // namespace

EachFrame BlowDry() {
    Take("dryer");
    return Swing;
}

EachFrame Lather() {
    Take("shampoo");
    for (int frame = 0; FindAllWithTag("Foam").size() < kBubbles; ++frame) {
        if (frame == kMostLatheringFrames) throw std::runtime_error("the hair takes too little foam");
        Swing(frame);
        Runtime::Step(kFrameSeconds);
    }
    // The measured frames count from 0 again, so the finger first jumps back to the crown.
    return Swing;
}

} // namespace bench
