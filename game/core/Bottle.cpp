#include "game/core/Bottle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GlassShape.h"
#include "game/core/PlayController.h"
#include "game/core/StreamEnds.h"
#include "game/core/WaterEffect.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"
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

// The stream's timing on the pour's timeline: it leaves the lip this long after the second tilt
// ends, and takes this long to fall (its grow and shrink tweens).
constexpr float kStreamStart = 0.15f, kStreamFall = 0.125f;

// The least fill a band holding drawn liquid is given, so that its picture shows.
constexpr float kLeastDrawnFill = 0.05f;

// What a bottle that was never loaded holds.
const board::Units kNewBottle(board::Slots{0, 1, 2, 3});

// The inside of the chosen skin's glass, in picture pixels.
const std::vector<glass::Point>& ChosenOutline() {
  static const std::array<std::vector<glass::Point>, glass::kSkins> outlines = [] {
    std::array<std::vector<glass::Point>, glass::kSkins> all;
    for (int i = 0; i < glass::kSkins; ++i) all[static_cast<std::size_t>(i)] = glass::Outline(i);
    return all;
  }();
  const int skin = std::clamp(Preference::Instance()->DataGame.DefaultTube, 0, glass::kSkins - 1);
  return outlines[static_cast<std::size_t>(skin)];
}

// Air between a hovering glass and the mouths below it, in layout units.
constexpr float kFlightGap = 24;

// The turns handed to pours waiting for the air, in the order they were asked for.
struct PourTurns {
  long last = 0;
};

// The pour's loop sounds while this bottle's stream flows, pitched by its target's fill.
void ReportFlow(const Bottle* stream, bool flowing, float fill) {
  GameEvents::Raise(StreamFlowed{stream, flowing, fill});
}

}  // namespace

// One pour's values, carried from step to step of its timeline.
struct Bottle::Pour {
  engine::Ref<Bottle> target;
  std::uint32_t sourceGeneration = 0, targetGeneration = 0;
  int numCanPour = 0;
  int sourceSize = 0;
  // The model's flow of this pour (Flows::NONE when the target is on another board).
  int flow = board::Flows::NONE;
  // Seconds since the second tilt ended, which the flow's progress follows.
  float streamTime = 0;
  float s = 0;
  bool isDone = false;
  float timePour = 0;
  float side = 1;
};

void Bottle::SetVisible(engine::Component* component, bool visible) {
  if (component) component->gameObject()->SetActive(visible);
}

const board::Units& Bottle::Held() const { return _board ? _board->At(_index) : kNewBottle; }

board::Board& Bottle::Model() {
  if (_board && _boundTo == PlayController) return *_board;
  if (PlayController) {
    // The controller's own slot keeps what the board holds; an adopted one starts with this bottle's.
    bool adopted = false;
    const int index = PlayController->BoardIndexOf(this, adopted);
    const board::Units held = Held();
    _board = &PlayController->Board();
    _index = index;
    if (adopted) _board->Set(_index, held);
    _own.reset();
  } else {
    KeepOwnBoard();
  }
  _boundTo = PlayController;
  return *_board;
}

void Bottle::KeepOwnBoard() {
  auto own = std::make_unique<board::Board>();
  own->Resize(1);
  own->Set(0, Held());
  _board = own.get();
  _index = 0;
  _own = std::move(own);
}

int Bottle::ModelIndex() {
  Model();
  return _index;
}

void Bottle::Unbind() {
  KeepOwnBoard();
  _boundTo = nullptr;
  PlayController = nullptr;
}

int Bottle::GetCurrentSize() const { return Held().Size(); }

int Bottle::GetLastColor() const { return Held().Top(); }

int Bottle::GetNumCanPour(const std::array<int, SLOTS>& inp) const {
  return board::PourRule::UnitsCanPour(board::Units(inp), Held());
}

bool Bottle::IsDone() const { return Held().IsComplete(); }

void Bottle::ShowBand(int slot, int idColor, float fill) {
  engine::ui::Image* band = ImageWaters[static_cast<std::size_t>(slot)];
  if (!band) return;
  engine::tween::KillAll(band);
  band->SetFillAmount(fill);
  SetVisible(band, idColor != -1);
  if (idColor != -1) band->SetColor(PlayController::ColorOf(idColor));
}

