#pragma once

namespace MOX::SceneManagement {

struct SplashMovie {
    /// The start-up hook before the zero scene: plays the movie that the settings name, if they name one.
    static void Play();
};

} // namespace MOX::SceneManagement
