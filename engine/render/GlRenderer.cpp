#include "engine/render/GlRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/FrameStats.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute vec2 a_params;
uniform vec2 u_scale;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_params;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_params = a_params;
  gl_Position = vec4(a_position * u_scale, 0.0, 1.0);
}
)";

// v_params.x: 1 for the grey material; v_params.y: 0 for pictures, below 0 for a mask's shape
// (texels under half opaque are not part of it; its colour is none, so blending keeps what is
// drawn and only the stencil changes), else the factor that turns a glyph's distance texel (0.5 on
// the outline) into coverage in screen pixels.
const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_params;
void main() {
  vec4 texel = texture2D(u_texture, v_uv);
  if (v_params.y < 0.0 && texel.a < 0.5) discard;
  vec4 color;
  if (v_params.y > 0.0) {
    float coverage = clamp((texel.a - 0.502) * v_params.y + 0.5, 0.0, 1.0);
    color = v_color * coverage;
  } else {
    color = texel * v_color;
  }
  float luminance = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  color.rgb = mix(color.rgb, vec3(luminance), v_params.x);
  gl_FragColor = color;
}
)";

GLuint Compile(GLenum type, const char* source, std::string& error) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// The pixels a quad covers inside a rectangle of the view: its area (corners in drawing order,
// world units) scaled to pixels, times the share of its bounding box inside the rectangle.
double CoveredPixels(const BatchVertex* q, float left, float right, float bottom, float top, float pixelsPerUnit) {
  double twice = 0;
  float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
  for (int i = 0; i < 4; ++i) {
    const BatchVertex& a = q[i];
    const BatchVertex& b = q[(i + 1) % 4];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    minX = std::min(minX, a.x), maxX = std::max(maxX, a.x);
    minY = std::min(minY, a.y), maxY = std::max(maxY, a.y);
  }
  const double box = static_cast<double>(maxX - minX) * (maxY - minY);
  if (box <= 0) return 0;
  const double inside = std::max(0.0f, std::min(maxX, right) - std::max(minX, left)) *
                        static_cast<double>(std::max(0.0f, std::min(maxY, top) - std::max(minY, bottom)));
  return std::fabs(twice) / 2 * (inside / box) * pixelsPerUnit * pixelsPerUnit;
}

// Whether the quad's bounding box reaches into [left, right] x [bottom, top] (world units): a quad
// that does not can give no fragment inside a scissor of that rectangle.
bool Reaches(const BatchVertex* q, float left, float right, float bottom, float top) {
  float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, q[i].x), maxX = std::max(maxX, q[i].x);
    minY = std::min(minY, q[i].y), maxY = std::max(maxY, q[i].y);
  }
  return maxX > left && minX < right && maxY > bottom && minY < top;
}

GLuint NewTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

GlRenderer::~GlRenderer() { Release(); }

void GlRenderer::Release() {
  if (program_) glDeleteProgram(program_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
  if (atlasTexture_) glDeleteTextures(1, &atlasTexture_);
  if (fontTexture_) glDeleteTextures(1, &fontTexture_);
  program_ = vertexBuffer_ = indexBuffer_ = atlasTexture_ = fontTexture_ = 0;
}

bool GlRenderer::Init(std::string& error) {
  // Errors left from before (calls made while a WebGL context was lost, the old renderer's names
  // freed in the restored one) are not this set-up's: the check below reads only its own. The
  // bound stops a context that reports its loss for ever.
  for (int stale = 0; stale < 32 && glGetError() != GL_NO_ERROR; ++stale) {}
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glBindAttribLocation(program_, 0, "a_position");
  glBindAttribLocation(program_, 1, "a_uv");
  glBindAttribLocation(program_, 2, "a_color");
  glBindAttribLocation(program_, 3, "a_params");
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("shader link: ") + log;
    return false;
  }
  aPosition_ = 0, aUv_ = 1, aColor_ = 2, aParams_ = 3;
  uScale_ = glGetUniformLocation(program_, "u_scale");
  uTexture_ = glGetUniformLocation(program_, "u_texture");
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);

  // Every batch is quads, so one index pattern serves them all.
  std::vector<GLushort> indices(static_cast<std::size_t>(SpriteBatcher::kMaxQuadsPerBatch) * 6);
  for (int q = 0; q < SpriteBatcher::kMaxQuadsPerBatch; ++q) {
    GLushort v = static_cast<GLushort>(q * 4);
    GLushort quad[6] = {v, static_cast<GLushort>(v + 1), static_cast<GLushort>(v + 2),
                        v, static_cast<GLushort>(v + 2), static_cast<GLushort>(v + 3)};
    std::copy(quad, quad + 6, indices.begin() + std::ptrdiff_t{q} * 6);
  }
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &vertexBuffer_);
  atlasTexture_ = NewTexture();
  atlasTextureWidth_ = atlasTextureHeight_ = 0;  // a new texture: its first upload is whole
  fontTexture_ = NewTexture();
  boundTexture_ = fontTexture_;
  SetFixedState();
  PointAttributesAt(0);
  GLenum status = glGetError();
  if (status != GL_NO_ERROR) {
    error = "GL error " + std::to_string(status) + " while setting up the renderer";
    return false;
  }
  return true;
}

