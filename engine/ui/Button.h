// A button: calls its click listeners when a press and release land on it. A button that is not
// interactable (or disabled, or inactive) still covers what lies below it but reacts to nothing.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class Image;

class Button : public Behaviour, public IPointerClickHandler {
 public:
  Event<>& onClick() { return _onClick; }
  bool interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }
  // Interactable, enabled and active.
  bool IsInteractable() const { return _interactable && isActiveAndEnabled(); }
  // The image on the button's object, if any.
  Image* image() const;

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  Event<> _onClick;
  bool _interactable = true;
};

}  // namespace engine::ui
