/*
 * Makes the engine's types and kinds of resource known, one subject after another. Components and
 * assets go through `Types::Register`, while pictures, documents and sound clips register kinds
 * through functions of their own. It also connects the physics colliders to the pointer events.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_links.h"
#include "engine/assets/scene_plan.h"
#include "engine/core/lasting.h"
#include "engine/input/event_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_hits.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/types.h"
#include "engine/sound/sound_listener.h"
#include "engine/sound/sound_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_calls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// Scene data can name these types and kinds, so this must have run before `Runtime::Start` loads
// the first scene.
void Runtime::Prepare() {
    RegisterDocumentKinds();

    // Drawing
    RegisterPictureKinds();
    // The types are template arguments, so a type added to a list also needs its header included
    // above.
    Types::Register<Camera, Material, SortingGroup, SpriteRenderer>();
    Types::Register<ParticleSystem, LineRenderer>();

    // User interface
    Ui::Prepare();
    Types::Register<EventSystem, PressCalls, DragCalls, Canvas, UiRect, UiGroup, Mask, Image>();
    Types::Register<Button, Toggle, ToggleGroup, ScrollView, ScrollBar>();
    Types::Register<RowLayout, ColumnLayout, GridLayout, ContentFitter>();

    // Text
    Types::Register<Font, Text, InputField>();

    // Physics
    Types::Register<Body, CircleCollider, BoxCollider, PolygonCollider, WallCollider>();
    // Pointer events in the world layer ask the colliders what was hit. The source is a lasting
    // object because it is used long after this call returns.
    PointerEvents::SetSource(HitLayer::World, Lasting<ColliderHits>());

    // Animation
    Types::Register<Rig, RigAddition, Skeleton, SkeletonBand, BoneFollower, BoneHandle, EyeConstraint>();
    Types::Register<AnimatorController, Animator>();

    // Sound
    SoundClip::RegisterKind();
    Types::Register<SoundSource, SoundListener, SoundMixerGroup>();
}

} // namespace engine