void Bottle::SetInfo(const std::array<int, SLOTS>& waterIds) {
  Model().Set(_index, board::Units(waterIds));
  Redraw();
}

void Bottle::Redraw() {
  for (int i = 0; i < SLOTS; ++i) ShowBand(i, WaterIds()[static_cast<std::size_t>(i)], 1);
  UpdateWavePos();
  if (WaterEffect && GetCurrentSize() >= 1) WaterEffect->SetColor(PlayController::ColorOf(GetLastColor()));
}

void Bottle::KillAllTween() {
  ++_generation;
  engine::tween::KillAll(this);
  if (RectContent) engine::tween::KillAll(RectContent);
  if (WaterLine) engine::tween::KillAll(WaterLine->rectTransform());
  StopStream();
  Model().flows().EndAllOf(_index);
  _flight.Stop();
  _waiting.reset();
}

// A bottle holds four units at most; the model takes no more than fit.
void Bottle::OnPoured(int idColor, int num) {
  const int before = GetCurrentSize();
  Model().Receive(_index, idColor, num);
  ShowReceived(before);
}

void Bottle::ShowReceived(int from) {
  for (int slot = from; slot < GetCurrentSize(); ++slot) ShowBand(slot, WaterIds()[static_cast<std::size_t>(slot)], 0);
}

void Bottle::OnPourSuccess(int num) {
  Model().Give(_index, num);
  Redraw();
}

void Bottle::ResetBottle() {
  if (RectContent) {
    engine::tween::KillAll(RectContent);
    RectContent->SetParent(transform(), false);
    RectContent->SetLocalEulerAngles({0, 0, 0});
    RectContent->SetLocalPosition({0, 0, 0});
  }
  if (WaterLine) {
    engine::tween::KillAll(WaterLine);
    engine::tween::KillAll(WaterLine->rectTransform());
  }
  StopStream();
  _flight.Stop();
  _waiting.reset();
  _flightTarget = engine::Ref<Bottle>();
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
  if (RectContent && PlayController && PlayController->TempBottleTrans) {
    engine::tween::KillAll(RectContent);
    _waitLift = RectContent->localPosition().y;
    RectContent->SetParent(PlayController->TempBottleTrans, true);
  }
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
  // The target holds the units from now on; what it draws of them follows the flow.
  if (&bottle->Model() == &Model()) {
    const int before = bottle->GetCurrentSize();
    pour->flow = Model().StartPour(_index, bottle->_index, numCanPour);
    bottle->ShowReceived(before);
  } else {
    bottle->OnPoured(GetLastColor(), numCanPour);
  }
  pour->isDone = bottle->IsDone();
  if (WaterEffect && GetCurrentSize() > 0) WaterEffect->SetColor(PlayController::ColorOf(GetLastColor()));
  IsFocus = false;
  if (!RectContent) {
    FinishAtOnce(pour);
    return;
  }
  (void)anchor;
  _flightTarget = bottle;
  _flight.Wait(++engine::Context::Get<PourTurns>().last);
  if (AirTaken()) {
    _waiting = pour;
    return;
  }
  TakeOff(pour);
}

bool Bottle::AirTaken() const {
  if (!PlayController) return false;
  for (const Bottle* other : PlayController->Bottles) {
    if (!other || other == this) continue;
    if (other->_flight.airborne()) return true;
    if (other->_flight.leg() == PourFlight::Leg::Wait && other->_flight.turn() < _flight.turn()) return true;
  }
  return false;
}

// Step 0's motion: the first tilt and the flight to the target.
void Bottle::TakeOff(std::shared_ptr<Pour> pour) {
  engine::Ref<Bottle> self(this);
  Tilt(20 * pour->side, TIME_MOVE);
  const engine::Vector3 start = RectContent->position();
  _flight.Out({start.x, start.y});
  Fly(TIME_MOVE).OnComplete([self, pour] {
    if (self) self->PourArrived(pour);
  });
}

