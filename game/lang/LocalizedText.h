// A label that reads its text from the language tables by key: set when it is enabled and again
// whenever the language changes, its font made smaller when the text would overflow its
// rectangle's width (a wrapping label is broken into lines at spaces, or between characters in a
// script written without them, and fitted to the height as well).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include "engine/core/Math.h"
#include "engine/ui/SceneBuilder.h"

namespace engine::ui {
class Text;
}

class LocalizedText : public engine::Behaviour {
 public:
  std::string Key;
  int BaseFontSize = 0;  // the size as authored; 0 takes the label's own at the first refresh
  bool Wrap = false;
  // Without Wrap: at most this many lines (1 or 2). A two-line label is broken where its two
  // lines come out most even, when that lets it stay clearly larger than on one line.
  int MaxLines = 1;
  // Fills the places of the translated text ("{store}") before it is shown; none: as it stands.
  std::function<std::string(const std::string&)> Format;
  // Sibling labels (a dialog's row of buttons) drawn at one size: each is fitted to its own box,
  // then all take the smallest. Set by ShareSize.
  std::shared_ptr<std::vector<engine::Ref<LocalizedText>>> SizeGroup;

  void OnEnable() override;
  void Update() override;

  // A label on `node` showing the text of `key`, following the language.
  static engine::ui::Text* Label(const engine::ui::SceneNode& node, const std::string& key, int fontSize,
                                 engine::Color color = engine::Color::white(),
                                 engine::TextAlign alignment = engine::TextAlign::MiddleCenter, bool wrap = false);
  // Shows `key` on `label`, its places filled by `format` (none: as it stands): through its
  // LocalizedText when it has one (so it follows language changes), else as a plain text.
  static void Show(engine::ui::Text* label, const std::string& key,
                   std::function<std::string(const std::string&)> format = nullptr);
  // The text broken into lines that fit `width` at `fontSize`.
  static std::string WrapLines(const std::string& text, float fontSize, float width);
  // The text broken once, where its two lines at `fontSize` are most even; as it stands when it
  // has nowhere to break.
  static std::string SplitInTwo(const std::string& text, float fontSize);
  // Shows `text` on `label` at `fontSize`, or smaller until it fits `box` (wrapped to its width
  // when `wrap`; else on up to `maxLines` lines, 1 or 2).
  static void Fit(engine::ui::Text* label, const std::string& text, int fontSize, engine::Vector2 box, bool wrap,
                  int maxLines = 1);
  // Lets the label of `label` take two lines when that keeps it larger (a wide button, a ribbon).
  static void AllowTwoLines(engine::ui::Text* label);
  // Re-reads the text and fits it to the rectangle now (with its size group, if any).
  void Refresh();
  // Makes the labels given one size group.
  static void ShareSize(std::initializer_list<engine::ui::Text*> labels);

 private:
  // Fits this label alone to its box; its font size then.
  int FitAlone();

  std::uint64_t _revision = 0;
  unsigned _faces = 0;
};
