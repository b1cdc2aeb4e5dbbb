// The CPU side of drawing: turns a DrawList into quads (simple and nine-sliced images, vertical
// fill, glyphs, mask shapes) and groups them into as few draw calls as painter's order allows.
// Items whose screen boxes do not overlap may be reordered so that equal states draw together.
// Needs no GPU; the GL backend draws a BatchFrame as it is.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Font;
class SpriteAtlas;

// One corner of a quad. Colours are premultiplied; `grey` is 1 for the grey material; `coverage`
// is 0 for pictures, kMaskShape for the shape of a mask (no colour, texels under half opaque left
// out), else the scale that turns a glyph's distance texel into coverage.
struct BatchVertex {
  float x, y, u, v;
  std::uint8_t r, g, b, a;
  float grey, coverage;
};

constexpr float kMaskShape = -1.0f;

enum class BatchTexture : std::uint8_t { Atlas, Font };
// Test: draw where the stencil equals `stencilRef`. Increment / Decrement: no colour, the
// texture's shape (alpha-tested) adds / removes one mask level where the stencil equals the ref.
enum class StencilMode : std::uint8_t { Test, Increment, Decrement };

struct Batch {
  BatchTexture texture = BatchTexture::Atlas;
  StencilMode stencil = StencilMode::Test;
  int stencilRef = 0;
  int firstVertex = 0;  // four vertices per quad
  int quadCount = 0;
};

// The picture the renderer spreads over the whole window, behind the view: where it sits in the
// atlas, its shape in pixels and its premultiplied tint. Not shown: the window around is black.
struct BatchBackdrop {
  bool shown = false;
  float uv[4] = {0, 0, 0, 0};
  float width = 0, height = 0;
  std::uint8_t rgba[4] = {0, 0, 0, 255};
};

// What covers each cell of a coarse grid over the view, as one digest of the quads over it in
// painter's order: a cell whose digest differs from the last drawn frame's shows something else
// now, a cell whose digest is the same shows the same pixels (the renderer redraws only the first).
struct BatchCells {
  static constexpr int kColumns = 24, kRows = 40;
  std::vector<std::uint64_t> digests;  // kColumns x kRows, rows from the bottom
  bool operator==(const BatchCells&) const = default;
};

struct BatchFrame {
  std::vector<BatchVertex> vertices;
  std::vector<Batch> batches;
  Color clearColor{0, 0, 0, 1};
  BatchBackdrop backdrop;
  BatchCells cells;
  int drawCalls() const { return static_cast<int>(batches.size()); }
};

// The screen in world units (10 tall, x = 0 at the centre) and its height in pixels.
struct BatchView {
  float worldHeight = 10;
  float aspect = 9.0f / 16.0f;
  int pixelHeight = 960;
};

class SpriteBatcher {
 public:
  // One draw call of quads must fit 16-bit indices.
  static constexpr int kMaxQuadsPerBatch = 16383;
  static constexpr int kMaxMaskDepth = 255;

  // Without an atlas, sprites draw with the uv they carry; without a font, the default one.
  void SetAtlas(SpriteAtlas* atlas) { atlas_ = atlas; }
  void SetFont(Font* font) { font_ = font; }
  void Build(const DrawList& list, const BatchView& view, BatchFrame& out);

 private:
  struct Piece {
    std::uint32_t key = 0;
    int depth = 0;
    int firstQuad = 0, quadCount = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
  };
  struct Cell {
    int depth = -1;
    std::uint32_t key = 0;
    bool mixed = false;
  };

  struct OpenMask {
    int firstQuad = 0, quadCount = 0;
    bool counted = false;  // whether it took a stencil level
  };

  void AddImage(const DrawItem& item, const Color& tint, bool maskShape = false);
  void AddText(const DrawItem& item);
  void AddQuad(const Vector2 p[4], const float uv[4], const std::uint8_t rgba[4], float grey, float coverage);
  void FinishPiece(std::uint32_t key, int firstQuad);
  void AssignDepths();
  void DigestCells(BatchCells& out) const;
  void Emit(BatchFrame& out);
  void AddItems(const DrawList& list);
  void SetBackdrop(const Backdrop& backdrop, BatchBackdrop& out);
  const float* UvOf(const Sprite* sprite);

  SpriteAtlas* atlas_ = nullptr;
  Font* font_ = nullptr;
  BatchView view_;
  std::vector<BatchVertex> quads_;
  std::vector<Piece> pieces_;
  std::vector<std::uint64_t> order_;  // layer, state and index of each piece, in draw order
  std::vector<Cell> grid_;
  std::vector<OpenMask> maskStack_;
  std::vector<TextLine> lines_;      // the lines of the text being laid out
  bool deferNew_ = false;            // the first pass of a frame skips what is new
  std::vector<Sprite*> fresh_;       // sprites of this frame not in the atlas yet
  std::vector<char32_t> newGlyphs_;  // codepoints of this frame not in the font yet
};

}  // namespace engine