// A bottle without a body has nothing to animate: the later steps follow at once, in order.
void Bottle::FinishAtOnce(const std::shared_ptr<Pour>& pour) {
  for (int i = 0; i < pour->target->GetCurrentSize(); ++i)
    if (auto* band = pour->target->ImageWaters[static_cast<std::size_t>(i)]) band->SetFillAmount(1);
  if (pour->isDone) pour->target->CheckDone();
  Model().flows().End(pour->flow);
  OnPourSuccess(pour->numCanPour);
  PourBack(pour);
}

bool Bottle::PourAlive(const Pour& pour) const {
  return pour.target && _generation == pour.sourceGeneration && pour.target->_generation == pour.targetGeneration;
}

void Bottle::PourArrived(std::shared_ptr<Pour> pour) {
  if (!PourAlive(*pour)) return;
  _flight.Hover();
  if (WaterLine) {
    WaterLine->rectTransform()->SetSizeDelta({STREAM_WIDTH, 0});
    SetVisible(WaterLine, true);
    engine::Vector3 at = WaterLine->transform()->localPosition();
    WaterLine->transform()->SetLocalPosition({-pour->side * std::fabs(at.x), at.y, at.z});
  }
  _streamInto = pour->target;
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
  _streamLength = pour->s;
  _streamFalling = false;
  if (WaterLine)
    engine::tween::SizeDelta(WaterLine->rectTransform(), {STREAM_WIDTH, pour->s}, 0.125f)
        .Ease(engine::Ease::Linear)
        .Delay(0.15f)
        .OnStart([self, pour] {
          if (self && self->WaterEffect && self->PourAlive(*pour)) self->WaterEffect->Show();
        });
  OnPour(pour->timePour + 0.125f, n);
  pour->target->OnPouredEff(GetLastColor(), n, pour->timePour + 0.25f);
  FollowStream(pour);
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
      .OnStart([self, pour] {
        if (self && self->PourAlive(*pour)) self->_streamFalling = true;
      })
      .OnComplete(next);
}

void Bottle::PourStreamGone(std::shared_ptr<Pour> pour) {
  if (!PourAlive(*pour)) return;
  if (WaterEffect) WaterEffect->Hide();
  Tilt(0, TIME_MOVE);
  if (pour->isDone) pour->target->CheckDone();
  Model().flows().End(pour->flow);
  OnPourSuccess(pour->numCanPour);
  engine::Ref<Bottle> self(this);
  const engine::Vector3 start = RectContent->position();
  _flight.Back({start.x, start.y});
  Fly(TIME_MOVE).OnComplete([self, pour] {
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
          if (self->WaterEffect) self->WaterEffect->Hide();
        });
  }
}

// The rising surface is placed with the liquid, after the frame's tweens (the layout phase).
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

// The surface rides the top band's liquid line.
void Bottle::UpdateWavePos() {
  if (!WaterEffect || GetCurrentSize() < 1) return;
  LevelLiquid();
  PlaceSurface(WaterEffect, SurfaceLevel());
}

// ---- the liquid as drawn -------------------------------------------------------------------
//
// A pour's tweens move fill amounts on the pour's timeline; what is drawn is the model's: every
// bottle shows its units less what its flows have carried off or not yet brought (Board::
// DrawnVolume). The source's timeline advances its flow: units leave the lip from the moment the
// stream's head does (kStreamStart after the second tilt) until its tail does (the third tilt's
// end plus its wait), and land kStreamFall later, at one rate, so at most a quarter unit or so is
// in the air. Each pour has its own flow, so pours received and given, at once or one after
// another, add up.

void Bottle::FollowStream(const std::shared_ptr<Pour>& pour) {
  if (pour->flow == board::Flows::NONE) return;
  const float span = std::max(pour->timePour - kStreamStart, 1e-3f);
  const float units = static_cast<float>(pour->numCanPour);
  engine::Ref<Bottle> self(this);
  engine::tween::To<float>(
      this, [pour] { return pour->streamTime; },
      [self, pour, span, units](float t) {
        pour->streamTime = t;
        if (!self || !self->PourAlive(*pour)) return;
        const float left = units * std::clamp((t - kStreamStart) / span, 0.0f, 1.0f);
        const float landed = units * std::clamp((t - kStreamStart - kStreamFall) / span, 0.0f, 1.0f);
        self->Model().flows().Advance(pour->flow, left, landed);
      },
      pour->timePour + kStreamFall, pour->timePour + kStreamFall)
      .Ease(engine::Ease::Linear);
}

