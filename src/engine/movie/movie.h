#pragma once

#include <optional>

#include "engine/movie/theora_reader.h"
#include "engine/render/drawable.h"
#include "engine/sound/sound_clip.h"

namespace engine {

/// An Ogg Theora movie that fills the screen, above everything, in real time, with its Vorbis track if it has one.
/// It keeps its proportions, so edges may be cut. No touch ends it. Its object is destroyed when it is over.
class Movie : public Drawable {
public:
    static constexpr int kSortingLayer = 2'000'000;

    /// A relative path starts in the streaming folder. Called from a start-up hook of the first phase, it holds the
    /// first scene back. A missing or damaged file is logged as an error and ends it at once: the handle is empty.
    static Ref<Movie> Play(const std::string& path, Color background);

    void WhenStarted() override;
    void Update() override;
    bool IsSeenBy(const Camera* camera) const override { return camera == nullptr; }
    void Draw(Painter& painter) override;
    void WhenDestroyed() override;

private:
    /// Whether the movie goes on. What `read` throws is logged.
    bool TryTo(bool (Movie::*read)());
    bool Open();
    bool CatchUp();

    std::string _file;
    Color _background;
    std::optional<TheoraReader> _reader;
    Ref<Texture> _texture;
    Ref<SoundClip> _soundTrack;
    double _seconds = 0;
    /// How many pictures have been decoded, and which of them the texture holds.
    int _decoded = 0, _copied = 0;
};

} // namespace engine
