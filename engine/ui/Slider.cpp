/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle, both
 * optional. Value changes pass through Assign, which updates the visuals before SetValue notifies
 * listeners.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::SetFillRect(RectTransform* rect) {
  _fillRect = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  _handleRect = rect;
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  _direction = direction;
  UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
  // NaN is the one value unequal to itself, so either bound being NaN leaves the range as it was.
  if (!(min == min) || !(max == max)) return;
  _min = min;
  _max = std::max(min, max);
  SetValue(_value);
  // Needed even if the value stayed the same: 1 in 0..1 is full, but in 0..4 it is a quarter.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  _wholeNumbers = on;
  SetValue(_value);
}

bool Slider::Assign(float value) {
  if (!(value == value)) return false;
  float v = Mathf::Clamp(value, _min, _max);
  if (_wholeNumbers) v = std::round(v);
  if (v == _value) return false;
  _value = v;
  UpdateVisuals();
  return true;
}

void Slider::SetValue(float value) {
  if (Assign(value)) _onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) { Assign(value); }

float Slider::normalizedValue() const { return _max == _min ? 0.0f : (_value - _min) / (_max - _min); }

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
  bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
  if (RectTransform* fill = _fillRect.get()) {
    Vector2 min{0, 0}, max{1, 1};
    // Only the edge at the value moves; the other anchors span the parent. At 0.25, RightToLeft
    // gives x anchors 0.75..1. The handle below keeps its anchors across the slider's axis.
    float& edge = reversed ? (vertical ? min.y : min.x) : (vertical ? max.y : max.x);
    edge = reversed ? 1 - t : t;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = _handleRect.get()) {
    Vector2 min = handle->anchorMin(), max = handle->anchorMax();
    float at = reversed ? 1 - t : t;
    (vertical ? min.y : min.x) = at;
    (vertical ? max.y : max.x) = at;
    handle->SetAnchors(min, max);
  }
}

}  // namespace engine::ui
