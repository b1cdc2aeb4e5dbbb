#include "game/core/PlayController.h"

namespace {

constexpr float HexChannel(const char* text) {
  auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  return static_cast<float>(digit(text[0]) * 16 + digit(text[1])) / 255.0f;
}

constexpr engine::Color ParseColor(const char* text) {
  return {HexChannel(text + 1), HexChannel(text + 3), HexChannel(text + 5), 1.0f};
}

constexpr std::array<engine::Color, PlayController::COLOR_COUNT> ParsePalette() {
  std::array<engine::Color, PlayController::COLOR_COUNT> colors{};
  for (int i = 0; i < PlayController::COLOR_COUNT; ++i)
    colors[static_cast<std::size_t>(i)] = ParseColor(PlayController::GAME_COLOR_TEXTS[static_cast<std::size_t>(i)]);
  return colors;
}

}  // namespace

const std::array<engine::Color, PlayController::COLOR_COUNT> PlayController::GameColors = ParsePalette();

engine::Color PlayController::ColorOf(int id) {
  if (id < 0 || id >= COLOR_COUNT) return engine::Color::white();
  return GameColors[static_cast<std::size_t>(id)];
}

// Counting complete bottles needs the laid-out board, which this controller does not hold yet.
void PlayController::CheckGameWin() {}
