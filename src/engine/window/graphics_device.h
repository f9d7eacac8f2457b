#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Draws with OpenGL ES 3, in the context that is current. What it makes there ends with that context.
class GraphicsDevice : public Tracked {
public:
    GraphicsDevice();

    void DrawToWindow(const DrawList& list);
    void DrawOffscreen(const DrawList& list);
    /// What was last drawn offscreen.
    Bitmap ReadOffscreen() const;
    /// Waits until all has been drawn.
    static void Finish();

private:
    struct HeldTexture {
        Ref<const Texture> texture;
        unsigned name = 0;
    };

    void Draw(const DrawList& list);
    void SetFrameState(const DrawList& list) const;
    void DrawBatch(const DrawList::Batch& batch);
    void Bind(const Texture& texture);
    void BeginRelease();
    void DropTextures();

    unsigned _program = 0, _sampler = 0, _framebuffer = 0, _renderbuffer = 0;
    glm::ivec2 _offscreenSize{0};
    Texture _white{Bitmap(1, 1, Pixel::From(kWhite))};
    std::vector<HeldTexture> _textures;
    bool _releasing = false;
};

} // namespace engine
