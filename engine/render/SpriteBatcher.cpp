/*
 * Turns a draw list into vertices and draw batches, with as few changes of texture and stencil
 * state as overlap allows. Build walks the items into quads, grouped into one piece per visible
 * item; if that pass met sprites or glyphs not yet in their atlases, it prepares them together and
 * walks the list again. The pieces are then digested in list order, sorted into layers when their
 * states differ, and copied out by Emit. Pieces refer to quads by index, so both lists belong to
 * the same pass, and the view and font must be set before items are added.
 */
#include "engine/render/SpriteBatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

constexpr int kGridSide = 64;
constexpr float kNoUv[4] = {0, 0, 0, 0};

// The stencil reference is not masked here, so it must stay within 0..255 or it would spill into
// the mode's bits. AssignDepths leaves the key 20 bits, so texture values must stay below 16.
std::uint32_t MakeKey(BatchTexture texture, StencilMode stencil, int ref) {
  return static_cast<std::uint32_t>(texture) << 16 | static_cast<std::uint32_t>(stencil) << 8 |
         static_cast<std::uint32_t>(ref);
}

// Undoes MakeKey. Emit fills in the first vertex and the quad count afterwards.
Batch BatchOf(std::uint32_t key) {
  Batch b;
  b.texture = static_cast<BatchTexture>(key >> 16);
  b.stencil = static_cast<StencilMode>((key >> 8) & 0xFF);
  b.stencilRef = static_cast<int>(key & 0xFF);
  return b;
}

// Clamped to 0..1 first, so adding a half and truncating rounds to the nearest byte.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

// Colour is multiplied by the clamped alpha before it is clamped itself, so an over-bright tint
// keeps its strength: red 2 at alpha 0.5 gives bytes 255 and 128.
void Premultiplied(const Color& c, std::uint8_t out[4]) {
  float a = Mathf::Clamp01(c.a);
  out[0] = ToByte(c.r * a);
  out[1] = ToByte(c.g * a);
  out[2] = ToByte(c.b * a);
  out[3] = ToByte(a);
}

// The item's rectangle as an origin and two edge vectors: P(s, t) = origin + s·across + t·up.
struct ItemFrame {
  // The third corner is ignored, so the item is taken to be a parallelogram; rotated and skewed
  // items work because positions follow the edge vectors. The lengths must be declared after the
  // vectors, as members are initialised in declaration order.
  Vector2 origin, across, up;
  float width, height;
  explicit ItemFrame(const DrawItem& item)
      : origin(item.corners[0]),
        across(item.corners[3] - item.corners[0]),
        up(item.corners[1] - item.corners[0]),
        width(across.magnitude()),
        height(up.magnitude()) {}
  Vector2 At(float s, float t) const { return origin + across * s + up * t; }
};

// Stops along one side of a nine-slice: positions 0..1 in the rectangle and the matching uv.
struct Stops {
  // Entries from `count` on are unused zeros; a side has two stops when plain and four when
  // sliced.
  float pos[4];
  float uv[4];
  int count;
};

// Borders are in sprite pixels and borderScale turns them into world units. With uv 0..1, borders
// 10 and 20 of 100 pixels, scale 0.01 and a side 2 long, the positions are 0, 0.05, 0.9, 1 and the
// uv 0, 0.1, 0.8, 1.
Stops SliceStops(float uv0, float uv1, float lowBorder, float highBorder, float spritePixels, float worldSize,
                 float borderScale, bool sliced) {
  if (!sliced || worldSize <= 0 || spritePixels <= 0 || lowBorder + highBorder <= 0)
    return {{0, 1, 0, 0}, {uv0, uv1, 0, 0}, 2};
  float low = lowBorder * borderScale, high = highBorder * borderScale;
  // Borders of 3 and 1 on a side of 2 become 1.5 and 0.5, so the inner stops meet at 0.75 and the
  // middle has no width.
  if (low + high > worldSize) {  // borders wider than the rectangle shrink together
    float shrink = worldSize / (low + high);
    low *= shrink;
    high *= shrink;
  }
  float du = uv1 - uv0;
  // The uv stops use the unshrunk borders, so a narrow rectangle squeezes the whole border picture
  // instead of cropping it.
  return {{0, low / worldSize, 1 - high / worldSize, 1},
          {uv0, uv0 + du * lowBorder / spritePixels, uv1 - du * highBorder / spritePixels, uv1},
          4};
}

}  // namespace

