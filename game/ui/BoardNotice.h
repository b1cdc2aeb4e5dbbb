// A notice over the board for a few seconds: why a shared board's code was not opened.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

class BoardNotice : public engine::Behaviour {
 public:
  static constexpr float SHOWN_SECONDS = 5;

  engine::GameObject* Panel = nullptr;
  engine::ui::Text* TextNotice = nullptr;

  // Shows the text of `key` from the language tables.
  void Show(const std::string& key);
  bool Shown() const;
  void Update() override;

 private:
  float _left = 0;
};
