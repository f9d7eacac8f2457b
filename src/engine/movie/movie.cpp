/*
 * Plays a movie as an object that outlives scene loads. The file is opened before `Play` returns;
 * each update then decodes pictures until they have caught up with the real time that has passed,
 * and drawing copies the newest one into the texture. The end of the movie and a failed read both
 * end in the destruction of the object.
 */
#include "engine/movie/movie.h"

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/movie/ogg_pages.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "engine/sound/sound_source.h"
#include "engine/storage/folders.h"

namespace engine {

Ref<Movie> Movie::Play(const std::string& path, Color background) {
    const Ref<Movie> movie = SceneObject::Create("Movie")->AddComponent<Movie>();
    Stage::KeepAcrossLoads(movie->Self());
    Runtime::HoldFirstScene(movie);
    movie->sortingLayer = kSortingLayer;
    movie->_file = path.starts_with('/') ? path : Folders::Current().streaming + "/" + path;
    movie->_background = background;
    if (!movie->TryTo(&Movie::Open)) DestroyImmediate(movie->Self());
    return movie;
}

void Movie::WhenStarted() {
    if (!_soundTrack) return;
    const Ref<SoundSource> source = Self()->AddComponent<SoundSource>();
    source->SetClip(_soundTrack);
    source->ignoreListenerPause = true;
    source->Play();
}

// Not at once: the last picture stays until the frame in which the first scene comes.
void Movie::Update() {
    if (!TryTo(&Movie::CatchUp)) Destroy(Self());
}

// False stands for the end as well as for a failure, but only a failure is logged. Exceptions
// other than `std::runtime_error` pass through.
bool Movie::TryTo(bool (Movie::*read)()) {
    try {
        return (this->*read)();
    } catch (const std::runtime_error& problem) {
        Log::Error(fmt::format("The movie \"{}\" cannot be played: {}", _file, problem.what()));
        return false;
    }
}

bool Movie::Open() {
    std::string bytes = ReadFile(_file);
    // Must come before `bytes` is moved away, since the pages are read through a view of it.
    std::string sound = OggPages(bytes, OggPages::kVorbis).Rest();
    _reader.emplace(std::move(bytes));
    if (!sound.empty()) _soundTrack = SoundClip::FromBytes(_file, std::move(sound));
    _texture = Asset::Create<Texture>();
    return true;
}

bool Movie::CatchUp() {
    // The first frame's length is the time before the movie began.
    if (_decoded > 0) _seconds += std::min(Clock::RealDelta(), Clock::kLongestFrame);
    // At 0.04 seconds per picture and 0.1 seconds played, pictures 0, 1 and 2 are due. Late ones
    // are decoded though never shown, because later pictures build on them.
    for (; HasReached(_seconds, _decoded * _reader->SecondsPerPicture()); ++_decoded)
        if (!_reader->Advance()) return false;
    return true;
}

void Movie::Draw(Painter& painter) {
    const Rect screen = painter.View();
    if (_decoded == 0) return painter.DrawRect(nullptr, {}, screen, _background);
    // Copies only if a picture was decoded since the last copy.
    if (std::exchange(_copied, _decoded) != _decoded) _reader->CopyPicture(_texture->EditPixels());
    const Vec2 size(_texture->Width(), _texture->Height());
    // The larger ratio fills the screen: 400 by 300 on 1000 by 500 is scaled by 2.5 to 1000 by
    // 750, which cuts 125 pixels off the top and the bottom.
    const float scale = std::max(screen.Width() / size.x, screen.Height() / size.y);
    painter.DrawRect(_texture.Get(), {}, Rect::Around(screen.Center(), size * scale), kWhite);
}

void Movie::WhenDestroyed() {
    Destroy(_texture);
    Destroy(_soundTrack);
}

} // namespace engine