// Gives the uv to draw a sprite with; a null sprite takes the white patch, which makes a plain
// coloured rectangle. The pointer leads into the sprite or the atlas, so callers copy the values
// before more packing can change them.
const float* SpriteBatcher::UvOf(const Sprite* sprite) {
  if (!sprite) return atlas_ ? atlas_->whiteUv() : kNoUv;
  if (!atlas_) return sprite->uv;
  if (sprite == SpriteRegistry::Placeholder()) return atlas_->placeholderUv();
  auto* known = const_cast<Sprite*>(sprite);
  if (!atlas_->Refresh(known)) {
    // The placeholder uv only fills in for this pass, whose quads Build throws away. Packing at
    // once could move sprites whose uv earlier quads have already copied. A sprite used twice is
    // queued twice.
    if (deferNew_) {
      fresh_.push_back(known);
      return atlas_->placeholderUv();
    }
    atlas_->Ensure(known);
  }
  return sprite->placeholder ? atlas_->placeholderUv() : sprite->uv;
}

// Adds exactly four vertices, which lets the rest of the code count quads as size / 4. Grey and
// coverage travel with each vertex, so items that differ in them can still share a batch.
void SpriteBatcher::AddQuad(const Vector2 p[4], const float uv[4], const std::uint8_t rgba[4], float grey,
                            float coverage) {
  // Corners in the DrawItem order: bottom-left, top-left, top-right, bottom-right.
  const float us[4] = {uv[0], uv[0], uv[2], uv[2]};
  const float vs[4] = {uv[1], uv[3], uv[3], uv[1]};
  for (int i = 0; i < 4; ++i)
    quads_.push_back({p[i].x, p[i].y, us[i], vs[i], rgba[0], rgba[1], rgba[2], rgba[3], grey, coverage});
}

// Cuts the item into one quad, or up to nine when sliced, and fills it from the bottom edge
// upward. A fill of 0 adds no quads, and FinishPiece then makes no piece.
void SpriteBatcher::AddImage(const DrawItem& item, const Color& tint, bool maskShape) {
  ItemFrame frame(item);
  const Sprite* sprite = item.sprite;
  const float* uv = UvOf(sprite);
  // The placeholder patch is stretched plainly, since the borders describe a picture that is not
  // there.
  bool sliced = item.sliced && sprite && sprite->sliced() && !sprite->placeholder;
  float sw = sprite ? static_cast<float>(sprite->width) : 0, sh = sprite ? static_cast<float>(sprite->height) : 0;
  const float* border = sprite ? sprite->border : kNoUv;
  Stops xs = SliceStops(uv[0], uv[2], border[0], border[2], sw, frame.width, item.borderScale, sliced);
  Stops ys = SliceStops(uv[1], uv[3], border[1], border[3], sh, frame.height, item.borderScale, sliced);
  float fill = Mathf::Clamp01(item.fillAmount);
  std::uint8_t rgba[4] = {0, 0, 0, 0};  // a mask's shape draws no colour
  if (!maskShape) Premultiplied(tint, rgba);
  float grey = item.material == DrawMaterial::Grey && !maskShape ? 1.0f : 0.0f;
  const float coverage = maskShape ? kMaskShape : 0.0f;
  for (int row = 0; row + 1 < ys.count && ys.pos[row] < fill; ++row) {
    float t0 = ys.pos[row], t1 = std::min(ys.pos[row + 1], fill);
    if (t1 <= t0) continue;
    float v0 = ys.uv[row];
    // The top row is cut in the picture as well as in the rectangle, so filling reveals the sprite
    // without squashing it. A row from 0.2 to 0.8 with fill 0.5 takes 0.3 / 0.6, half of its uv
    // span. The divisor is positive because t1 > t0 was checked.
    float v1 = ys.uv[row] + (ys.uv[row + 1] - ys.uv[row]) * (t1 - t0) / (ys.pos[row + 1] - t0);
    for (int col = 0; col + 1 < xs.count; ++col) {
      float s0 = xs.pos[col], s1 = xs.pos[col + 1];
      if (s1 <= s0) continue;
      const Vector2 p[4] = {frame.At(s0, t0), frame.At(s0, t1), frame.At(s1, t1), frame.At(s1, t0)};
      const float quadUv[4] = {xs.uv[col], v0, xs.uv[col + 1], v1};
      AddQuad(p, quadUv, rgba, grey, coverage);
    }
  }
}

