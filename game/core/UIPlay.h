// The heads-up layer of the play stage: level label, background, and the replay, menu, extra-bottle
// and undo buttons around the board. It decides when each button may act, when a rewarded ad stands
// in for a free use, and what is logged; the board itself is the play controller's.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class WinPopup;
class PlayController;

class UIPlay : public engine::Behaviour {
 public:
  ::WinPopup* WinPopup = nullptr;
  engine::ui::Text* TextLevel = nullptr;
  ::PlayController* PlayController = nullptr;
  engine::ui::Button* ButtonReplay = nullptr;
  engine::ui::Button* ButtonMenu = nullptr;
  engine::ui::Button* ButtonMoreBotte = nullptr;
  engine::ui::Button* ButtonUndo = nullptr;
  engine::ui::Text* TextUndo = nullptr;
  engine::GameObject* AdsUndo = nullptr;
  engine::ui::Text* TextTut = nullptr;
  engine::ui::Image* ImageBackground = nullptr;
  engine::ui::Image* ImageWarning = nullptr;

  void Start() override;
  void Update() override;
  // The controls as at the start of a level.
  void Reset();

 private:
  void OnMenu();
  void OnReplay();
  void OnMoreBottle();
  void OnUndo();
  void ShowUndoCount();
};
