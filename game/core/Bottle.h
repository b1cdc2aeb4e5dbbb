// One bottle of the board: four slots of coloured liquid stacked from the bottom, the pour rule
// that decides what may be poured into it, and the data steps of a pour. The liquid bands, the
// body and the stream are scene objects wired into its fields; the pour's motion is a hook.
#pragma once

#include <array>

#include "engine/core/Action.h"
#include "game/app/BaseController.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui

class PlayController;
class WaterEffect;

class Bottle : public BaseController {
 public:
  static constexpr int SLOTS = 4;

  bool IsMove = false;
  bool IsPour = false;
  engine::Transform* PourTranform = nullptr;
  engine::ui::Image* WaterLine = nullptr;
  ::WaterEffect* WaterEffect = nullptr;
  ::WaterEffect* WaterEffect2 = nullptr;
  std::array<int, SLOTS> WaterIds{0, 1, 2, 3};
  engine::ui::Button* Button = nullptr;
  std::array<engine::ui::Image*, SLOTS> ImageWaters{};
  engine::ui::RectTransform* RectContent = nullptr;
  ::PlayController* PlayController = nullptr;
  engine::ui::Image* ImageOutFit = nullptr;
  engine::ui::Image* ImageMask = nullptr;
  bool IsFocus = false;

  // Copies the four slots (bottom first) and redraws every band full.
  virtual void SetInfo(const std::array<int, SLOTS>& waterIds);
  // Stops every tween of the bottle and of its body.
  virtual void KillAllTween();

  int GetCurrentSize() const;
  int GetLastColor() const;
  // On the target, with the source's slots: how many units the source may pour in (0 = refused).
  int GetNumCanPour(const std::array<int, SLOTS>& inp) const;
  bool IsDone() const;
  // Receives `num` units of `idColor` on top; their bands start empty.
  void OnPoured(int idColor, int num);
  // Gives up the top `num` units and redraws.
  void OnPourSuccess(int num);
  // Pours `numCanPour` units (as the target's GetNumCanPour allowed) from this bottle into `bottle`.
  void PourTo(Bottle* bottle, int numCanPour);
  // Puts the body back in the bottle's own place, hides the stream and surfaces, clears the flags.
  void ResetBottle();
  // Places the pour-out surface on the top band's liquid line.
  void UpdateWavePos();
  // Completion display and tube skin.
  void CheckDone();
  void RefreshOutFit();

 protected:
  // The motion of a pour from this bottle into `target`. It calls `streamEnded` when the source
  // has finished pouring and starts back, then `backInPlace` when the source is home again. Without
  // animation both run at once, in that order, and the target's new bands are shown full.
  virtual void AnimatePour(Bottle* target, int numCanPour, engine::Action streamEnded, engine::Action backInPlace);

 private:
  void ShowBand(int slot, int idColor, float fill);
  static void SetVisible(engine::Component* component, bool visible);
};