std::array<float, Bottle::SLOTS> Bottle::DrawnVolumes() const {
  std::array<float, SLOTS> volume{};
  const board::Units& held = Held();
  for (int i = 0; i < SLOTS; ++i) {
    const std::size_t s = static_cast<std::size_t>(i);
    if (held[i] == board::Units::EMPTY) continue;
    volume[s] = _board ? _board->DrawnInSlot(_index, i) : 1.0f;
  }
  return volume;
}

// The chosen skin's inside, from the same outline its mask is drawn from, placed on the body.
void Bottle::GlassInWorld(liquid::Polygon& out) const {
  const engine::Rect area = RectContent->rect();
  const float sx = area.width / glass::kPictureWidth, sy = area.height / glass::kPictureHeight;
  const engine::Affine toWorld = RectContent->localToWorld();
  const auto& outline = ChosenOutline();
  out.resize(outline.size());
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const engine::Vector3 w = toWorld.Apply({area.xMin() + outline[i].x * sx, area.yMax() - outline[i].y * sy, 0});
    out[i] = {w.x, w.y};
  }
}

// Band `slot` drawn upright from `bottom` to `top` (world) and `across` wide; the mask trims it to
// the glass. The band draws the lower `fill` of its rectangle, so the rectangle is stretched to match.
void Bottle::PlaceBand(int slot, float bottom, float top, float across, float centreX) const {
  engine::ui::Image* band = ImageWaters[static_cast<std::size_t>(slot)];
  engine::Transform* t = band->transform();
  const float fill = band->fillAmount();
  const float perUnit = std::max(t->parent() ? t->parent()->lossyScale().y : 1.0f, 1e-6f);
  const float height = std::max(top - bottom, 0.0f);
  const float scaleY = fill > 0.01f && height > 0 ? height / (fill * _bandHeight * perUnit) : 1e-4f;
  const float scaleX = across / (std::max(band->rectTransform()->rect().width, 1.0f) * perUnit);
  t->SetEulerAngles({0, 0, 0});
  t->SetLocalScale({scaleX, scaleY, 1});
  t->SetPosition({centreX, bottom + _bandHeight * scaleY * perUnit, t->position().z});
}

// A surface lies on the liquid's top at `level`, as wide as the glass there.
void Bottle::PlaceSurface(::WaterEffect* surface, float level) const {
  if (!surface) return;
  float left = 0, right = 0;
  if (!liquid::Crossing(_liquid.glass, level, left, right)) return;
  engine::Transform* t = surface->transform();
  const float perUnit = std::max(t->parent() ? t->parent()->lossyScale().x : 1.0f, 1e-6f);
  auto* rect = engine::ui::RectTransform::Of(t);
  const float width = std::max(rect ? rect->rect().width : 1.0f, 1.0f) * perUnit;
  t->SetEulerAngles({0, 0, 0});
  t->SetLocalScale({std::max(right - left, 1.0f) / width, 1, 1});
  t->SetPosition({(left + right) / 2, level, t->position().z});
}

float Bottle::SurfaceLevel() const {
  for (int i = SLOTS; i > 0; --i)
    if (_liquid.Holds(i - 1)) return _liquid.levels[static_cast<std::size_t>(i)];
  return _liquid.levels[0];
}