void SpriteBatcher::AddText(const DrawItem& item) {
  Font& font = *font_;
  ItemFrame frame(item);
  // Guards the divisions below, which turn the edges into unit vectors.
  if (frame.width < 1e-6f || frame.height < 1e-6f) return;
  Vector2 ex = frame.across / frame.width, ey = frame.up / frame.height;
  std::uint8_t rgba[4];
  Premultiplied(item.color, rgba);
  float grey = item.material == DrawMaterial::Grey ? 1.0f : 0.0f;
  // fontSize over atlas pixels per em is world units per texel; the view turns that into screen
  // pixels. At size 2, with 50 atlas pixels per em and 1000 pixels showing 10 world units, a texel
  // covers 4 pixels.
  float screenPixelsPerTexel = item.fontSize / Font::kAtlasPixelsPerEm * view_.pixelHeight / view_.worldHeight;
  float coverage = screenPixelsPerTexel * 255.0f / Font::kSdfPixelDistScale;
  float size = item.fontSize;
  TextLayout::Place(font, item.text, size, frame.width, frame.height, item.align, lines_);
  for (const TextLine& line : lines_) {
    float pen = line.x;
    char32_t previous = 0;
    // NextCodepoint moves `pos` on, so the loop has no step of its own. `previous` starts at 0 on
    // each line, so no kerning reaches across a line break.
    for (std::size_t pos = 0; pos < line.text.size();) {
      char32_t cp = NextCodepoint(line.text, pos);
      if (previous) pen += font.Kerning(previous, cp) * size;
      previous = cp;
      const Glyph* known = font.FindGlyph(cp);
      // Skipping the glyph also skips its advance, so the rest of the line is misplaced in this
      // pass. That does no harm, because a queued glyph makes Build lay everything out again.
      if (!known && deferNew_) {
        newGlyphs_.push_back(cp);
        continue;
      }
      const Glyph& g = known ? *known : font.GetGlyph(cp);
      // A glyph without a picture adds no quad but still moves the pen.
      if (g.atlasW > 0) {
        auto at = [&](float x, float y) {
          return frame.origin + ex * (pen + x * size) + ey * (line.baseline + y * size);
        };
        const Vector2 p[4] = {at(g.x0, g.y0), at(g.x0, g.y1), at(g.x1, g.y1), at(g.x1, g.y0)};
        // Glyph uv stay in texels until drawn: the font atlas may grow while this text is laid out.
        const float uv[4] = {static_cast<float>(g.atlasX), static_cast<float>(g.atlasY + g.atlasH),
                             static_cast<float>(g.atlasX + g.atlasW), static_cast<float>(g.atlasY)};
        AddQuad(p, uv, rgba, grey, coverage);
      }
      pen += g.advance * size;
    }
  }
}

// Closes the item whose quads run from firstQuad to the end of quads_, so it must be called before
// another item adds any. A piece outside the view is dropped, but its quads stay, as MaskEnd may
// still copy them by index. A mask's begin and end have the same quads and so the same box: both
// are kept or both dropped, which keeps the stencil balanced.
void SpriteBatcher::FinishPiece(std::uint32_t key, int firstQuad) {
  int count = static_cast<int>(quads_.size() / 4) - firstQuad;
  if (count <= 0) return;
  Piece piece;
  piece.key = key;
  piece.firstQuad = firstQuad;
  piece.quadCount = count;
  piece.minX = piece.minY = INFINITY;
  piece.maxX = piece.maxY = -INFINITY;
  for (std::size_t v = static_cast<std::size_t>(firstQuad) * 4; v < quads_.size(); ++v) {
    piece.minX = std::min(piece.minX, quads_[v].x);
    piece.maxX = std::max(piece.maxX, quads_[v].x);
    piece.minY = std::min(piece.minY, quads_[v].y);
    piece.maxY = std::max(piece.maxY, quads_[v].y);
  }
  float halfW = view_.worldHeight * view_.aspect / 2, halfH = view_.worldHeight / 2;
  bool visible = piece.maxX > -halfW && piece.minX < halfW && piece.maxY > -halfH && piece.minY < halfH;
  if (visible) pieces_.push_back(piece);
}

