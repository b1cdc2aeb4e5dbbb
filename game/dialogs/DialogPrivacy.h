// The privacy page, opened from the settings' privacy button: in plain words what the analytics,
// social and ad stand-ins record and where, and the analytics switch (ButtonAnalytics) that stops
// every analytics and social event from being logged while off.
#pragma once

#include <string>

#include "game/ui/Popup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class DialogPrivacy : public Popup {
 public:
  engine::ui::Button* ButtonClose = nullptr;
  engine::ui::Button* ButtonAnalytics = nullptr;
  engine::ui::Text* TextBody = nullptr;

  void Start() override;
  // The page's text in the current language, with this device's places filled in.
  static std::string Body(const std::string& text);
};
