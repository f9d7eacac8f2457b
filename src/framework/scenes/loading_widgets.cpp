#include "framework/scenes/loading_widgets.h"

#include <fmt/core.h>

#include "framework/scenes/scene_loader_base.h"

namespace MOX::SceneManagement {

void LoadingWidget::WhenEnabled() {
    Clear();
    SceneLoaderBase::OnLoadProgressChange() += Follower();
}

void LoadingWidget::WhenDisabled() { SceneLoaderBase::OnLoadProgressChange() -= Follower(); }

void LoadingPercent::UpdatePercent(float progress) { percent_field->text = fmt::format("{:.1f}%", progress * 100); }

void LoadingProgressRect::WhenCreated() {
    transform = GetComponent<UiRect>();
    // Left unset, the offset would turn into a default width as soon as the anchors meet.
    transform->SetSizeOffset(transform->SizeOffset());
}

} // namespace MOX::SceneManagement