void GlRenderer::Upload(SpriteAtlas& atlas, Font& font) {
  if (atlas.version() != atlasVersion_ && atlas.width() > 0) {
    if (atlas.keepsPixels()) {
      BindTexture(atlasTexture_);
      const Bitmap& pixels = atlas.pixels();
      const auto [first, end] = atlas.TakeChangedRows();
      if (pixels.width == atlasTextureWidth_ && pixels.height == atlasTextureHeight_) {
        // The texture kept its size: only the rows of the pictures stored since (a whole upload of
        // a large atlas is a long frame in the browser).
        if (first < end)
          glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, pixels.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                          pixels.at(0, first));
      } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.pixels.data());
        atlasTextureWidth_ = pixels.width;
        atlasTextureHeight_ = pixels.height;
      }
    } else {
      ApplyAtlasChanges(atlas);
    }
    atlasVersion_ = atlas.version();
  }
  if (font.atlasVersion() != fontVersion_) {
    BindTexture(fontTexture_);
    int size = font.atlasSize();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, size, size, 0, GL_ALPHA, GL_UNSIGNED_BYTE, font.atlasPixels().data());
    fontVersion_ = font.atlasVersion();
    fontTextureSize_ = size;
  }
}

// The atlas keeps no copy of its pixels: a grown atlas gets a new texture, into which the
// pictures of the old one are copied at their new places on the GPU; then the new pictures are
// uploaded where they go.
void GlRenderer::ApplyAtlasChanges(SpriteAtlas& atlas) {
  SpriteAtlas::Changes changes = atlas.TakeChanges();
  if (changes.newTexture) {
    GLuint grown = NewTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, atlas.width(), atlas.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (!changes.moves.empty()) {
      GLuint framebuffer = 0;
      glGenFramebuffers(1, &framebuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, atlasTexture_, 0);
      // glCopyTexSubImage2D reads the bound framebuffer: the scissor does not limit it.
      for (const SpriteAtlas::Move& m : changes.moves)
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, m.toX, m.toY, m.fromX, m.fromY, m.w, m.h);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glDeleteFramebuffers(1, &framebuffer);
    }
    glDeleteTextures(1, &atlasTexture_);
    atlasTexture_ = grown;
    boundTexture_ = grown;
  }
  BindTexture(atlasTexture_);
  for (const SpriteAtlas::Upload& up : changes.uploads)
    glTexSubImage2D(GL_TEXTURE_2D, 0, up.x, up.y, up.pixels.width, up.pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    up.pixels.pixels.data());
}

// Whether a texture can be read as a framebuffer here, which ApplyAtlasChanges needs.
bool GlRenderer::CanCopyTextures() const {
  GLuint texture = NewTexture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, boundTexture_);
  return complete && glGetError() == GL_NO_ERROR;
}

