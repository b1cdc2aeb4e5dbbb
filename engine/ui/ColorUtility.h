// HTML colour texts: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal, either case) and the
// common colour names ("red", "white", "grey", …, case-insensitive); and the reverse, "RRGGBB".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine::ui {

class ColorUtility {
 public:
  // True and `color` set on success; false with `color` untouched for any other text.
  static bool TryParseHtmlString(std::string_view text, Color& color);
  static std::optional<Color> ParseHtmlString(std::string_view text);
  // Upper-case hexadecimal without '#', channels clamped to 0..1 and rounded.
  static std::string ToHtmlStringRGB(Color color);
  static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace engine::ui
