/*
 * Marks a click as used before calling the listeners; a button that is not interactable leaves the
 * event untouched.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine::ui {

Image* Button::image() const { return GetComponent<Image>(); }

void Button::OnPointerClick(PointerEventData& eventData) {
  if (!IsInteractable()) return;
  eventData.Use();
  _onClick.Invoke();
}

}  // namespace engine::ui
