#pragma once

#include <optional>

#include "framework/scenes/loadable.h"
#include "framework/scenes/scene_offer.h"

namespace MOX {

/// Base of the framework's background loads: a derived class supplies the work and its progress. Work that throws is
/// reported and counts as done. Make it with `std::make_shared`; it is kept while it runs or is listed.
class LoadableObject : public ILoadable,
                       public ISceneOffer,
                       public Tracked,
                       public std::enable_shared_from_this<LoadableObject> {
public:
    class LoadableEnumerator;
    enum Mode : std::uint8_t { modeNotLoad, modeLoadAsync, modeLoadForNextScene };

    explicit LoadableObject(std::string identifier) : _identifier(std::move(identifier)) {}

    /// For what the first scene needs: in the zero scene the first switch runs it, elsewhere it starts at once.
    LoadableObject& LoadOnZeroScene();
    /// The next switch runs it, or waits for its end.
    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    /// Starts it now. No switch waits for it unless it is also listed.
    LoadableObject& LoadAsync();
    /// Only a switch to one of these scenes runs it; with none named, any switch does.
    LoadableObject& SetNecessaryFor(SceneNames necessary_for_scenes);
    LoadableObject& ClearNecessaryAll();

    Mode loadMode() const { return _loadMode; }
    /// Whether the identifier is an absolute https address.
    bool IsValidURL() const;
    /// "1.5/10 Mb"
    static std::string BytesToString(std::int64_t current, std::int64_t total);

    std::string identifier() const final { return _identifier; }
    bool isDone() const final { return _isDone; }
    std::string GetProgressBytesString() const final;
    Routine GetEnumerator() final;
    void Dispose() override { _isDone = true; }

    // As an offer it puts itself on the wait list of the switches that need it.

    bool IsEmpty() final { return false; }
    bool IsValid() final { return !_isDone && dependent_scenes; }
    int priority() const final { return 40; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
    bool CanBeShown(const std::string&, const std::string&) final { return false; }
    SceneNames ScenesList() const final { return dependent_scenes.value_or(SceneNames()); }
    std::string OfferScene() const final { return {}; }
    bool type() const final { return false; }

protected:
    /// The work itself.
    virtual Routine GetInstruction() = 0;

    std::string _identifier;
    bool _isDone = false;
    Mode _loadMode = modeNotLoad;
    /// It has been started. Work that clears this is not done at its end, and can be started again.
    bool loadPrepared = false;
    /// The size of a download; 0 shows no download notice.
    std::int64_t content_length = 0;

private:
    static Routine DefaultLoader(std::shared_ptr<LoadableObject> load);
    static Routine WaitUntilDone(std::shared_ptr<ILoadable> loadable);
    bool RefuseIfDone(std::string_view call) const;

    std::optional<SceneNames> dependent_scenes;
};

/// Any routine as a background load.
class LoadableObject::LoadableEnumerator : public LoadableObject {
public:
    LoadableEnumerator(Routine work, std::string identifier)
        : LoadableObject(std::move(identifier)), instruction(std::move(work)) {}

    /// A saw tooth, as the real progress is not known.
    float progress() const override;

private:
    Routine GetInstruction() override { return std::move(instruction); }

    Routine instruction;
};

} // namespace MOX
