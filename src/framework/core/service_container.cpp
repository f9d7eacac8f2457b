#include "framework/core/service_container.h"

#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"

namespace MOX {

Ref<SceneObject> ServiceContainer::gameObject() {
    if (container) return container;
    container = SceneObject::Create("ServiceContainer");
    Stage::KeepAcrossLoads(container);
    return container;
}

Ref<UiRect> ServiceContainer::canvas() {
    const Ref<SceneObject> parent = gameObject();
    if (canvas_container) return canvas_container;
    const Ref<Canvas> overlay = SceneObject::Create("ServiceCanvas")->AddComponent<Canvas>();
    overlay->order = kSortingOrder;
    canvas_container = UiRect::On(overlay->Self());
    canvas_container->Self()->SetParent(parent, Keep::Local);
    return canvas_container;
}

Ref<SceneObject> ServiceContainer::Instantiate(const Ref<SceneObject>& original) {
    return engine::Instantiate(original, gameObject());
}

Ref<SceneObject> ServiceContainer::InstantiateUI(const Ref<SceneObject>& original, bool add_beginning) {
    const Ref<SceneObject> copy = engine::Instantiate(original, canvas()->Self());
    if (!copy) return nullptr;
    if (const Ref<UiRect> rect = original->GetComponent<UiRect>())
        UiRect::On(copy)->SetAnchoredPosition(rect->AnchoredPosition());
    if (add_beginning) copy->SetAsFirstSibling();
    return copy;
}

} // namespace MOX
