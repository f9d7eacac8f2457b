#pragma once

#include <memory>
#include <string>

#include <SDL.h>

namespace engine {

/// An SDL window with a current OpenGL ES 3 context. Private to this folder.
class Surface {
public:
    /// A window on the display, of the screen's size.
    explicit Surface(const std::string& title);
    /// A context only, which needs no display.
    Surface();

    SDL_Window* Handle() const { return _window.get(); }
    /// Frames a second.
    int RefreshRate() const;

private:
    struct Video {
        explicit Video(bool onDisplay);
        Video(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    void Create(const char* title, int width, int height, Uint32 flags);

    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

} // namespace engine