// The stream falls from the lip to the target's surface. Its tweens run its length from 0 to
// `_streamLength` and back: growing, its head falls from the lip; shrinking, its tail does.
void Bottle::PlaceStream() {
  _liquid.streaming = false;
  if (!WaterLine || !WaterLine->gameObject()->activeSelf()) return NoStream();
  engine::Transform* t = WaterLine->transform();
  t->SetEulerAngles({0, 0, 0});
  const float length = WaterLine->rectTransform()->sizeDelta().y;
  if (!_streamInto || length <= 0.01f || _streamLength <= 0) {
    t->SetLocalScale({t->localScale().x, 1e-4f, 1});
    return NoStream();
  }
  const float perUnit = std::max(t->parent() ? t->parent()->lossyScale().y : 1.0f, 1e-6f);
  const float surface = _streamInto->SurfaceLevel();
  const float drop = std::max(_liquid.lip.y - surface, 0.0f);
  const float share = std::clamp(length / _streamLength, 0.0f, 1.0f);
  const float top = _streamFalling ? _liquid.lip.y - (1 - share) * drop : _liquid.lip.y;
  const float bottom = _streamFalling ? surface : _liquid.lip.y - share * drop;
  // The liquid leaves over the rim: the stream's inner edge on the lip, its body outside the glass.
  const float width = WaterLine->rectTransform()->rect().width * std::fabs(t->localScale().x) * perUnit;
  float centreX = _liquid.lip.x;
  float gl = 0, gr = 0;
  if (liquid::Crossing(_liquid.glass, _liquid.lip.y - 1e-4f, gl, gr))
    centreX += _liquid.lip.x < (gl + gr) / 2 ? -width / 2 : width / 2;
  t->SetLocalScale({t->localScale().x, (top - bottom) / (length * perUnit), 1});
  t->SetPosition({centreX, top, t->position().z});
  _liquid.streaming = top - bottom > 0.01f;
  float fill = 0;
  for (float v : _streamInto->DrawnVolumes()) fill += v / SLOTS;
  ReportFlow(this, _liquid.streaming, fill);
  _liquid.streamX = centreX;
  _liquid.streamWidth = width;
  if (StreamEnds && _liquid.streaming)
    StreamEnds->Show(centreX, top, bottom, width, WaterLine->color(), bottom <= surface + width);
  else if (StreamEnds)
    StreamEnds->Hide();
  _liquid.streamTop = top;
  _liquid.streamBottom = bottom;
}

void Bottle::NoStream() {
  if (StreamEnds) StreamEnds->Hide();
  ReportFlow(this, false, 0);
}

void Bottle::StopStream() {
  _streamInto = engine::Ref<Bottle>();
  _streamLength = 0;
  _streamFalling = false;
  _liquid.streaming = false;
  if (StreamEnds) StreamEnds->Hide();
  ReportFlow(this, false, 0);
}

engine::Vector3 Bottle::BandCentre(int slot) const {
  engine::ui::Image* band = ImageWaters[static_cast<std::size_t>(slot)];
  if (!_liquid.valid) return band->transform()->position();
  const float y =
      (_liquid.levels[static_cast<std::size_t>(slot)] + _liquid.levels[static_cast<std::size_t>(slot + 1)]) / 2;
  float left = 0, right = 0;
  const float x =
      liquid::Crossing(_liquid.glass, y, left, right) ? (left + right) / 2 : band->transform()->position().x;
  return {x, y, band->transform()->position().z};
}

void Bottle::Awake() {
  for (engine::ui::Image* band : ImageWaters)
    if (!band || !engine::ui::RectTransform::Of(band->transform()->parent())) return;
  _bandHeight = ImageWaters[0]->rectTransform()->rect().height;
  _hasBands = RectContent != nullptr && _bandHeight > 0;
  // Levelled after the tweens and the layout of every frame, so each drawn frame shows the liquid
  // where this frame's tilt, fills and board place it.
  engine::Ref<Bottle> self(this);
  _layoutHook = engine::Engine::AddPhase(engine::Phase::Layout, [self] {
    if (!self) return;
    self->PlaceInFlight();
    self->LevelLiquid();
  });
}

void Bottle::OnDestroy() {
  ReportFlow(this, false, 0);
  if (_layoutHook) engine::Engine::RemovePhase(_layoutHook);
  _layoutHook = 0;
}

