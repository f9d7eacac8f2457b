#pragma once

namespace engine {

/// The interface as a whole, for the runtime.
class Ui {
public:
    /// Offers the graphics of all canvases to the finger.
    static void Prepare();
    /// Fits the canvases to the screen and their cameras, then brings the layouts up to date.
    static void Refresh();
};

} // namespace engine
