#include "game/core/Bottle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/app/DATA_RESOURCES.h"
#include "game/app/GameController.h"
#include "game/core/PlayController.h"
#include "game/core/WaterEffect.h"
#include "game/services/AudioController.h"
#include "game/state/Preference.h"
#include "game/ui/PrefabController.h"

namespace {

// The fill a drained band keeps until its units are given up, by the source's size.
float DrainedFill(int size) {
  switch (size) {
    case 1: return 0;
    case 2: return 0.9f;
    case 3: return 0.65f;
    default: return 0.6f;
  }
}

// Below this tilt (degrees) the glass counts as upright; above it a level band is drawn this many
// times its width, enough to reach across the turned glass, whose mask trims it.
constexpr float kLevelTilt = 0.01f;
constexpr float kTiltedWidth = 8;

::AudioController* Audio() { return GameController::AudioController; }

}  // namespace

// One pour's values, carried from step to step of its timeline.
struct Bottle::Pour {
  engine::Ref<Bottle> target;
  std::uint32_t sourceGeneration = 0, targetGeneration = 0;
  int numCanPour = 0;
  int sourceSize = 0;
  float s = 0;
  bool isDone = false;
  float timePour = 0;
  float side = 1;
};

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
  ++_generation;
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

void Bottle::SetFocus(bool isFocus, engine::Action action) {
  IsFocus = isFocus;
  if (!RectContent) {
    if (action) action();
    return;
  }
  engine::tween::KillAll(RectContent);
  engine::tween::LocalMoveY(RectContent, isFocus ? LIFT : 0, 0.15f).OnComplete(std::move(action));
}

// The timeline: travel and first tilt, second tilt, the stream and the third tilt, the stream
// ends, the body returns. Each step starts the next from its tween's completion.
void Bottle::PourTo(Bottle* bottle, int numCanPour) {
  auto pour = std::make_shared<Pour>();
  pour->target = bottle;
  pour->numCanPour = numCanPour;
  pour->sourceSize = GetCurrentSize();
  pour->sourceGeneration = _generation;
  pour->targetGeneration = bottle->_generation;
  if (RectContent && PlayController && PlayController->TempBottleTrans)
    RectContent->SetParent(PlayController->TempBottleTrans, true);
  IsMove = true;
  bottle->IsPour = true;
  const engine::Vector3 anchor = bottle->GetPourPosition();
  pour->side = SideOf(bottle->transform()->localPosition().x);
  if (WaterLine) {
    WaterLine->rectTransform()->SetSizeDelta({STREAM_WIDTH, 0});
    SetVisible(WaterLine, true);
  }
  UpdateWavePos();
  pour->s = static_cast<float>(bottle->GetWaterLineSize());
  bottle->OnPoured(GetLastColor(), numCanPour);
  pour->isDone = bottle->IsDone();
  if (WaterEffect && GetCurrentSize() > 0) WaterEffect->SetColor(PlayController::ColorOf(GetLastColor()));
  IsFocus = false;
  if (!RectContent) {
    FinishAtOnce(pour);
    return;
  }
  engine::Ref<Bottle> self(this);
  Tilt(20 * pour->side, TIME_MOVE);
  engine::tween::Move(RectContent, anchor, TIME_MOVE).OnComplete([self, pour] {
    if (self) self->PourArrived(pour);
  });
}

// A bottle without a body has nothing to animate: the later steps follow at once, in order.
void Bottle::FinishAtOnce(const std::shared_ptr<Pour>& pour) {
  for (int i = 0; i < pour->target->GetCurrentSize(); ++i)
    if (auto* band = pour->target->ImageWaters[static_cast<std::size_t>(i)]) band->SetFillAmount(1);
  if (pour->isDone) pour->target->CheckDone();
  OnPourSuccess(pour->numCanPour);
  PourBack(pour);
}

bool Bottle::PourAlive(const Pour& pour) const {
  return pour.target && _generation == pour.sourceGeneration && pour.target->_generation == pour.targetGeneration;
}

void Bottle::PourArrived(std::shared_ptr<Pour> pour) {
  if (!PourAlive(*pour)) return;
  if (WaterLine) {
    WaterLine->rectTransform()->SetSizeDelta({STREAM_WIDTH, 0});
    SetVisible(WaterLine, true);
    engine::Vector3 at = WaterLine->transform()->localPosition();
    WaterLine->transform()->SetLocalPosition({-pour->side * std::fabs(at.x), at.y, at.z});
  }
  pour->timePour = 0.5f * static_cast<float>(pour->numCanPour) + 0.1f;
  engine::Ref<Bottle> self(this);
  const float angle = pour->side * (90.0f - 10.0f * static_cast<float>(pour->sourceSize));
  Tilt(angle, TIME_MOVE * 0.5f).OnComplete([self, pour] {
    if (self) self->PourTilted(pour);
  });
}

