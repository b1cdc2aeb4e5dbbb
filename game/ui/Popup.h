// The shared opening of every dialog: brought to the top, its backdrop fading in from clear and its
// panel growing from 70 % with a slight overshoot, on unscaled time; closing is immediate.
// Derived dialogs add their content; the dialog manager creates and keeps them.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/ui/BaseController.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

class Popup : public BaseController {
 public:
  engine::ui::RectTransform* Group = nullptr;
  engine::ui::Image* BackgroundBlur = nullptr;

  // Captures the backdrop's colour as authored; its alpha is the backdrop's final opacity.
  void Awake() override;

  virtual void Show();
  virtual void TweenGroup(float delayTime);
  virtual void Hide();
  // Opens this dialog in place of `opener`, which hides and comes back when this one is closed.
  void ShowFrom(Popup* opener);
  // What the close button does: hides this dialog and shows the one it was opened from, if any.
  void Close();
  virtual void OnLoadComplete() {}
  virtual void OnShowComplete() {}

  void TweenBlurBkg();

 protected:
  virtual void ShowEffect();

  engine::Color _blurColor;
  float _timeOpen = 0.2f;
  float _timeClose = 0.2f;

 private:
  engine::Routine _OnLoadComplete();
  engine::Ref<Popup> _opener;
};
