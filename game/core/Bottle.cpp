#include "game/core/Bottle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PlayController.h"
#include "game/core/WaterEffect.h"

namespace {

// How far the surface sits below a band's top per unit of missing fill, by the bottle's size.
float WaveFactor(int size) {
  switch (size) {
    case 1: return -480;
    case 2: return 320;
    case 3: return 260;
    default: return 200;
  }
}

}  // namespace

void Bottle::SetVisible(engine::Component* component, bool visible) {
  if (component) component->gameObject()->SetActive(visible);
}

int Bottle::GetCurrentSize() const {
  for (int i = 0; i < SLOTS; ++i)
    if (WaterIds[static_cast<std::size_t>(i)] == -1) return i;
  return SLOTS;
}

int Bottle::GetLastColor() const {
  int size = GetCurrentSize();
  return size == 0 ? -1 : WaterIds[static_cast<std::size_t>(size - 1)];
}

int Bottle::GetNumCanPour(const std::array<int, SLOTS>& inp) const {
  const int top = GetLastColor();
  const bool empty = GetCurrentSize() == 0;
  int count = 0;
  for (int i = SLOTS - 1; i >= 0; --i) {
    const int unit = inp[static_cast<std::size_t>(i)];
    if (unit == -1) continue;
    if (unit == top) {
      ++count;
    } else if (!empty) {
      break;
    } else if (count == 0 || (i + 1 < SLOTS && unit == inp[static_cast<std::size_t>(i + 1)])) {
      ++count;
    } else {
      break;
    }
  }
  return std::min(count, SLOTS - GetCurrentSize());
}

bool Bottle::IsDone() const {
  for (int i = 0; i + 1 < SLOTS; ++i) {
    int lower = WaterIds[static_cast<std::size_t>(i)];
    if (lower == -1 || lower != WaterIds[static_cast<std::size_t>(i + 1)]) return false;
  }
  return true;
}

void Bottle::ShowBand(int slot, int idColor, float fill) {
  engine::ui::Image* band = ImageWaters[static_cast<std::size_t>(slot)];
  if (!band) return;
  engine::tween::KillAll(band);
  band->SetFillAmount(fill);
  SetVisible(band, idColor != -1);
  if (idColor != -1) band->SetColor(PlayController::ColorOf(idColor));
}

void Bottle::SetInfo(const std::array<int, SLOTS>& waterIds) {
  WaterIds = waterIds;
  for (int i = 0; i < SLOTS; ++i) ShowBand(i, WaterIds[static_cast<std::size_t>(i)], 1);
  UpdateWavePos();
  if (WaterEffect && GetCurrentSize() >= 1) WaterEffect->SetColor(PlayController::ColorOf(GetLastColor()));
}

void Bottle::KillAllTween() {
  engine::tween::KillAll(this);
  if (RectContent) engine::tween::KillAll(RectContent);
}

void Bottle::OnPoured(int idColor, int num) {
  // A bottle holds four units at most; the pour rule never offers more.
  for (int i = 0; i < num && GetCurrentSize() < SLOTS; ++i) {
    int slot = GetCurrentSize();
    WaterIds[static_cast<std::size_t>(slot)] = idColor;
    ShowBand(slot, idColor, 0);
  }
}

void Bottle::OnPourSuccess(int num) {
  for (int i = 0; i < num && GetCurrentSize() > 0; ++i) WaterIds[static_cast<std::size_t>(GetCurrentSize() - 1)] = -1;
  SetInfo(WaterIds);
}

void Bottle::PourTo(Bottle* bottle, int numCanPour) {
  IsMove = true;
  bottle->IsPour = true;
  bottle->OnPoured(GetLastColor(), numCanPour);
  const bool isDone = bottle->IsDone();
  IsFocus = false;
  AnimatePour(
      bottle, numCanPour,
      [this, bottle, numCanPour, isDone] {
        if (isDone) bottle->CheckDone();
        OnPourSuccess(numCanPour);
      },
      [this, bottle, isDone] {
        bottle->IsPour = false;
        ResetBottle();
        if (isDone && PlayController) PlayController->CheckGameWin();
      });
}

void Bottle::AnimatePour(Bottle* target, int numCanPour, engine::Action streamEnded, engine::Action backInPlace) {
  for (int i = 0; i < target->GetCurrentSize(); ++i)
    if (auto* band = target->ImageWaters[static_cast<std::size_t>(i)]) band->SetFillAmount(1);
  streamEnded();
  backInPlace();
}

void Bottle::ResetBottle() {
  if (RectContent) {
    engine::tween::KillAll(RectContent);
    RectContent->SetParent(transform(), false);
    RectContent->SetLocalEulerAngles({0, 0, 0});
    RectContent->SetLocalPosition({0, 0, 0});
  }
  if (WaterLine) engine::tween::KillAll(WaterLine);
  SetVisible(WaterLine, false);
  SetVisible(WaterEffect, false);
  SetVisible(WaterEffect2, false);
  IsMove = false;
  IsPour = false;
  IsFocus = false;
}

void Bottle::UpdateWavePos() {
  const int size = GetCurrentSize();
  if (!WaterEffect || size < 1) return;
  engine::ui::Image* band = ImageWaters[static_cast<std::size_t>(size - 1)];
  if (!band) return;
  const float y = band->transform()->localPosition().y - WaveFactor(size) * (1 - band->fillAmount());
  WaterEffect->transform()->SetLocalPosition({0, y, 0});
}

// The outline pictures come from the tube skins; until a skin is wired the outline stays as it is.
void Bottle::CheckDone() {}

void Bottle::RefreshOutFit() {}
