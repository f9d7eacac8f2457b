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
    /// What the textures it holds take, at four bytes a texel.
    std::size_t TextureBytes() const;

private:
    struct HeldTexture {
        Ref<const Texture> texture;
        unsigned name = 0;
        /// The largest of its levels that the device holds; the larger ones are left out until they are needed.
        int finestLevel = 0;
        std::size_t bytes = 0;
    };

    void Draw(const DrawList& list);
    void SetFrameState(const DrawList& list) const;
    /// Notes for each texture of the list the largest level that the driver would sample.
    void FindFinestLevels(const DrawList& list);
    void DrawBatch(const DrawList::Batch& batch);
    void Bind(const Texture& texture);
    void BeginRelease();
    void DropTextures();

    unsigned _program = 0, _sampler = 0, _framebuffer = 0, _renderbuffer = 0;
    glm::ivec2 _offscreenSize{0};
    Texture _white{Bitmap(1, 1, Pixel::From(kWhite))};
    std::vector<HeldTexture> _textures;
    /// Of the frame being drawn.
    std::vector<std::pair<const Texture*, int>> _finestLevels;
    /// Whether the driver draws on the processor, in threads that can start on the first picture of a frame while
    /// the rest is still being handed over. A graphics chip that draws the screen in tiles would instead have to put
    /// the frame aside and take it up again.
    bool _startsEarly = false;
    bool _releasing = false;
};

} // namespace engine
