/*
 * Draws a `DrawList` with one shader program, one sampler and a pair of buffers refilled for every
 * list, either to the window or to a renderbuffer. `Draw` sets the frame's state, finds the finest
 * level each texture needs, then draws the batches in their order. `Bind` uploads a texture when
 * it is new, no longer on the device, or held too coarsely, so `_finestLevels` must be filled
 * before the first batch. Textures that are gone are dropped after the last one. The constructor
 * binds program, vertex array, buffers and sampler once, and later calls count on those bindings.
 */
#include "engine/window/graphics_device.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/assets/resources.h"
#include "engine/render/quality.h"

namespace engine {
namespace {

// Positions come in pixels: on a screen 800 wide, x = 0 becomes -1, 400 becomes 0 and 800 becomes
// 1.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pointUv;
layout(location = 2) in vec4 pointColor;
out vec2 uv;
out vec4 color;
void main() {
    uv = pointUv;
    color = pointColor;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The bias is given to `texture` because samplers in OpenGL ES 3.0 have no setting for it.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform float mipmapBias;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv, mipmapBias) * color; })";

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

GLuint MakeProgram() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    // A shader that did not compile makes the link fail as well, so this one check covers both.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("The graphics driver cannot run the game's shaders.");
    return program;
}

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

// NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into a buffer as a pointer
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DescribePoints() {
    using Point = DrawList::Point;
    // Each call records the buffer that is bound to GL_ARRAY_BUFFER at that moment, so it must be
    // bound before. The numbers 0, 1 and 2 are the locations in the vertex shader.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Point), Offset(offsetof(Point, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Point), Offset(offsetof(Point, uv)));
    // Normalized: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Point), Offset(offsetof(Point, color)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

template <class T>
void Fill(GLenum buffer, std::span<const T> items) {
    // Replaces the whole storage, so the driver need not wait until earlier draws have finished
    // with the old contents.
    glBufferData(buffer, GLsizeiptr(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

void UploadStrip(const Strip& strip, int finestLevel = 0) {
    // The number of rows follows from the pixels: 1024 of them at a width of 256 make 4 rows.
    // Levels count from the finest one held, so level 3 goes to 1 when `finestLevel` is 2.
    glTexSubImage2D(GL_TEXTURE_2D, strip.level - finestLevel, 0, strip.firstRow, strip.width,
                    GLsizei(strip.pixels.size()) / strip.width, GL_RGBA, GL_UNSIGNED_BYTE, strip.pixels.data());
}

/// From its level `finestLevel` on; a texture that cannot be read is reported once, and stays clear. Answers the
/// bytes that the device holds for it.
std::size_t Upload(const Texture& texture, int& finestLevel) {
    // Stays -1 until a strip has been taken, which tells `take` to make the storage and the check
    // below that nothing came.
    int lastLevel = -1;
    std::size_t bytes = 0;
    const TakeStrip take = [&](const Strip& strip) {
        if (strip.level < finestLevel) return;
        // Room for all levels at once: a driver given them one by one may move the earlier ones each time.
        if (lastLevel < 0)
            glTexStorage2D(GL_TEXTURE_2D, LevelCount(strip.width, strip.height, texture.Halvings() - finestLevel),
                           GL_RGBA8, strip.width, strip.height);
        // A level may come in several strips but is counted once, by its full height: 256 by 128
        // texels add 131,072 bytes.
        if (strip.level != lastLevel) bytes += std::size_t(strip.width) * std::size_t(strip.height) * sizeof(Pixel);
        UploadStrip(strip, finestLevel);
        lastLevel = strip.level;
    };
    const Pixel clear;
    if (!Guard(texture.Name(), [&] { texture.HandOver(take); }) || lastLevel < 0) {
        // Must be 0 before the single pixel is taken, or `take` would skip its level. As this is
        // the caller's own variable, no later frame will find the texture too coarse and upload it
        // again for that reason.
        finestLevel = 0;
        take({0, 1, 1, 0, {&clear, 1}});
    }
    // Levels 2 to 5 of the texture are 0 to 3 on the device, so the last one is 5 - 2 = 3.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel - finestLevel);
    return bytes;
}

/// Drivers may reckon the level of detail a little finer than the exact figure, by up to half a level.
constexpr float kReckoningSlack = 0.5f;

/// The level of detail at which a triangle is sampled: how many halvings bring the texels that one step of a pixel
/// crosses, along the screen axis where they are most, down to one.
float DetailOf(const DrawList::Point& a, const DrawList::Point& b, const DrawList::Point& c, Vec2 texels) {
    const Vec2 p1 = b.position - a.position, p2 = c.position - a.position;
    const float determinant = p1.x * p2.y - p1.y * p2.x;
    if (std::abs(determinant) < 1e-6f) return std::numeric_limits<float>::infinity(); // nothing of it is drawn
    const Vec2 t1 = (b.uv - a.uv) * texels, t2 = (c.uv - a.uv) * texels;
    // Solves for the texels crossed by one pixel to the right and one upward. For a right triangle
    // with sides of 100 pixels that shows 400 by 400 texels, both lengths are 4, and log2(4) gives
    // level 2.
    const Vec2 alongX = (t1 * p2.y - t2 * p1.y) / determinant, alongY = (t2 * p1.x - t1 * p2.x) / determinant;
    return std::log2(std::max(glm::length(alongX), glm::length(alongY)));
}

/// The finest level that the driver may sample for a triangle of that level of detail. Blending takes the two levels
/// around the figure; otherwise the nearest is taken, and the largest up to half a level beyond it.
int FinestSampled(float detail, const Quality::Level& quality) {
    // With no bias, a detail of 2.2 is reckoned as 1.7. Blending then needs level 1, the finer of
    // its two neighbours, while the nearest is ceil(2.2) - 1 = 2. An enlarged picture can give a
    // negative result when blending, which the caller clamps.
    const float reckoned = detail + quality.mipmapBias - kReckoningSlack;
    constexpr float kNearestStep = 0.5f;
    if (quality.blendsMipmaps) return int(std::floor(reckoned));
    return reckoned <= kNearestStep ? 0 : int(std::ceil(reckoned + kNearestStep)) - 1;
}

} // namespace

GraphicsDevice::GraphicsDevice()
    : _program(MakeProgram()), _sampler(Generate(glGenSamplers)), _framebuffer(Generate(glGenFramebuffers)),
      _renderbuffer(Generate(glGenRenderbuffers)) {
    glUseProgram(_program);
    // The vertex array comes first, because it remembers the index buffer and the attributes that
    // are set while it is bound.
    glBindVertexArray(Generate(glGenVertexArrays));
    glBindBuffer(GL_ARRAY_BUFFER, Generate(glGenBuffers));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Generate(glGenBuffers));
    DescribePoints();
    glBindSampler(0, _sampler);
    glSamplerParameteri(_sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Expects colors already multiplied by their alpha: white at half strength is 0.5 in all four
    // channels.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _startsEarly = renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
    Resources::Releasing() += {this, &GraphicsDevice::BeginRelease};
}

void GraphicsDevice::DrawToWindow(const DrawList& list) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Draw(list);
}

void GraphicsDevice::DrawOffscreen(const DrawList& list) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // The storage is made anew only when the size changes.
    if (const glm::ivec2 size(list.ScreenSize()); size != _offscreenSize) {
        glBindRenderbuffer(GL_RENDERBUFFER, _renderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _renderbuffer);
        if (glGetError() != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("The graphics driver cannot draw a picture of this size.");
        // Noted only after the checks, so a size that failed is tried again the next time.
        _offscreenSize = size;
    }
    Draw(list);
}

Bitmap GraphicsDevice::ReadOffscreen() const {
    Bitmap picture(_offscreenSize.x, _offscreenSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL hands over the bottom row first. Swapping rows from both ends inward turns the
    // picture over, and the middle row of an odd height stays in place.
    for (int top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&picture.At(0, top), &picture.At(0, top + 1), &picture.At(0, bottom));
    // Blending leaves all kinds of alpha behind, but the finished picture is opaque.
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void GraphicsDevice::Finish() { glFinish(); }

std::size_t GraphicsDevice::TextureBytes() const {
    std::size_t bytes = 0;
    for (const HeldTexture& held : _textures) bytes += held.bytes;
    return bytes;
}

void GraphicsDevice::FindFinestLevels(const DrawList& list) {
    _finestLevels.clear();
    const Quality::Level& quality = Quality::kLevels.at(std::size_t(Quality::Current()));
    const auto points = list.Points();
    const auto indices = list.Indices();
    for (const DrawList::Batch& batch : list.Batches()) {
        const Texture* texture = batch.settings.texture;
        // A texture without halvings has just one level; it gets no entry, and `Bind` then takes
        // level 0.
        if (!texture || texture->Halvings() == 0) continue;
        const Vec2 texels(texture->Width(), texture->Height());
        // Infinity gives way to any finite detail, so triangles without an area do not count in
        // the minimum.
        float detail = std::numeric_limits<float>::infinity();
        for (std::uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3)
            detail =
                std::min(detail, DetailOf(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]], texels));
        const int coarsest = LevelCount(texture->Width(), texture->Height(), texture->Halvings()) - 1;
        // If no triangle of the batch covers anything, the smallest level will do.
        const int level = std::isfinite(detail) ? std::clamp(FinestSampled(detail, quality), 0, coarsest) : coarsest;
        const auto found = std::ranges::find(_finestLevels, texture, &std::pair<const Texture*, int>::first);
        if (found == _finestLevels.end())
            _finestLevels.emplace_back(texture, level);
        else
            found->second = std::min(found->second, level);
    }
}

void GraphicsDevice::Draw(const DrawList& list) {
    SetFrameState(list);
    FindFinestLevels(list);
    if (const std::optional<Color>& color = list.Background()) {
        // Clearing obeys the scissor, which is still set to the last clip of the frame before.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(color->r, color->g, color->b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glEnable(GL_SCISSOR_TEST);
    const std::span<const DrawList::Batch> batches = list.Batches();
    for (const DrawList::Batch& batch : batches) {
        DrawBatch(batch);
        // A picture that covers the screen comes first: sent on at once, it keeps the driver's threads busy.
        if (_startsEarly && &batch == batches.data() && !list.Background()) glFlush();
    }
    // Has to follow the batches, since `Bind` notes there which textures this frame draws.
    DropTextures();
}

void GraphicsDevice::SetFrameState(const DrawList& list) const {
    const Vec2 size = list.ScreenSize();
    const Quality::Level& quality = Quality::kLevels.at(std::size_t(Quality::Current()));
    glViewport(0, 0, GLsizei(size.x), GLsizei(size.y));
    glUniform2f(glGetUniformLocation(_program, "screenSize"), size.x, size.y);
    glUniform1f(glGetUniformLocation(_program, "mipmapBias"), quality.mipmapBias);
    glSamplerParameteri(_sampler, GL_TEXTURE_MIN_FILTER,
                        quality.blendsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    // The points and indices of the whole list go up once; each batch then draws its own range of
    // them.
    Fill(GL_ARRAY_BUFFER, list.Points());
    Fill(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
}

void GraphicsDevice::DrawBatch(const DrawList::Batch& batch) {
    const auto& [texture, clip, blends] = batch.settings;
    // Without a texture the white pixel is sampled, which leaves the point's color as it is.
    Bind(texture ? *texture : _white);
    glScissor(GLint(clip.min.x), GLint(clip.min.y), GLsizei(clip.Width()), GLsizei(clip.Height()));
    (blends ? glEnable : glDisable)(GL_BLEND);
    // The start is given in bytes: a first index of 6 is an offset of 24.
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(std::uint32_t)));
}

void GraphicsDevice::Bind(const Texture& texture) {
    const auto needed = std::ranges::find(_finestLevels, &texture, &std::pair<const Texture*, int>::first);
    const int finestLevel = needed == _finestLevels.end() ? 0 : needed->second;
    auto held = std::find_if(_textures.begin(), _textures.end(), [&](auto& each) { return each.texture == &texture; });
    // A texture held from level 1 on also serves a frame that needs level 2, but one that needs
    // level 0 uploads it again. Finer levels, once held, are kept.
    const bool isNew = held == _textures.end(),
               uploads = isNew || !texture.IsOnDevice() || finestLevel < held->finestLevel;
    if (isNew) held = _textures.insert(held, {&texture, 0});
    if (uploads) {
        // The storage of a texture is made once, so new pixels go to a new one. Name 0 is no texture.
        glDeleteTextures(1, &held->name);
        held->name = Generate(glGenTextures);
    }
    glBindTexture(GL_TEXTURE_2D, held->name);
    if (uploads) {
        held->finestLevel = finestLevel;
        held->bytes = Upload(texture, held->finestLevel);
    } else if (texture.HasChangedRows())
        texture.HandOverChangedRows([](const Strip& strip) { UploadStrip(strip); });
    texture.NoteDrawn();
}

// Only the next frame tells which of the old scene's pictures are still on the screen.
void GraphicsDevice::BeginRelease() {
    // The marks are set now and acted on at the end of the next `Draw`.
    Texture::MarkUnused();
    _releasing = true;
}

void GraphicsDevice::DropTextures() {
    // Must come before the sweep below, which asks each texture whether it is still on the device.
    if (std::exchange(_releasing, false)) Texture::ReleaseMarked();
    std::erase_if(_textures, [](const HeldTexture& held) {
        // The reference may have become empty because the texture itself is gone; its name on the
        // device still has to be deleted.
        if (held.texture && held.texture->IsOnDevice()) return false;
        glDeleteTextures(1, &held.name);
        return true;
    });
}

} // namespace engine