// A mask's quads draw no colour (see the fragment shader): only the stencil function and
// operation change between batches.
void GlRenderer::ApplyStencil(const Batch& batch) {
  if (batch.stencilRef != stencilRef_) {
    glStencilFunc(GL_EQUAL, batch.stencilRef, 0xFF);
    stencilRef_ = batch.stencilRef;
  }
  if (batch.stencil != stencil_) {
    const GLenum pass = batch.stencil == StencilMode::Test        ? GL_KEEP
                        : batch.stencil == StencilMode::Increment ? GL_INCR
                                                                  : GL_DECR;
    glStencilOp(GL_KEEP, GL_KEEP, pass);
    stencil_ = batch.stencil;
  }
}

void GlRenderer::BindTexture(unsigned texture) {
  if (texture == boundTexture_) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  boundTexture_ = texture;
}

void GlRenderer::SetViewport(const Viewport& viewport) {
  if (viewport.x == viewport_.x && viewport.y == viewport_.y && viewport.width == viewport_.width &&
      viewport.height == viewport_.height)
    return;
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  viewport_ = viewport;
}

// The scissor stays on; a whole frame's is its viewport.
void GlRenderer::SetScissor(const Viewport& area) {
  if (area.x == scissor_.x && area.y == scissor_.y && area.width == scissor_.width && area.height == scissor_.height)
    return;
  glScissor(area.x, area.y, area.width, area.height);
  scissor_ = area;
}

void GlRenderer::SetScale(float x, float y) {
  if (x == scale_[0] && y == scale_[1]) return;
  glUniform2f(uScale_, x, y);
  scale_[0] = x;
  scale_[1] = y;
}

void GlRenderer::SetClearColor(float r, float g, float b) {
  if (r == clearColor_[0] && g == clearColor_[1] && b == clearColor_[2]) return;
  glClearColor(r, g, b, 1);
  clearColor_[0] = r;
  clearColor_[1] = g;
  clearColor_[2] = b;
}

void GlRenderer::PointAttributesAt(std::size_t offset) {
  if (offset == attributesAt_) return;
  PointAttributes(offset);
  attributesAt_ = offset;
}

// The state every frame shares, set once for the context: one program, one texture unit,
// premultiplied blending, the shared buffers and their four attributes.
void GlRenderer::SetFixedState() {
  glUseProgram(program_);
  glUniform1i(uTexture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glStencilMask(0xFF);
  glClearStencil(0);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_STENCIL_TEST);  // ref 0 over a cleared stencil passes everywhere
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  for (GLuint a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
}

GlRenderer::ScreenKey GlRenderer::KeyOf(const BatchFrame& frame, const Viewport& viewport, int framebufferWidth,
                                        int framebufferHeight) const {
  ScreenKey key;
  key.viewport[0] = viewport.x, key.viewport[1] = viewport.y, key.viewport[2] = viewport.width;
  key.viewport[3] = viewport.height, key.viewport[4] = framebufferWidth, key.viewport[5] = framebufferHeight;
  key.atlas = atlasVersion_;
  key.font = fontVersion_;
  const Color& c = frame.clearColor;
  key.clear[0] = c.r, key.clear[1] = c.g, key.clear[2] = c.b, key.clear[3] = c.a;
  key.backdrop = frame.backdrop.shown;
  std::copy(frame.backdrop.uv, frame.backdrop.uv + 4, key.backdropUv);
  std::copy(frame.backdrop.rgba, frame.backdrop.rgba + 4, key.backdropRgba);
  return key;
}

// The pixels of the view whose cells show something else than in the last drawn frame, as one
// rectangle (a pixel wider on every side); empty when nothing changed.
Viewport GlRenderer::ChangedArea(const BatchCells& cells, const Viewport& viewport) const {
  constexpr int kColumns = BatchCells::kColumns, kRows = BatchCells::kRows;
  int c0 = kColumns, c1 = -1, r0 = kRows, r1 = -1;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const std::size_t at = static_cast<std::size_t>(r) * kColumns + c;
      if (cells.digests[at] == lastCells_.digests[at]) continue;
      c0 = std::min(c0, c), c1 = std::max(c1, c), r0 = std::min(r0, r), r1 = std::max(r1, r);
    }
  if (c1 < 0) return {viewport.x, viewport.y, 0, 0};
  const double cellW = static_cast<double>(viewport.width) / kColumns,
               cellH = static_cast<double>(viewport.height) / kRows;
  const int x0 = std::max(0, static_cast<int>(std::floor(c0 * cellW)) - 1);
  const int x1 = std::min(viewport.width, static_cast<int>(std::ceil((c1 + 1) * cellW)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(r0 * cellH)) - 1);
  const int y1 = std::min(viewport.height, static_cast<int>(std::ceil((r1 + 1) * cellH)) + 1);
  return {viewport.x + x0, viewport.y + y0, x1 - x0, y1 - y0};
}

