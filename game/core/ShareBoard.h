// The victory popup's share row: the board's code, which opens the board in the browser build
// when tapped, and a SHARE button that copies "Tindalo · level 42 · ★★★ in 31 pours · CODE" with
// that link under it, then says it was copied.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class PlayProgress;

class ShareBoard : public engine::Behaviour {
 public:
  engine::ui::Button* ButtonShare = nullptr;
  engine::ui::Button* ButtonLink = nullptr;  // the code, as a link
  engine::ui::Text* TextCode = nullptr;
  engine::ui::Text* TextCopied = nullptr;

  void Start() override;
  // The row for the board just won.
  void Show(const PlayProgress* progress);
  // "★★☆": the stars earned out of three.
  static std::string StarsText(int stars);
  // The address that opens `code`'s board in the browser build.
  static std::string Link(const std::string& code);
  const std::string& Code() const { return _code; }
  const std::string& Message() const { return _message; }

 private:
  void OnShare();
  std::string _code, _message;
};