void Bottle::PourTilted(std::shared_ptr<Pour> pour) {
  if (!PourAlive(*pour)) return;
  const int size = pour->sourceSize, n = pour->numCanPour;
  pour->s += size == 4 ? 70.0f : 12.0f * static_cast<float>(size);
  pour->s -= 10.0f * static_cast<float>(n) - 10.0f;
  engine::Ref<Bottle> self(this);
  if (WaterLine)
    engine::tween::SizeDelta(WaterLine->rectTransform(), {STREAM_WIDTH, pour->s}, 0.125f)
        .Ease(engine::Ease::Linear)
        .Delay(0.15f)
        .OnStart([self] {
          if (self && self->WaterEffect) self->WaterEffect->Show();
        });
  OnPour(pour->timePour + 0.125f, n);
  pour->target->OnPouredEff(GetLastColor(), n, pour->timePour + 0.25f);
  const float angle = pour->side * (99.0f - 10.0f * static_cast<float>(size - n));
  Tilt(angle, pour->timePour * 0.5f).OnComplete([self, pour] {
    if (self) self->PourPoured(pour);
  });
}

void Bottle::PourPoured(std::shared_ptr<Pour> pour) {
  if (!PourAlive(*pour)) return;
  engine::Ref<Bottle> self(this);
  auto next = [self, pour] {
    if (self) self->PourStreamGone(pour);
  };
  if (!WaterLine) {
    next();
    return;
  }
  engine::tween::SizeDelta(WaterLine->rectTransform(), {STREAM_WIDTH, 0}, 0.125f)
      .Delay(pour->timePour * 0.5f)
      .OnComplete(next);
}

void Bottle::PourStreamGone(std::shared_ptr<Pour> pour) {
  if (!PourAlive(*pour)) return;
  if (WaterEffect) WaterEffect->Hide();
  Tilt(0, TIME_MOVE);
  if (pour->isDone) pour->target->CheckDone();
  OnPourSuccess(pour->numCanPour);
  engine::Ref<Bottle> self(this);
  engine::tween::Move(RectContent, transform()->position(), TIME_MOVE).OnComplete([self, pour] {
    if (self) self->PourBack(pour);
  });
}

void Bottle::PourBack(std::shared_ptr<Pour> pour) {
  if (!PourAlive(*pour)) return;
  pour->target->IsPour = false;
  ResetBottle();
  if (pour->isDone && PlayController) PlayController->CheckGameWin();
}

void Bottle::OnPour(float time, int num) {
  if (Audio()) Audio()->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_WATER);
  if (num > 0) time /= static_cast<float>(num);
  const int size = GetCurrentSize();
  if (size == 0) return;
  if (WaterLine) WaterLine->SetColor(PlayController::ColorOf(GetLastColor()));
  const float target = DrainedFill(size);
  engine::Ref<Bottle> self(this);
  for (int i = 0; i < num && size - 1 - i >= 0; ++i) {
    engine::ui::Image* band = ImageWaters[static_cast<std::size_t>(size - 1 - i)];
    if (!band) continue;
    const bool last = i == num - 1;
    engine::tween::FillAmount(band, target, time)
        .Ease(engine::Ease::Linear)
        .Delay(time * static_cast<float>(i))
        .OnStart([self] {
          if (!self || !self->WaterEffect) return;
          self->WaterEffect->Show();
          self->UpdateWavePos();
        })
        .OnComplete([self, last] {
          if (!self || !last) return;
          if (Audio()) Audio()->StopSound();
          if (self->WaterEffect) self->WaterEffect->Hide();
        });
  }
}