void Bottle::LevelLiquid() {
  if (!_hasBands) return;
  const engine::Affine at = RectContent->localToWorld();
  const std::array<float, SLOTS> volume = DrawnVolumes();
  // A band draws the lower share of its picture that its fill says; one whose liquid has arrived
  // before its fill tween has begun (a rise restarted by a second pour) still shows it.
  for (int i = 0; i < SLOTS; ++i) {
    engine::ui::Image* band = ImageWaters[static_cast<std::size_t>(i)];
    if (volume[static_cast<std::size_t>(i)] > 0 && band->fillAmount() < kLeastDrawnFill)
      band->SetFillAmount(kLeastDrawnFill);
  }
  std::array<float, 24> key{at.a,
                            at.b,
                            at.c,
                            at.d,
                            at.tx,
                            at.ty,
                            static_cast<float>(Preference::Instance()->DataGame.DefaultTube),
                            static_cast<float>(WaterEffect && WaterEffect->gameObject()->activeSelf()),
                            static_cast<float>(WaterEffect2 && WaterEffect2->gameObject()->activeSelf())};
  for (int i = 0; i < SLOTS; ++i) {
    key[static_cast<std::size_t>(9 + i)] = volume[static_cast<std::size_t>(i)];
    key[static_cast<std::size_t>(13 + i)] = ImageWaters[static_cast<std::size_t>(i)]->fillAmount();
  }
  if (WaterLine && WaterLine->gameObject()->activeSelf()) {
    if (_streamInto) _streamInto->LevelLiquid();
    key[17] = 1;
    key[18] = WaterLine->rectTransform()->sizeDelta().y;
    key[19] = static_cast<float>(_streamFalling);
    key[20] = _streamInto ? _streamInto->SurfaceLevel() : 0;
  }
  if (_liquid.valid && key == _levelledFor) return;
  _levelledFor = key;

  GlassInWorld(_liquid.glass);
  const float glassArea = liquid::Area(_liquid.glass);
  _liquid.unitArea = glassArea * glass::kFullShare / SLOTS;
  const float lowest = liquid::Lowest(_liquid.glass);
  float minX = 1e30f, maxX = -1e30f;
  for (engine::Vector2 p : _liquid.glass) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
  const float across = (maxX - minX) * 1.02f;
  const float centreX = (minX + maxX) / 2;
  _liquid.levels[0] = lowest;
  float held = 0;
  for (int i = 0; i < SLOTS; ++i) {
    const std::size_t s = static_cast<std::size_t>(i);
    const float below = _liquid.levels[s];
    held += volume[s];
    const float level = volume[s] > 0 ? liquid::LevelHolding(_liquid.glass, held * _liquid.unitArea, below) : below;
    _liquid.levels[s + 1] = level;
    if (ImageWaters[s]->gameObject()->activeSelf()) PlaceBand(i, below, level, across, centreX);
  }
  // The mouth is the outline's closing edge; the liquid leaves from its lower end.
  const engine::Vector2 a = _liquid.glass.back(), b = _liquid.glass.front();
  _liquid.lip = std::fabs(a.y - b.y) < 1e-3f ? (a.x > b.x ? a : b) : (a.y < b.y ? a : b);
  _liquid.valid = true;
  PlaceSurface(WaterEffect, SurfaceLevel());
  PlaceSurface(WaterEffect2, SurfaceLevel());
  PlaceStream();
}

engine::Tween Bottle::Fly(float duration) {
  engine::Ref<Bottle> self(this);
  return engine::tween::To<float>(
      this, [self] { return self ? self->_flight.progress : 1.0f; },
      [self](float u) {
        if (self) self->_flight.progress = u;
      },
      1.0f, duration);
}

// The body where its flight puts it this frame, from where its target and its own slot stand now.
void Bottle::PlaceInFlight() {
  if (!_flight.active() || !RectContent) return;
  if (!_flightTarget || !_flightTarget->RectContent) return _flight.Stop();
  if (_flight.leg() == PourFlight::Leg::Wait) {
    if (AirTaken()) {
      // Waiting lifted in its own slot, which may move with the board.
      const engine::Vector3 home = transform()->position();
      const float scale = std::hypot(RectContent->localToWorld().a, RectContent->localToWorld().b);
      return RectContent->SetPosition({home.x, home.y + _waitLift * scale, RectContent->position().z});
    }
    std::shared_ptr<Pour> pour = std::move(_waiting);
    if (!pour || !PourAlive(*pour)) return _flight.Stop();
    TakeOff(pour);
  }
  const engine::Vector2 pivot = _flight.Place(FlightFrame());
  RectContent->SetPosition({pivot.x, pivot.y, RectContent->position().z});
}

