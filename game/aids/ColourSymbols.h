// The colour symbols of one bottle: while the "Symbols" switch is on, every liquid band carries the
// white symbol of its colour, centred on the band's visible part and level with it. Placed after
// the frame's tweens and layout, so the symbols follow the fill, the tilt and the levelling exactly.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "game/core/Bottle.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Image;
}

class ColourSymbols : public engine::Behaviour {
 public:
  static constexpr int SHAPES = 12;
  // The symbol's size on a full band, and the share of a thinner band's height it may take.
  static constexpr float SYMBOL_SIZE = 46, BAND_SHARE = 0.8f, MIN_SIZE = 10;

  ::Bottle* Bottle = nullptr;
  std::array<engine::ui::Image*, ::Bottle::SLOTS> ImageSymbols{};

  void OnEnable() override;
  void OnDisable() override;
  // Shows, hides and places every symbol for the bands as they stand now.
  void Place();

 private:
  void PlaceOne(int slot);
  static float SizeOn(const engine::ui::Image& band);

  int _phase = -1;
  bool _on = false;
  std::uint64_t _revision = ~std::uint64_t{0};
  std::array<const engine::Sprite*, SHAPES> _sprites{};
};
