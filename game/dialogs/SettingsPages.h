// What the settings dialog leads to beyond its switches: the language row (each press moves to
// the next language) and the credits and privacy pages, which open over the settings and close
// back to them. The pages close with the settings dialog.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Button;
}
class DialogCredits;
class DialogPrivacy;

class SettingsPages : public engine::Behaviour {
 public:
  engine::ui::Button* ButtonLanguage = nullptr;
  engine::ui::Button* ButtonCredits = nullptr;
  engine::ui::Button* ButtonPrivacy = nullptr;
  ::DialogCredits* DialogCredits = nullptr;
  ::DialogPrivacy* DialogPrivacy = nullptr;

  void Start() override;
  void OnDisable() override;
};
