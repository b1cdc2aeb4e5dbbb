// The OpenGL ES 2 / WebGL 1 backend: one shader (GLSL ES 1.00) for pictures, distance-field
// glyphs and the grey material, premultiplied-alpha blending, stencil levels for masks, and
// read-back of the frame for screenshots. Needs a current GL context; draws what the
// SpriteBatcher built, one draw call per batch, sending the context only the state that changes
// between batches; counts each drawn frame's cost in FrameStats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/SpriteBatcher.h"

namespace engine {

class Font;
class SpriteAtlas;

// A rectangle of the framebuffer in pixels, from its lower-left corner.
struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;
};

class GlRenderer {
 public:
  GlRenderer() = default;
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the shader and creates buffers; false with `error` when the context cannot.
  bool Init(std::string& error);
  int maxTextureSize() const { return maxTextureSize_; }
  // Whether the atlas may keep no copy of its pixels (the renderer then moves them on the GPU
  // when it grows); asked once after Init.
  bool CanCopyTextures() const;

  // Clears the framebuffer (black around the viewport, or the frame's backdrop spread over the
  // window), then draws the frame into the viewport of the `view` it was built for. A context that
  // keeps its pixels between frames (SetKeepsFrame) redraws, unless `whole`, only the part of the
  // view whose cells changed since the last drawn frame.
  void Draw(const BatchFrame& frame, const BatchView& view, const Viewport& viewport, int framebufferWidth,
            int framebufferHeight, SpriteAtlas& atlas, Font& font, bool whole = true);
  // Whether the framebuffer still holds the last frame's pixels when the next is drawn.
  void SetKeepsFrame(bool keeps) { keepsFrame_ = keeps; }
  // The pixels of the viewport as drawn, rows from the top, opaque.
  Bitmap ReadPixels(const Viewport& viewport) const;
  int lastDrawCalls() const { return lastDrawCalls_; }

 private:
  // What the quads do not say about a frame's pixels: where the view sits, what the textures hold,
  // what is under and around the quads.
  struct ScreenKey {
    int viewport[6] = {0, 0, 0, 0, 0, 0};
    unsigned atlas = 0, font = 0;
    float clear[4] = {0, 0, 0, 0};
    bool backdrop = false;
    float backdropUv[4] = {0, 0, 0, 0};
    std::uint8_t backdropRgba[4] = {0, 0, 0, 0};
    bool operator==(const ScreenKey&) const = default;
  };

  void Upload(SpriteAtlas& atlas, Font& font);
  void ApplyAtlasChanges(SpriteAtlas& atlas);
  ScreenKey KeyOf(const BatchFrame& frame, const Viewport& viewport, int framebufferWidth, int framebufferHeight) const;
  Viewport ChangedArea(const BatchCells& cells, const Viewport& viewport) const;
  void SetFixedState();
  void ApplyStencil(const Batch& batch);
  void BindTexture(unsigned texture);
  void SetViewport(const Viewport& viewport);
  void SetScissor(const Viewport& area);
  void SetScale(float x, float y);
  void SetClearColor(float r, float g, float b);
  void PointAttributesAt(std::size_t offset);
  void PointAttributes(std::size_t offset);
  void DrawBackdrop(const BatchBackdrop& backdrop, std::size_t offset, int framebufferWidth, int framebufferHeight);
  void Release();

  unsigned program_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  unsigned atlasTexture_ = 0, fontTexture_ = 0;
  unsigned atlasVersion_ = ~0u, fontVersion_ = ~0u;
  int atlasTextureWidth_ = 0, atlasTextureHeight_ = 0;  // the size of the atlas texture's last whole upload
  int fontTextureSize_ = 0;
  int uScale_ = -1, uTexture_ = -1;
  int aPosition_ = -1, aUv_ = -1, aColor_ = -1, aParams_ = -1;
  int maxTextureSize_ = 2048;
  int lastDrawCalls_ = 0;
  std::size_t vertexCapacity_ = 0;
  // What the context has set now, so a frame sends only the changes.
  unsigned boundTexture_ = 0;
  StencilMode stencil_ = StencilMode::Test;
  int stencilRef_ = 0;
  Viewport viewport_{-1, -1, -1, -1};
  Viewport scissor_{-1, -1, -1, -1};
  float scale_[2] = {0, 0};
  float clearColor_[3] = {-1, -1, -1};
  std::size_t attributesAt_ = ~std::size_t{0};
  bool keepsFrame_ = false;
  ScreenKey lastKey_;
  BatchCells lastCells_;
};

}  // namespace engine
