#pragma once

#include "engine/render/bitmap.h"

namespace engine {

/// What the last drawn frame cost.
struct DrawStatistics {
    int drawCalls = 0;
    /// Spent in the graphics driver, by `Draw` and by the `Finish` after it.
    double driverSeconds = 0;
    /// What the textures on the graphics device take.
    std::size_t textureBytes = 0;
};

/// Where frames are drawn. Until a real window is opened that is an offscreen surface, which has whatever size `Screen`
/// has and is made only when it is first drawn to. Without a display or OpenGL ES 3, these throw one plain sentence.
class Window {
public:
    /// A resizable window of the screen's size. Comes before the first scene, so that its pictures are read ahead.
    static void Open(const std::string& title);
    /// Runs and shows frames, at the pace of the display, until `Runtime` is asked to quit.
    static void Run();
    static void Close();

    /// Draws the scenes as they are now.
    static void Draw();
    /// Waits until the driver has really drawn them.
    static void Finish();
    /// The scenes as they are now, in an opaque picture of the screen's size, whether or not frames are being drawn.
    static Bitmap Capture();
    static DrawStatistics Statistics();
};

} // namespace engine
