// Lays the active children out in a row, left to right, with spacing and padding, aligned inside
// the group's rectangle by childAlignment. Children keep their sizes unless the group controls
// them; force-expand spreads the free width over the children's slots (or sizes, when controlled).
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return _spacing; }
  void SetSpacing(float spacing) { Changed(_spacing, spacing); }
  bool childForceExpandWidth() const { return _forceExpandWidth; }
  void SetChildForceExpandWidth(bool on) { Changed(_forceExpandWidth, on); }
  bool childForceExpandHeight() const { return _forceExpandHeight; }
  void SetChildForceExpandHeight(bool on) { Changed(_forceExpandHeight, on); }
  // A controlled size is the child's preferred one (a text's measured size, an image's sprite
  // size, else its current size), or with force-expand an equal share of the free space.
  bool childControlWidth() const { return _controlWidth; }
  void SetChildControlWidth(bool on) { Changed(_controlWidth, on); }
  bool childControlHeight() const { return _controlHeight; }
  void SetChildControlHeight(bool on) { Changed(_controlHeight, on); }

  void SetLayout() override;

 private:
  float _spacing = 0;
  bool _forceExpandWidth = false, _forceExpandHeight = false;
  bool _controlWidth = false, _controlHeight = false;
};

}  // namespace engine::ui