// Gives each piece the lowest layer that keeps painter's order: above every earlier piece whose
// box it overlaps, on the same layer as one of the same state. Overlap is judged on a coarse grid
// over the screen, which can only add layers, never wrongly reorder.
void SpriteBatcher::AssignDepths() {
  grid_.assign(std::size_t{kGridSide} * kGridSide, Cell{});
  float halfW = view_.worldHeight * view_.aspect / 2, halfH = view_.worldHeight / 2;
  float cellW = 2 * halfW / kGridSide, cellH = 2 * halfH / kGridSide;
  // Clamping puts the parts of a piece beyond the screen into the edge cells, so indices stay
  // within the grid.
  auto column = [&](float x) {
    return std::clamp(static_cast<int>(std::floor((x + halfW) / cellW)), 0, kGridSide - 1);
  };
  auto row = [&](float y) { return std::clamp(static_cast<int>(std::floor((y + halfH) / cellH)), 0, kGridSide - 1); };
  for (Piece& piece : pieces_) {
    int c0 = column(piece.minX), c1 = column(piece.maxX), r0 = row(piece.minY), r1 = row(piece.maxY);
    int depth = 0;
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) {
        const Cell& cell = grid_[r * kGridSide + c];
        if (cell.depth < 0) continue;
        // The same state may share the layer, another state must go one higher. An image lies on
        // layer 0, text over it on 1, an image over that text on 2, while text over untouched
        // cells goes back to 0.
        depth = std::max(depth, cell.depth + (cell.mixed || cell.key != piece.key ? 1 : 0));
      }
    piece.depth = depth;
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) {
        Cell& cell = grid_[r * kGridSide + c];
        if (depth > cell.depth) {
          cell = Cell{depth, piece.key, false};
        } else if (cell.key != piece.key) {
          cell.mixed = true;
        }
      }
  }
  // Draw order: by layer, then state, then list order; packed in one integer for a fast sort.
  order_.clear();
  // The index takes the low 24 bits, the key the next 20 and the layer the rest, so a frame must
  // stay below 16777216 pieces. The index also keeps overlapping pieces of one state in list
  // order.
  for (std::size_t i = 0; i < pieces_.size(); ++i)
    order_.push_back(static_cast<std::uint64_t>(pieces_[i].depth) << 44 |
                     static_cast<std::uint64_t>(pieces_[i].key) << 24 | i);
  std::sort(order_.begin(), order_.end());
}

// Copies the pieces in draw order, extending the last batch while the state matches and it has
// room. Vertices of a batch therefore lie together, starting at firstVertex.
void SpriteBatcher::Emit(BatchFrame& out) {
  out.vertices.clear();
  out.batches.clear();
  out.vertices.reserve(quads_.size());
  // Read after all text is laid out, so the texel uv are divided by the size the atlas ended up
  // with.
  float fontAtlas = static_cast<float>(font_->atlasSize());
  for (std::uint64_t entry : order_) {
    const Piece& piece = pieces_[entry & 0xFFFFFF];
    for (int q = 0; q < piece.quadCount; ++q) {
      Batch* batch = out.batches.empty() ? nullptr : &out.batches.back();
      std::uint32_t batchKey = batch ? MakeKey(batch->texture, batch->stencil, batch->stencilRef) : 0;
      if (!batch || batchKey != piece.key || batch->quadCount >= kMaxQuadsPerBatch) {
        Batch next = BatchOf(piece.key);
        next.firstVertex = static_cast<int>(out.vertices.size());
        out.batches.push_back(next);
        batch = &out.batches.back();
      }
      int count = std::min(piece.quadCount - q, kMaxQuadsPerBatch - batch->quadCount);
      auto first = quads_.begin() + (static_cast<std::ptrdiff_t>(piece.firstQuad) + q) * 4;
      std::size_t start = out.vertices.size();
      out.vertices.insert(out.vertices.end(), first, first + std::ptrdiff_t{count} * 4);
      if (batch->texture == BatchTexture::Font)
        for (std::size_t v = start; v < out.vertices.size(); ++v) {
          out.vertices[v].u /= fontAtlas;
          out.vertices[v].v /= fontAtlas;
        }
      batch->quadCount += count;
      // A piece may be split between batches. With room for 10 of its 25 quads, 10 are copied and
      // the loop's own increment brings q to 10, where the next batch begins.
      q += count - 1;
    }
  }
}

