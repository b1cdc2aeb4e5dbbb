// A slider that shows a value between minValue and maxValue (0 and 1 by default) as a fill
// rectangle stretched from the start edge to the value, and optionally a handle at the value.
// It is driven by code; pointer input does not move it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Slider : public Behaviour {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  RectTransform* fillRect() const { return _fillRect.get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return _handleRect.get(); }
  void SetHandleRect(RectTransform* rect);
  Direction direction() const { return _direction; }
  void SetDirection(Direction direction);

  float minValue() const { return _min; }
  float maxValue() const { return _max; }
  void SetRange(float min, float max);
  bool wholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool on);

  float value() const { return _value; }
  // Clamped into the range (rounded with whole numbers); NaN is ignored. Listeners hear changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(_min + (_max - _min) * t); }
  Event<float>& onValueChanged() { return _onValueChanged; }

  void Awake() override { UpdateVisuals(); }

 private:
  bool Assign(float value);
  void UpdateVisuals();

  Ref<RectTransform> _fillRect;
  Ref<RectTransform> _handleRect;
  Direction _direction = Direction::LeftToRight;
  float _min = 0, _max = 1, _value = 0;
  bool _wholeNumbers = false;
  Event<float> _onValueChanged;
};

}  // namespace engine::ui
