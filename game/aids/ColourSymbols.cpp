#include "game/aids/ColourSymbols.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/aids/SymbolsSetting.h"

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

// A band is filled from its bottom and pivoted at its top; the levelling scales it (wider, thinner)
// while the body tilts. The symbol lies in a layer above the bands and their surfaces; it is set
// upright mid-way up the band's visible part, at its own true size.
void ColourSymbols::PlaceOne(int slot) {
  engine::ui::Image* symbol = ImageSymbols[static_cast<std::size_t>(slot)];
  engine::ui::Image* band = Bottle->ImageWaters[static_cast<std::size_t>(slot)];
  if (!symbol) return;
  const int id = Bottle->WaterIds[static_cast<std::size_t>(slot)];
  bool visible = _on && band && band->gameObject()->activeSelf() && id >= 0 && id < SHAPES;
  float size = 0;
  engine::Vector3 bandScale{1, 1, 1};
  float height = 0, fill = 0;
  if (visible) {
    bandScale = band->transform()->localScale();
    height = band->rectTransform()->rect().height;
    fill = band->fillAmount();
    size = std::min(SYMBOL_SIZE, fill * height * std::fabs(bandScale.y) * BAND_SHARE);
    visible = size >= MIN_SIZE;
  }
  if (symbol->gameObject()->activeSelf() != visible) symbol->gameObject()->SetActive(visible);
  if (!visible) return;
  symbol->SetSprite(_sprites[static_cast<std::size_t>(id)]);
  symbol->transform()->SetPosition(band->transform()->TransformPoint({0, (fill / 2 - 1) * height, 0}));
  symbol->transform()->SetEulerAngles({0, 0, 0});
  const float shrink = size / SYMBOL_SIZE;
  symbol->transform()->SetLocalScale({shrink, shrink, 1});
}