void GlRenderer::Draw(const BatchFrame& frame, const BatchView& view, const Viewport& viewport, int framebufferWidth,
                      int framebufferHeight, SpriteAtlas& atlas, Font& font, bool whole) {
  const bool bars =
      viewport.x > 0 || viewport.y > 0 || viewport.width < framebufferWidth || viewport.height < framebufferHeight;
  const Color& c = frame.clearColor;
  double fragments = 0;
  Upload(atlas, font);
  // A context that keeps its pixels between frames redraws only where the frame changed, when
  // nothing around the quads changed (the view's place, the textures, the clear colour, the bars).
  const ScreenKey key = KeyOf(frame, viewport, framebufferWidth, framebufferHeight);
  const bool partial = keepsFrame_ && !whole && key == lastKey_ &&
                       lastCells_.digests.size() == frame.cells.digests.size() && !frame.cells.digests.empty();
  const Viewport area = partial ? ChangedArea(frame.cells, viewport) : viewport;
  lastKey_ = key;
  lastCells_ = frame.cells;
  lastDrawCalls_ = 0;
  const double viewPixels = static_cast<double>(viewport.width) * viewport.height;
  if (area.width <= 0 || area.height <= 0) {
    FrameStats::Get().Add({0, 0});
    return;
  }

  // The frame's quads, then the backdrop's four corners after them.
  std::size_t bytes = frame.vertices.size() * sizeof(BatchVertex);
  std::size_t needed = bytes + 4 * sizeof(BatchVertex);
  if (needed > vertexCapacity_) {
    vertexCapacity_ = needed * 3 / 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_STREAM_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), frame.vertices.data());

  if (bars && !partial) {
    // Black around the view, unless the backdrop covers it; then the view's own clear colour.
    SetViewport({0, 0, framebufferWidth, framebufferHeight});
    SetScissor({0, 0, framebufferWidth, framebufferHeight});
    SetClearColor(0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    fragments += static_cast<double>(framebufferWidth) * framebufferHeight;
    if (frame.backdrop.shown) {
      DrawBackdrop(frame.backdrop, bytes, framebufferWidth, framebufferHeight);
      fragments += static_cast<double>(framebufferWidth) * framebufferHeight;
    }
  }
  SetViewport(viewport);
  SetClearColor(c.r * c.a, c.g * c.a, c.b * c.a);
  SetScissor(area);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  fragments += static_cast<double>(area.width) * area.height;
  SetScale(2.0f / (view.worldHeight * view.aspect), 2.0f / view.worldHeight);

  // The attributes point at the buffer's start; a batch past what 16-bit indices reach from there
  // moves them to its own first quad.
  std::size_t baseQuad = attributesAt_ / (4 * sizeof(BatchVertex));
  const float pixelsPerUnit = static_cast<float>(viewport.height) / view.worldHeight;
  const float halfHeight = view.worldHeight / 2, halfWidth = halfHeight * view.aspect;
  // The drawn area in world units, for counting the fragments that pass the scissor.
  const float left = -halfWidth + static_cast<float>(area.x - viewport.x) / pixelsPerUnit;
  const float bottom = -halfHeight + static_cast<float>(area.y - viewport.y) / pixelsPerUnit;
  const float right = left + static_cast<float>(area.width) / pixelsPerUnit;
  const float top = bottom + static_cast<float>(area.height) / pixelsPerUnit;
  constexpr auto kReach = static_cast<std::size_t>(SpriteBatcher::kMaxQuadsPerBatch);
  // A batch wholly outside the scissor is skipped with its state changes (a mask's stencil writes
  // are scissored too); the box tested is a pixel wider, so rounding never drops a fragment.
  const float margin = 1 / pixelsPerUnit;
  for (const Batch& batch : frame.batches) {
    const auto firstQuad = static_cast<std::size_t>(batch.firstVertex / 4);
    const auto quads = static_cast<std::size_t>(batch.quadCount);
    const BatchVertex* corners = frame.vertices.data() + batch.firstVertex;
    bool reaches = !partial;
    for (std::size_t q = 0; q < quads && !reaches; ++q)
      reaches = Reaches(corners + q * 4, left - margin, right + margin, bottom - margin, top + margin);
    if (!reaches) continue;
    BindTexture(batch.texture == BatchTexture::Font ? fontTexture_ : atlasTexture_);
    ApplyStencil(batch);
    if (attributesAt_ % (4 * sizeof(BatchVertex)) != 0 || firstQuad < baseQuad ||
        firstQuad + quads - baseQuad > kReach) {
      baseQuad = firstQuad + quads <= kReach ? 0 : firstQuad;
      PointAttributesAt(baseQuad * 4 * sizeof(BatchVertex));
    }
    const std::size_t indexOffset = (firstQuad - baseQuad) * 6 * sizeof(GLushort);
    // GL takes an offset into the bound index buffer in the place of a pointer.
    glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(indexOffset));  // NOLINT(performance-no-int-to-ptr)
    ++lastDrawCalls_;
    for (std::size_t q = 0; q < quads; ++q)
      fragments += CoveredPixels(corners + q * 4, left, right, bottom, top, pixelsPerUnit);
  }
  FrameStats::Get().Add({static_cast<float>(viewPixels > 0 ? fragments / viewPixels : 0), lastDrawCalls_});
}