void Bottle::OnPouredEff(int, int, float time) {
  const int size = GetCurrentSize();
  int rising = 0;
  for (int i = 0; i < size; ++i)
    if (auto* band = ImageWaters[static_cast<std::size_t>(i)]; band && band->fillAmount() < 0.8f) ++rising;
  if (rising > 0) time /= static_cast<float>(rising);
  engine::Ref<Bottle> self(this);
  int a = 0;
  for (int i = 0; i < size; ++i) {
    engine::ui::Image* band = ImageWaters[static_cast<std::size_t>(i)];
    if (!band || band->fillAmount() >= 0.8f) continue;
    engine::tween::KillAll(band);
    engine::Ref<engine::ui::Image> ref(band);
    const bool top = i == size - 1;
    engine::tween::FillAmount(band, 1, time)
        .Ease(engine::Ease::Linear)
        .Delay(time * static_cast<float>(a))
        .OnStart([self, ref] {
          if (!self || !ref || !self->WaterEffect2) return;
          self->WaterEffect2->SetColor(ref->color());
          self->WaterEffect2->Show();
        })
        .OnUpdate([self, ref] {
          if (!self || !ref || !self->WaterEffect2) return;
          const float y = ref->transform()->localPosition().y;
          const float height = ref->rectTransform()->rect().height;
          self->WaterEffect2->transform()->SetLocalPosition({0, y - (1 - ref->fillAmount()) * height, 0});
        })
        .OnComplete([self, top] {
          if (self && top && self->WaterEffect2) self->WaterEffect2->Hide();
        });
    ++a;
  }
}

engine::Vector3 Bottle::GetPourPosition() {
  if (!PourTranform) return transform()->position();
  engine::Vector3 anchor = PourTranform->localPosition();
  const float x = std::fabs(anchor.x);
  PourTranform->SetLocalPosition({transform()->localPosition().x > 0 ? -x : x, anchor.y, 0});
  return PourTranform->position();
}

int Bottle::GetWaterLineSize() const {
  const int size = GetCurrentSize();
  return size == 0 ? 395 : 452 - 78 * size;
}

// The surface rides the top band's liquid line: its top less the part of it that has drained.
void Bottle::UpdateWavePos() {
  const int size = GetCurrentSize();
  if (!WaterEffect || size < 1) return;
  engine::ui::Image* band = ImageWaters[static_cast<std::size_t>(size - 1)];
  if (!band) return;
  engine::Transform* t = band->transform();
  const engine::Vector3 top = t->position();
  const float drained = (1 - band->fillAmount()) * band->rectTransform()->rect().height * t->lossyScale().y;
  WaterEffect->transform()->SetPosition({top.x, top.y - drained, top.z});
  WaterEffect->transform()->SetLocalScale({t->localScale().x, 1, 1});
}

// Where the liquid settles at a tilt: the lowest corner of the column the bands fill (world), the
// column's centre, world units per mask unit, and each slab's thickness as a share of a band's
// height (a tube's horizontal cross-section is its width over |cos|, at most its length).
struct Bottle::Settling {
  float lowest = 0, worldPerUnit = 1, thickness = 1, width = 1;
  engine::Vector3 centre{};
};

Bottle::Settling Bottle::SettlingAt(float tilt) const {
  auto* mask = engine::ui::RectTransform::Of(ImageWaters[0]->transform()->parent());
  const engine::Rect area = mask->rect();
  const float bottom = _restTop[0] - _bandHeight, column = area.yMax() - bottom;
  const engine::Affine toWorld = mask->localToWorld();
  Settling s;
  s.lowest = toWorld.Apply({area.xMin(), bottom, 0}).y;
  for (engine::Vector3 corner : {engine::Vector3{area.xMax(), bottom, 0}, engine::Vector3{area.xMin(), area.yMax(), 0},
                                 engine::Vector3{area.xMax(), area.yMax(), 0}})
    s.lowest = std::min(s.lowest, toWorld.Apply(corner).y);
  s.worldPerUnit = std::hypot(toWorld.c, toWorld.d);
  s.thickness = std::max(std::fabs(std::cos(tilt * engine::Mathf::Deg2Rad)), area.width / column);
  s.width = kTiltedWidth;
  s.centre = toWorld.Apply({area.center().x, bottom + column / 2, 0});
  return s;
}

// Band `slot` as a level slab stacked on those below it from the lowest corner.
void Bottle::LevelBand(int slot, const Settling& s) const {
  engine::Transform* t = ImageWaters[static_cast<std::size_t>(slot)]->transform();
  t->SetEulerAngles({0, 0, 0});
  t->SetLocalScale({s.width, s.thickness, 1});
  const float top = s.lowest + _bandHeight * s.thickness * s.worldPerUnit * static_cast<float>(slot + 1);
  t->SetPosition({s.centre.x, top, t->position().z});
}