PourFlight::Frame Bottle::FlightFrame() const {
  PourFlight::Frame f;
  f.body = RectContent->localToWorld();
  const engine::Rect area = RectContent->rect();
  const float sx = area.width / glass::kPictureWidth, sy = area.height / glass::kPictureHeight;
  for (const glass::Point& p : ChosenOutline()) f.outline.push_back({area.xMin() + p.x * sx, area.yMax() - p.y * sy});
  // The liquid leaves from the mouth's lower end; upright, from the end facing the target.
  const engine::Vector2 right = f.outline.front(), left = f.outline.back();
  const float rightY = f.body.b * right.x + f.body.d * right.y, leftY = f.body.b * left.x + f.body.d * left.y;
  const bool fromLeft = std::fabs(rightY - leftY) < 1e-4f
                            ? _flightTarget->transform()->position().x < transform()->position().x
                            : leftY < rightY;
  f.lip = fromLeft ? left : right;
  const engine::Vector3 home = transform()->position();
  f.home = {home.x, home.y};
  f.homeTop = home.y;
  f.targetTop = _flightTarget->transform()->position().y;
  f.mouthX = _flightTarget->transform()->position().x;
  const float scale = std::hypot(f.body.a, f.body.b);
  const float stream =
      WaterLine ? WaterLine->rectTransform()->rect().width * std::fabs(WaterLine->transform()->localScale().x) * scale
                : 0;
  f.streamOffset = fromLeft ? -stream / 2 : stream / 2;
  f.gap = kFlightGap * scale;
  f.boardLeft = f.boardRight = home.x;
  const float half = RectContent->rect().width / 2 * scale;
  if (PlayController)
    for (const Bottle* b : PlayController->Bottles)
      if (b && b->gameObject()->activeInHierarchy()) {
        // A glass lifted in its slot (chosen, or waiting for the air) stands that much higher.
        if (b != this && b->RectContent && b->RectContent->parent() == b->transform())
          f.lift = std::max(f.lift, b->RectContent->localPosition().y * scale);
        else if (b != this && b->_flight.leg() == PourFlight::Leg::Wait)
          f.lift = std::max(f.lift, b->_waitLift * scale);
        f.boardLeft = std::min(f.boardLeft, b->transform()->position().x - half);
        f.boardRight = std::max(f.boardRight, b->transform()->position().x + half);
      }
  return f;
}

engine::Tween Bottle::Tilt(float degrees, float duration) {
  return engine::tween::Rotate(RectContent, {0, 0, degrees}, duration);
}

void Bottle::CheckDone() {
  ::PrefabController* prefabs = PrefabController::Current();
  const int tube = Preference::Instance()->DataGame.DefaultTube;
  if (!IsDone()) {
    if (ImageOutFit && prefabs) ImageOutFit->SetSprite(PrefabController::At(prefabs->BottleSpritesNormal, tube));
    return;
  }
  if (ImageOutFit && prefabs) ImageOutFit->SetSprite(PrefabController::At(prefabs->BottleSpritesFull, tube));
  if (PlayController) PlayController->ShowCompleteEffect(transform()->position());
  GameEvents::Raise(BottleCompleted{});
}

void Bottle::RefreshOutFit() {
  ::PrefabController* prefabs = PrefabController::Current();
  if (!prefabs) return;
  const int tube = Preference::Instance()->DataGame.DefaultTube;
  if (ImageMask) ImageMask->SetSprite(PrefabController::At(prefabs->BottleSpritesMask, tube));
  if (ImageOutFit)
    ImageOutFit->SetSprite(
        PrefabController::At(IsDone() ? prefabs->BottleSpritesFull : prefabs->BottleSpritesNormal, tube));
}