namespace {

// With a buffer bound, GL takes an attribute's byte offset in the place of a pointer. The sum is
// made as a number: arithmetic on a null pointer is undefined.
const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

void GlRenderer::PointAttributes(std::size_t offset) {
  GLsizei stride = sizeof(BatchVertex);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset + offsetof(BatchVertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset + offsetof(BatchVertex, u)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offset + offsetof(BatchVertex, r)));
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset + offsetof(BatchVertex, grey)));
}

// The picture over the whole framebuffer at its own shape, centred and cropped to cover it, in
// clip coordinates (the view's quads come after and draw over their part).
void GlRenderer::DrawBackdrop(const BatchBackdrop& backdrop, std::size_t offset, int framebufferWidth,
                              int framebufferHeight) {
  const float window = static_cast<float>(framebufferWidth) / static_cast<float>(std::max(1, framebufferHeight));
  const float picture = backdrop.width / backdrop.height;
  const float halfWidth = picture > window ? picture / window : 1.0f;
  const float halfHeight = picture > window ? 1.0f : window / picture;
  const float* uv = backdrop.uv;
  const std::uint8_t* c = backdrop.rgba;
  const BatchVertex corners[4] = {
      {-halfWidth, -halfHeight, uv[0], uv[1], c[0], c[1], c[2], c[3], 0, 0},
      {-halfWidth, halfHeight, uv[0], uv[3], c[0], c[1], c[2], c[3], 0, 0},
      {halfWidth, halfHeight, uv[2], uv[3], c[0], c[1], c[2], c[3], 0, 0},
      {halfWidth, -halfHeight, uv[2], uv[1], c[0], c[1], c[2], c[3], 0, 0},
  };
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), sizeof corners, corners);
  SetScale(1.0f, 1.0f);
  BindTexture(atlasTexture_);
  if (stencilRef_ != 0) {
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    stencilRef_ = 0;
  }
  if (stencil_ != StencilMode::Test) {
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    stencil_ = StencilMode::Test;
  }
  PointAttributesAt(offset);
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
  ++lastDrawCalls_;
}

Bitmap GlRenderer::ReadPixels(const Viewport& viewport) const {
  Bitmap out(viewport.width, viewport.height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
  out.FlipRows();
  for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
  return out;
}

}  // namespace engine
