/*
 * The movie's path is read from the settings at each call, and an empty one plays nothing.
 */
#include "framework/scenes/splash_movie.h"

#include "engine/movie/movie.h"
#include "framework/core/settings.h"

namespace MOX::SceneManagement {

void SplashMovie::Play() {
    const std::string& path = MOXSettings::settings().splash_video_path;
    if (!path.empty()) Movie::Play(path, kWhite);
}

} // namespace MOX::SceneManagement
