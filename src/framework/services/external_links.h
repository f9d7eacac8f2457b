#pragma once

#include "framework/ui/ordered_views.h"

namespace MOX {

/// Something on screen that leads out of the app.
class IExternalLinkView {
public:
    virtual ~IExternalLinkView() = default;
    virtual bool IsStatic() const = 0;
    virtual void Show(bool visible) = 0;
};

/// Takes a place among the ordered views while it is enabled: a static link beneath every overlay, any other on top.
/// Bind its calls to a child, as hiding its own object would give that place up.
class ExternalLinkComponent : public Component, public IOrderedView, public IExternalLinkView {
public:
    bool is_static = false;
    BoundCalls OnExternalLinkHide, OnExternalLinkShow;

    void CreateLink() { OrderedViewsManager::AddView(this, is_static ? kBeneathOverlays : kOnTop); }
    void DestroyLink() { OrderedViewsManager::RemoveView(this); }

    bool IsStatic() const final { return is_static; }
    void Show(bool visible) final { (visible ? OnExternalLinkShow : OnExternalLinkHide)(); }
    void OnVisibilityChanged(bool visible) override { Show(visible); }

    void WhenEnabled() override { CreateLink(); }
    void WhenDisabled() override { DestroyLink(); }
    void Describe(Fields& fields) override {
        fields("is_static", is_static)("OnExternalLinkHide", OnExternalLinkHide)("OnExternalLinkShow",
                                                                                 OnExternalLinkShow);
        fields.Method("CreateLink", &ExternalLinkComponent::CreateLink);
        fields.Method("DestroyLink", &ExternalLinkComponent::DestroyLink);
        fields.Method("Show", &ExternalLinkComponent::Show);
    }

private:
    static constexpr int kBeneathOverlays = -100, kOnTop = 0;
};

/// Without effect since the ordered views took over; older callers still compile.
class ExternalLinksManager {
public:
    static void AddLink(const IExternalLinkView&) {}
    static void DeleteLink(const IExternalLinkView&) {}
};

} // namespace MOX
