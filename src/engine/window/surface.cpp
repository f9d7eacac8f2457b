#include "engine/window/surface.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/screen.h"

namespace engine {
namespace {

constexpr int kUsualRefreshRate = 60;
constexpr int kLeastWindowSide = 64;
constexpr const char* kNoDisplay = "There is no display to show the game on.";
constexpr const char* kNoGraphics = "The game needs OpenGL ES 3, which this computer does not offer.";

/// Without a display SDL does not fail: it turns to one of its drivers that show nothing.
bool DriverShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

} // namespace

Surface::Video::Video(bool onDisplay) {
    // Through GLX, a driver that cannot start ends the process with an X error; through EGL, as on a phone, it fails
    // and says why. What the user has set stays.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    setenv("EGL_LOG_LEVEL", "fatal", 0); // the driver's own complaints would come before our one sentence
    if (!onDisplay) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody would poll for the quit event
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm"); // merely looking for Wayland would print a complaint
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(onDisplay ? kNoDisplay : kNoGraphics);
}

Surface::Surface(const std::string& title) : _video(true) {
    if (DriverShowsNothing()) throw std::runtime_error(kNoDisplay);
    Create(title.c_str(), Screen::Width(), Screen::Height(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(Handle(), kLeastWindowSide, kLeastWindowSide);
    SDL_GL_SetSwapInterval(1);
}

Surface::Surface() : _video(false) { Create("", 1, 1, SDL_WINDOW_HIDDEN); }

void Surface::Create(const char* title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags | SDL_WINDOW_OPENGL));
    if (_window) _context.reset(SDL_GL_CreateContext(Handle()));
    if (!_context) throw std::runtime_error(kNoGraphics);
}

int Surface::RefreshRate() const {
    SDL_DisplayMode mode;
    const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Handle()), &mode) == 0;
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

} // namespace engine
