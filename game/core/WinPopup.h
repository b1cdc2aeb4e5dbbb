// The panel that closes every won level: it springs open over the board, shows the gift bar (ten
// wins fill it), offers the gift for a rewarded ad once the bar is full, and leads to the next
// level. It also asks for the in-app review after the level shown as 6.
#pragma once

#include "engine/tween/Tween.h"
#include "game/ui/BaseController.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

class PlayController;

class WinPopup : public BaseController {
 public:
  engine::ui::Image* ImageBackground = nullptr;
  engine::ui::Image* ImageTop = nullptr;
  engine::ui::Button* ButtonNext = nullptr;
  ::PlayController* PlayController = nullptr;
  engine::ui::Image* ImageRotate = nullptr;
  engine::ui::Image* ImageBox = nullptr;
  engine::ui::Button* ButtonClaim = nullptr;
  engine::ui::Text* TextPercent = nullptr;
  engine::ui::Slider* SliderPercent = nullptr;
  engine::ui::Text* TextCoin = nullptr;
  engine::ui::Image* ImageCoin = nullptr;
  // The player's coins, on screen while the popup is: the claimed coins fly into it.
  engine::ui::Image* ImageCoinTotal = nullptr;
  engine::ui::Text* TextCoinTotal = nullptr;

  void Start() override;
  void Show();
  void Hide();

 private:
  void ShowProgress();
  void ShowGift(bool waiting);
  engine::Sequence HopSequence();
  void Wobble();
  void OnNext();
  void OnClaim();
  void StopHop();
  void SpinRays();

  engine::Sequence _tween;
  float _time = 0.3f;
};
