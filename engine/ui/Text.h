// A text label: a UTF-8 string drawn in the game's font at a size in layout units, coloured and
// aligned inside its rectangle. Measuring (preferred width and height) uses the same font.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Text : public Graphic {
 public:
  const std::string& text() const { return _text; }
  // A change of what is measured marks the layout (a group may size or place it by its text).
  void SetText(std::string text);
  int fontSize() const { return _fontSize; }
  // Sizes below zero count as zero.
  void SetFontSize(int size);
  TextAnchor alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

  // Width of the widest line and height of all lines of this text, in layout units.
  float preferredWidth() const { return PreferredWidth(_text, static_cast<float>(_fontSize)); }
  float preferredHeight() const;
  static float PreferredWidth(std::string_view utf8, float fontSize);
  // The box its glyphs cover inside `rect` (its rectangle, local units) as drawn; zero size when
  // nothing is drawn.
  Rect InkIn(const Rect& rect) const;

  void AppendDrawItems(const Affine& world, const Rect& rect, DrawList& out) const override;

 private:
  std::string _text;
  int _fontSize = 14;
  TextAnchor _alignment = TextAnchor::UpperLeft;
};

}  // namespace engine::ui