void SpriteBatcher::Build(const DrawList& list, const BatchView& view, BatchFrame& out) {
  if (!font_) font_ = Font::Default();
  view_ = view;
  out.clearColor = list.clearColor;
  // Sprites and glyphs new to this frame are skipped at first, then packed and rasterised
  // together (pictures decode and glyphs draw side by side), and the frame is made again.
  deferNew_ = true;
  // Called for its side effect: a new backdrop sprite joins the queue and is packed with the
  // others.
  if (list.backdrop.sprite) UvOf(list.backdrop.sprite);
  AddItems(list);
  deferNew_ = false;
  if (!fresh_.empty() || !newGlyphs_.empty()) {
    if (!fresh_.empty()) atlas_->EnsureAll(fresh_);
    if (!newGlyphs_.empty()) font_->PrepareGlyphs(newGlyphs_);
    fresh_.clear();
    newGlyphs_.clear();
    // AddItems clears the lists first, so this replaces the incomplete pass instead of adding to
    // it.
    AddItems(list);
  }
  SetBackdrop(list.backdrop, out.backdrop);
  // Must follow the final AddItems, whose pieces and quads it reads.
  DigestCells(out.cells);
  // A list of one state keeps its order as it is; only mixed states need layers.
  bool mixed = std::any_of(pieces_.begin(), pieces_.end(), [&](const Piece& p) { return p.key != pieces_[0].key; });
  if (mixed) {
    AssignDepths();
  } else {
    order_.resize(pieces_.size());
    // A bare index is enough here, since Emit looks at the low 24 bits alone.
    for (std::size_t i = 0; i < pieces_.size(); ++i) order_[i] = i;
  }
  Emit(out);
}

// Each piece (one item's quads, in list order) folds the digest of its vertices and its state into
// every cell its box touches.
void SpriteBatcher::DigestCells(BatchCells& out) const {
  constexpr int kColumns = BatchCells::kColumns, kRows = BatchCells::kRows;
  // A cell that no piece touches keeps the seed.
  out.digests.assign(static_cast<std::size_t>(kColumns) * kRows, DrawHash::kSeed);
  const float halfW = view_.worldHeight * view_.aspect / 2, halfH = view_.worldHeight / 2;
  const float cellW = 2 * halfW / kColumns, cellH = 2 * halfH / kRows;
  auto column = [&](float x) { return std::clamp(static_cast<int>(std::floor((x + halfW) / cellW)), 0, kColumns - 1); };
  auto row = [&](float y) { return std::clamp(static_cast<int>(std::floor((y + halfH) / cellH)), 0, kRows - 1); };
  for (const Piece& piece : pieces_) {
    // The state is mixed in because equal vertices under another stencil state draw differently.
    std::uint64_t h = 1469598103934665603ull ^ piece.key;
    // Hashes the vertices as raw 32-bit words, so BatchVertex must have a size divisible by four
    // and no padding, whose bytes would be arbitrary. Text is hashed with its uv still in texels.
    const auto* words =
        reinterpret_cast<const std::uint32_t*>(quads_.data() + static_cast<std::size_t>(piece.firstQuad) * 4);
    const std::size_t count =
        static_cast<std::size_t>(piece.quadCount) * 4 * sizeof(BatchVertex) / sizeof(std::uint32_t);
    for (std::size_t k = 0; k < count; ++k) h = (h ^ words[k]) * 1099511628211ull;
    const int c0 = column(piece.minX), c1 = column(piece.maxX), r0 = row(piece.minY), r1 = row(piece.maxY);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) {
        std::uint64_t& cell = out.digests[static_cast<std::size_t>(r) * kColumns + c];
        // The result depends on the order of folding, so swapping two different overlapping pieces
        // changes the cell even though the same pieces are drawn.
        cell = (cell ^ h) * 1099511628211ull + 0x9E3779B97F4A7C15ull;
      }
  }
}

