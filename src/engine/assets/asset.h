#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Something that objects share: a sprite, a sound clip, a rig, a table of settings. The asset itself is light;
/// whatever is heavy in it (pixels, samples) is fetched when needed. One made at run time lives until it is destroyed.
class Asset : public Object {
public:
    template <class T, class... Args>
    static Ref<T> Create(Args&&... args) {
        T* asset = new T(std::forward<Args>(args)...);
        Enlist(*asset);
        return asset;
    }
    /// Takes over an asset that was made with `new`.
    static void Enlist(Asset& asset);

    /// For a resource, the last name of its path.
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Its fields have been read. Derive state from them here, and throw to refuse them.
    virtual void WhenLoaded() {}
    /// A scene that uses it is about to show: start fetching what is heavy, without blocking.
    virtual void Prefetch() {}
    /// Whether `Prefetch` has finished.
    virtual bool IsReady() { return true; }

    /// For the end of the application.
    static void DestroyAll();

private:
    void Dismantle() override;

    std::string _name;
};

/// A text file of the content, as it is.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string content = {}) : text(std::move(content)) {}

    std::string text;
};

} // namespace engine
