#include "game/aids/ColourSymbols.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/state/SymbolsSetting.h"

void ColourSymbols::OnEnable() {
  for (int i = 0; i < SHAPES; ++i)
    _sprites[static_cast<std::size_t>(i)] = engine::SpriteRegistry::Get("Aids/symbol" + std::to_string(i));
  engine::Ref<ColourSymbols> self(this);
  _phase = engine::Engine::AddPhase(engine::Phase::Layout, [self] {
    if (self) self->Place();
  });
}

void ColourSymbols::OnDisable() {
  if (_phase >= 0) engine::Engine::RemovePhase(_phase);
  _phase = -1;
}

void ColourSymbols::Place() {
  if (_revision != SymbolsSetting::Revision()) {
    _revision = SymbolsSetting::Revision();
    _on = SymbolsSetting::On();
  }
  if (!Bottle) return;
  for (int i = 0; i < ::Bottle::SLOTS; ++i) PlaceOne(i);
}

// The levelling keeps a band upright and makes it thinner while the body tilts. The symbol lies in
// a layer above the bands and their surfaces, upright at the middle of the band's visible liquid,
// at its own true size and never thicker than the liquid it marks.
void ColourSymbols::PlaceOne(int slot) {
  engine::ui::Image* symbol = ImageSymbols[static_cast<std::size_t>(slot)];
  engine::ui::Image* band = Bottle->ImageWaters[static_cast<std::size_t>(slot)];
  if (!symbol) return;
  const int id = Bottle->WaterIds()[static_cast<std::size_t>(slot)];
  const bool shown = _on && band && band->gameObject()->activeSelf() && id >= 0 && id < SHAPES;
  const float size = shown ? SizeOn(*band) : 0;
  const bool visible = size >= MIN_SIZE;
  if (symbol->gameObject()->activeSelf() != visible) symbol->gameObject()->SetActive(visible);
  if (!visible) return;
  symbol->SetSprite(_sprites[static_cast<std::size_t>(id)]);
  symbol->transform()->SetPosition(Bottle->BandCentre(slot));
  symbol->transform()->SetEulerAngles({0, 0, 0});
  const float shrink = size / SYMBOL_SIZE;
  symbol->transform()->SetLocalScale({shrink, shrink, 1});
}

// The full size, or a share of the liquid's thickness (its fill of a band thinned by the tilt).
float ColourSymbols::SizeOn(const engine::ui::Image& band) {
  const float thickness =
      band.fillAmount() * band.rectTransform()->rect().height * std::fabs(band.transform()->localScale().y);
  return std::min(SYMBOL_SIZE, thickness * BAND_SHARE);
}
