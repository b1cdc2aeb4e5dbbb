// Put on a button: plays the click sound on every click and, unless switched off, shrinks the
// button a little while it is pressed (on unscaled time, so it also plays with the game paused).
#pragma once

#include "engine/ui/EventHandlers.h"
#include "game/ui/BaseController.h"

class AdditionButton : public BaseController,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler {
 public:
  enum class EFFECT_TYPE { NORMAL = 0, NOEFF = 1 };
  EFFECT_TYPE EffectType = EFFECT_TYPE::NORMAL;

  void Awake() override;
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;

  void EffectOnDown();
  void EffectOnExit();
};
