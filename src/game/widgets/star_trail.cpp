/*
 * Follows a held pointer and drops copies of a star along its path, while a timer watches for the
 * release. Update advances the timer and FollowPointer sets it back, so it runs out once the
 * pointer is let go. A drawn line is cleared first, and the object goes off at the next expiry.
 */
#include "game/widgets/star_trail.h"

#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

namespace {

constexpr int kLineOrder = 90;
constexpr std::size_t kMostPoints = 20;
constexpr float kLingerSeconds = 0.1f;
constexpr float kStarSpacing = 0.1f, kStarDepth = -1;

struct LatestTrail {
    Ref<DrawLine> instance;
};

} // namespace

Ref<DrawLine> DrawLine::instance() { return Lasting<LatestTrail>().instance; }

void DrawLine::DeleteDrawLine() {
    if (pointsList.empty())
        Self()->SetActive(false);
    else
        CleanPointsList();
}

void DrawLine::CleanPointsList() {
    // The method is public and may be called before WhenStarted has fetched the renderer.
    if (lineRnd) lineRnd->SetPointCount(0);
    pointsList.clear();
    for (const Ref<SceneObject>& circle : circlesList) Destroy(circle);
    circlesList.clear();
}

void DrawLine::Describe(Fields& fields) { fields("stars_1", stars_1); }

void DrawLine::WhenCreated() { Lasting<LatestTrail>().instance = this; }

void DrawLine::WhenStarted() {
    lineRnd = GetComponent<LineRenderer>();
    lineRnd->order = kLineOrder;
    lineRnd->SetPointCount(0);
    circlesList.clear();
}

void DrawLine::Update() {
    delete_draw_line_timer += Clock::Delta();
    if (delete_draw_line_timer > kLingerSeconds) {
        DeleteDrawLine();
        delete_draw_line_timer = 0;
    }
    if (Input::IsHeld()) FollowPointer();
}

void DrawLine::FollowPointer() {
    delete_draw_line_timer = 0;
    pos2 = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    // A new press measures from its own spot, not from where the last drag ended, so the press
    // alone drops no star.
    if (Input::WentDown()) pos1 = pos2;
    if (glm::distance(pos1, pos2) < kStarSpacing) return;
    // The mark jumps to the pointer itself: a move of 0.35 within one frame leaves one star, not
    // three.
    pos1 = pos2;
    if (pointsList.size() < kMostPoints) Instantiate(stars_1, Vec3(pos2, kStarDepth), stars_1->Rotation());
}

void DestroyParticles::WhenStarted() { Destroy(Self(), GetComponent<ParticleSystem>()->duration); }

} // namespace game