void SpriteBatcher::SetBackdrop(const Backdrop& backdrop, BatchBackdrop& out) {
  const Sprite* sprite = backdrop.sprite;
  out.shown = false;
  if (!sprite || !atlas_ || sprite->width <= 0 || sprite->height <= 0 || backdrop.tint.a <= 0) return;
  // Must come before the placeholder test, because looking up the uv may pack the sprite and find
  // its picture missing. When the backdrop is not shown, the other output fields keep their old
  // values.
  const float* uv = UvOf(sprite);
  if (sprite->placeholder) return;  // a picture that did not load leaves the window black
  out.shown = true;
  std::copy(uv, uv + 4, out.uv);
  out.width = static_cast<float>(sprite->width);
  out.height = static_cast<float>(sprite->height);
  Premultiplied(backdrop.tint, out.rgba);
}

// Rebuilds quads_ and pieces_ from the list. `depth` counts the open masks that reached the
// stencil and is the reference value content is tested against. An outermost mask increments at 0,
// its content tests at 1 and its end decrements at 1.
void SpriteBatcher::AddItems(const DrawList& list) {
  quads_.clear();
  pieces_.clear();
  maskStack_.clear();
  int depth = 0;
  for (int index = 0; index < static_cast<int>(list.items.size()); ++index) {
    const DrawItem& item = list.items[index];
    int firstQuad = static_cast<int>(quads_.size() / 4);
    switch (item.kind) {
      case DrawKind::Image: {
        // Skipped before the uv lookup, so a fully transparent image does not cause its sprite to
        // be packed.
        if (item.color.a <= 0) break;
        std::uint32_t key = MakeKey(BatchTexture::Atlas, StencilMode::Test, depth);
        AddImage(item, item.color);
        FinishPiece(key, firstQuad);
        break;
      }
      case DrawKind::Text: {
        if (item.color.a <= 0 || item.fontSize <= 0 || item.text.empty()) break;
        std::uint32_t key = MakeKey(BatchTexture::Font, StencilMode::Test, depth);
        AddText(item);
        FinishPiece(key, firstQuad);
        break;
      }
      case DrawKind::MaskBegin: {
        // Masks nested deeper than the stencil can count leave their content unclipped.
        if (depth >= kMaxMaskDepth) {
          // Still pushed, marked as not counted, so that its MaskEnd pops this entry and not the
          // one of an outer mask.
          maskStack_.push_back({firstQuad, 0, false});
          break;
        }
        std::uint32_t key = MakeKey(BatchTexture::Atlas, StencilMode::Increment, depth);
        // The tint is ignored for a mask shape, and the item's own alpha is not checked, so a
        // transparent mask still clips.
        AddImage(item, Color::white(), true);
        maskStack_.push_back({firstQuad, static_cast<int>(quads_.size() / 4) - firstQuad, true});
        FinishPiece(key, firstQuad);
        ++depth;
        break;
      }
      case DrawKind::MaskEnd: {
        if (maskStack_.empty()) break;  // an end without a begin changes nothing
        OpenMask mask = maskStack_.back();
        maskStack_.pop_back();
        if (!mask.counted) break;
        std::uint32_t key = MakeKey(BatchTexture::Atlas, StencilMode::Decrement, depth);
        quads_.reserve(quads_.size() + static_cast<std::size_t>(mask.quadCount) * 4);
        // Repeats the begin's quads so the decrement covers the same area as the increment.
        // Reading by index stays valid while the vector being read also grows, and the bound comes
        // from the mask, not from the changing size.
        for (int v = mask.firstQuad * 4; v < (mask.firstQuad + mask.quadCount) * 4; ++v) quads_.push_back(quads_[v]);
        FinishPiece(key, firstQuad);
        --depth;
        break;
      }
    }
  }
}

}  // namespace engine
