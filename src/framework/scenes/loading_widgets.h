#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/mox.h"

namespace MOX::SceneManagement {

/// Follows the scene loader's progress while it is enabled, and starts out empty.
class LoadingWidget : public Component {
public:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    /// What shows a value.
    virtual Handler<float> Follower() = 0;
    virtual void Clear() { Follower()(0); }
};

/// The progress as the fill of its image.
class LoadingIndicator final : public LoadingWidget {
public:
    void WhenCreated() override { indicator = GetComponent<Image>(); }

private:
    Handler<float> Follower() override { return {this, &LoadingIndicator::UpdateIndicator}; }
    void UpdateIndicator(float progress) { indicator->SetFillAmount(progress); }

    Ref<Image> indicator;
};

/// The progress as its text: "45.6%".
class LoadingPercent final : public LoadingWidget {
public:
    void WhenCreated() override { percent_field = GetComponent<Text>(); }

private:
    Handler<float> Follower() override { return {this, &LoadingPercent::UpdatePercent}; }
    void Clear() override { percent_field->text.clear(); }
    void UpdatePercent(float progress);

    Ref<Text> percent_field;
};

/// The progress as the share of its parent's width that its rectangle reaches to.
class LoadingProgressRect final : public LoadingWidget {
public:
    void WhenCreated() override;

private:
    Handler<float> Follower() override { return {this, &LoadingProgressRect::OnLoadProgressChange}; }
    void OnLoadProgressChange(float progress) { transform->SetAnchorMax({progress, 1}); }

    Ref<UiRect> transform;
};

} // namespace MOX::SceneManagement