engine::Vector3 Bottle::BandCentre(int slot) const {
  engine::ui::Image* band = ImageWaters[static_cast<std::size_t>(slot)];
  const float height = band->rectTransform()->rect().height;
  engine::Vector3 centre = band->transform()->TransformPoint({0, (band->fillAmount() / 2 - 1) * height, 0});
  if (!_restTaken || _atRest) return centre;
  // Tilted, the level crosses the glass off its middle: take the middle of that crossing.
  auto* mask = engine::ui::RectTransform::Of(band->transform()->parent());
  const engine::Rect area = mask->rect();
  const float bottom = _restTop[0] - _bandHeight;
  const engine::Affine toWorld = mask->localToWorld();
  const engine::Vector3 corners[4] = {toWorld.Apply({area.xMin(), bottom, 0}), toWorld.Apply({area.xMax(), bottom, 0}),
                                      toWorld.Apply({area.xMax(), area.yMax(), 0}),
                                      toWorld.Apply({area.xMin(), area.yMax(), 0})};
  float left = 1e9f, right = -1e9f;
  for (int i = 0; i < 4; ++i) {
    const engine::Vector3 a = corners[i], b = corners[(i + 1) % 4];
    if (a.y == b.y || (a.y - centre.y) * (b.y - centre.y) > 0) continue;
    const float x = a.x + (centre.y - a.y) * (b.x - a.x) / (b.y - a.y);
    left = std::min(left, x);
    right = std::max(right, x);
  }
  if (left <= right) centre.x = (left + right) / 2;
  return centre;
}

// Upright, every band is back where the scene placed it.
void Bottle::RestBands() const {
  for (int i = 0; i < SLOTS; ++i) {
    engine::Transform* t = ImageWaters[static_cast<std::size_t>(i)]->transform();
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, _restTop[static_cast<std::size_t>(i)], 0});
  }
}

void Bottle::Awake() {
  for (engine::ui::Image* band : ImageWaters)
    if (!band || !engine::ui::RectTransform::Of(band->transform()->parent())) return;
  for (int i = 0; i < SLOTS; ++i)
    _restTop[static_cast<std::size_t>(i)] = ImageWaters[static_cast<std::size_t>(i)]->transform()->localPosition().y;
  _bandHeight = ImageWaters[0]->rectTransform()->rect().height;
  _restTaken = true;
}

void Bottle::Update() { LevelLiquid(); }

void Bottle::LevelLiquid() {
  const float tilt = RectContent ? RectContent->worldRotationZ() : 0;
  const bool upright = std::fabs(tilt) < kLevelTilt;
  if (upright && _atRest) return;
  if (_restTaken) {
    if (upright) {
      RestBands();
    } else {
      const Settling settling = SettlingAt(tilt);
      for (int i = 0; i < SLOTS; ++i) LevelBand(i, settling);
    }
  }
  _atRest = upright;
  if (WaterEffect && WaterEffect->gameObject()->activeSelf()) UpdateWavePos();
  if (WaterLine) WaterLine->transform()->SetEulerAngles({0, 0, 0});
  if (WaterEffect) WaterEffect->transform()->SetEulerAngles({0, 0, 0});
}

// The body turns in the tween phase, after Update: each turn levels the liquid again at once, so
// no frame shows it tilted with the glass.
engine::Tween Bottle::Tilt(float degrees, float duration) {
  engine::Ref<Bottle> self(this);
  return engine::tween::Rotate(RectContent, {0, 0, degrees}, duration).OnUpdate([self] {
    if (self) self->LevelLiquid();
  });
}

void Bottle::CheckDone() {
  ::PrefabController* prefabs = GameController::PrefabController;
  const int tube = Preference::Instance()->DataGame.DefaultTube;
  if (!IsDone()) {
    if (ImageOutFit && prefabs) ImageOutFit->SetSprite(PrefabController::At(prefabs->BottleSpritesNormal, tube));
    return;
  }
  if (ImageOutFit && prefabs) ImageOutFit->SetSprite(PrefabController::At(prefabs->BottleSpritesFull, tube));
  if (PlayController) PlayController->ShowCompleteEffect(transform()->position());
  if (Audio()) {
    Audio()->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_TING);
    Audio()->PlayVibrate();
  }
}

void Bottle::RefreshOutFit() {
  ::PrefabController* prefabs = GameController::PrefabController;
  if (!prefabs) return;
  const int tube = Preference::Instance()->DataGame.DefaultTube;
  if (ImageMask) ImageMask->SetSprite(PrefabController::At(prefabs->BottleSpritesMask, tube));
  if (ImageOutFit)
    ImageOutFit->SetSprite(PrefabController::At(IsDone() ? prefabs->BottleSpritesFull : prefabs->BottleSpritesNormal, tube));
}
