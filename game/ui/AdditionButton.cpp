/*
 * Turns clicks into a ButtonPressed event and presses into a scale tween; the two paths are
 * separate, so NOEFF stops the tween but not the event.
 */
#include "game/ui/AdditionButton.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"

void AdditionButton::Awake() {
  if (auto* button = gameObject()->GetComponent<engine::ui::Button>())
    button->onClick().AddListener([] { GameEvents::Raise(ButtonPressed{}); });
}

void AdditionButton::OnPointerDown(engine::ui::PointerEventData&) {
  if (EffectType != EFFECT_TYPE::NOEFF) EffectOnDown();
}

void AdditionButton::OnPointerUp(engine::ui::PointerEventData&) {
  if (EffectType != EFFECT_TYPE::NOEFF) EffectOnExit();
}

void AdditionButton::EffectOnDown() { engine::tween::Scale(transform(), {0.95f, 0.95f, 0.95f}, 0.2f).Unscaled(); }

// The end scale is a fixed 1, whatever the button had before the press.
void AdditionButton::EffectOnExit() { engine::tween::Scale(transform(), {1, 1, 1}, 0.2f).Unscaled(); }
