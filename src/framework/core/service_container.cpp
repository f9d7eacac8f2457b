#include "framework/core/service_container.h"

#include "engine/scene/stage.h"
#include "framework/ui/canvas_constructor.h"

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
    canvas_container = CanvasConstructor::CreateCanvas("ServiceCanvas", Canvas::Mode::Overlay, kSortingOrder);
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
