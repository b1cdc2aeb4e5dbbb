/*
 * Holds a label's string, size and alignment, measures them with the default font and emits one
 * text draw item. Changes to the string or size mark the layout once the component has an object;
 * an empty string draws nothing.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

namespace engine::ui {

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  if (gameObject()) transform()->MarkLayoutChanged();
}

void Text::SetFontSize(int size) {
  size = size < 0 ? 0 : size;
  if (size == _fontSize) return;
  _fontSize = size;
  if (gameObject()) transform()->MarkLayoutChanged();
}

float Text::PreferredWidth(std::string_view utf8, float fontSize) {
  return Font::Default()->MeasureWidth(utf8, fontSize);
}

float Text::preferredHeight() const {
  if (_text.empty()) return 0;
  // Counts explicit line breaks only, so "A\nB" is two lines, and a trailing newline adds one as
  // well.
  int lines = 1 + static_cast<int>(std::count(_text.begin(), _text.end(), '\n'));
  return lines * Font::Default()->LineHeight(static_cast<float>(_fontSize));
}

Rect Text::InkIn(const Rect& rect) const {
  if (_text.empty()) return {};
  const Rect ink =
      TextLayout::Ink(*Font::Default(), _text, static_cast<float>(_fontSize), rect.width, rect.height, _alignment);
  if (ink.width <= 0 || ink.height <= 0) return {};
  // The ink box is relative to the rectangle's corner, so that corner is added back.
  return {rect.x + ink.x, rect.y + ink.y, ink.width, ink.height};
}

void Text::AppendDrawItems(const Affine& world, const Rect& rect, DrawList& out) const {
  if (_text.empty()) return;
  DrawItem item;
  item.kind = DrawKind::Text;
  SetCorners(item, world, rect);
  item.color = color();
  item.text = out.TextOf(_text);
  // The item's corners include the world transform, so the font size must be scaled too: 20 at a
  // vertical scale of 0.5 becomes 10.
  item.fontSize = _fontSize * ScaleY(world);
  item.align = _alignment;
  out.items.push_back(std::move(item));
}

}  // namespace engine::ui
