#include "game/core/Bottle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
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
#include "game/state/MotionSetting.h"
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

// How long liquid takes to fall from the lip to the surface below (the stream's grow and shrink).
constexpr float kStreamFall = 0.125f;
// Less than this has not yet left the lip, or is all that is still to leave it.
constexpr float kWet = 1e-3f;
// The stream picture's own length; it is stretched from the lip to the surface.
constexpr float kStreamPicture = 100;
// When the stream leaves the lip after the second tilt, unless the glass spilled before; the last
// of the liquid leaves this long before the timeline's stream ends, so it has landed by then.
constexpr float kStreamStart = 0.15f, kStreamLead = 0.03f;
// How quickly a glass steered by its liquid follows it (seconds), and its fastest turn (°/s).
constexpr float kSteerLag = 0.03f, kSteerMost = 260;
// The furthest a pour tips, the bottle's last unit on its way out.
constexpr float kTipMost = 99;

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
  // The stream as the liquid makes it, in game time: when liquid began to run over the lip and
  // when the last of it had (-1 before); what had left by each frame, for when it lands.
  float wetFrom = -1, dryFrom = -1;
  std::vector<std::pair<float, float>> leftAt;
  // From the second tilt's end the liquid steers the glass (game time then, -1 before): it tips
  // as far as puts its surface at the lip while the units leave at one rate, from `spilled` (what
  // ran over during the second tilt) to all of them. `tilt` is its tilt this frame.
  float steerFrom = -1, spilled = 0, tilt = 0;
  liquid::Polygon outline;
  // The stream's length on the timeline's own tweens, which time the steps.
  float streamSize = 0;
  float s = 0;
  bool isDone = false;
  float timePour = 0;
  float side = 1;

  float Leaving(float t) const;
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
  if (_flight.crossFade) FadeBody(1);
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
  if (_flight.crossFade) FadeBody(1);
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
  _flight.crossFade = MotionSetting::Reduced();
  _flightTilt = 20 * pour->side;
  if (!_flight.crossFade) Tilt(_flightTilt, TIME_MOVE);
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
    WaterLine->rectTransform()->SetSizeDelta({STREAM_WIDTH, kStreamPicture});
    // A full glass may spill at the second tilt, before the drain colours the stream.
    if (GetCurrentSize() > 0) WaterLine->SetColor(PlayController::ColorOf(GetLastColor()));
    SetVisible(WaterLine, true);
    engine::Vector3 at = WaterLine->transform()->localPosition();
    WaterLine->transform()->SetLocalPosition({-pour->side * std::fabs(at.x), at.y, at.z});
  }
  _streamInto = pour->target;
  _pouring = pour;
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
  StreamTween(pour, pour->s, 0.15f).OnStart([self, pour] {
    if (!self || !self->PourAlive(*pour) || pour->flow != board::Flows::NONE) return;
    if (self->WaterEffect) self->WaterEffect->Show();
    pour->wetFrom = engine::Time::time();
  });
  OnPour(pour->timePour + 0.125f, n);
  pour->target->OnPouredEff(GetLastColor(), n, pour->timePour + 0.25f);
  pour->steerFrom = engine::Time::time();
  pour->tilt = RectContent->worldRotationZ();
  if (const board::Flow* flow = Model().flows().Find(pour->flow)) pour->spilled = flow->left;
  pour->outline = LocalOutline();
  // The third tilt's time; the liquid steers the glass meanwhile (SteerTilt).
  engine::tween::To<float>(
      this, [pour] { return pour->tilt; }, [](float) {}, 0.0f, pour->timePour * 0.5f)
      .OnComplete([self, pour] {
        if (self) self->PourPoured(pour);
      });
}

void Bottle::PourPoured(std::shared_ptr<Pour> pour) {
  if (!PourAlive(*pour)) return;
  engine::Ref<Bottle> self(this);
  StreamTween(pour, 0, pour->timePour * 0.5f)
      .OnStart([self, pour] {
        if (self && self->PourAlive(*pour) && pour->flow == board::Flows::NONE) pour->dryFrom = engine::Time::time();
      })
      .OnComplete([self, pour] {
        if (self) self->PourStreamGone(pour);
      });
}

// The timeline's stream tweens time its steps; the stream drawn is the liquid's (FollowSpill).
engine::Tween Bottle::StreamTween(const std::shared_ptr<Pour>& pour, float size, float delay) {
  return engine::tween::To<float>(
             this, [pour] { return pour->streamSize; }, [pour](float v) { pour->streamSize = v; }, size, kStreamFall)
      .Ease(engine::Ease::Linear)
      .Delay(delay);
}

// What has left the source by `t` seconds after the second tilt, as the timeline pours: nothing
// until the stream starts, then at one rate until the last leaves as the stream's tail does.
float Bottle::Pour::Leaving(float t) const {
  const float units = static_cast<float>(numCanPour);
  const float from = spilled > kWet ? 0 : kStreamStart, to = std::max(timePour - kStreamLead, from + 1e-3f);
  return spilled + (units - spilled) * std::clamp((t - from) / (to - from), 0.0f, 1.0f);
}

// The third tilt, led by the liquid: the glass tips just as far as holds at its lip what has not
// yet left, smoothly and never back, and no further than the last unit's tip. What stays in it
// (its size less the units poured) ends at the lip; a pour of the whole bottle tips to 99°.
void Bottle::SteerTilt() {
  if (!_pouring || _pouring->steerFrom < 0 || !RectContent || !PourAlive(*_pouring)) return;
  Pour& pour = *_pouring;
  const float t = engine::Time::time() - pour.steerFrom;
  const board::Flow* flow = Model().flows().Find(pour.flow);
  const float left = flow ? flow->left : 0;
  const float held =
      (flow ? _board->DrawnVolume(_index) + left : static_cast<float>(pour.sourceSize)) - pour.Leaving(t);
  const float unit = liquid::Area(pour.outline) * glass::kFullShare / SLOTS;
  const float most = pour.side * kTipMost;
  const float aim = liquid::TiltHolding(pour.outline, std::max(held, 0.0f) * unit, pour.tilt, most);
  const float dt = engine::Time::deltaTime();
  float step = (aim - pour.tilt) * (1 - std::exp(-dt / kSteerLag));
  step = std::clamp(step, -kSteerMost * dt, kSteerMost * dt);
  pour.tilt += step;
  RectContent->SetEulerAngles({0, 0, pour.tilt});
}

void Bottle::PourStreamGone(std::shared_ptr<Pour> pour) {
  if (!PourAlive(*pour)) return;
  _pouring.reset();
  SetVisible(WaterLine, false);
  if (WaterEffect) WaterEffect->Hide();
  if (!_flight.crossFade) Tilt(0, TIME_MOVE);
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
          // The liquid's own stream stirs the surface once it runs over the lip (FollowSpill).
          if (self->_pouring && self->_pouring->flow != board::Flows::NONE && self->_pouring->wetFrom < 0) return;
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
          // A stream of this board stirs the surface when it lands (PlaceStream); any other at once.
          if (!self->_board || !self->_board->flows().Empty()) return;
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
// DrawnVolume). The liquid itself moves the source's flow: on every frame the tilted glass holds
// only so much below its lip, and what it draws above that has run over the lip into the stream
// (Board::Overflow), from the moment the surface reaches the lip. The stream's head falls for
// kStreamFall, and liquid lands that long after it left; once the last has left, the tail falls
// and the stream ends as its air empties. Each pour has its own flow, so pours received and given,
// at once or one after another, add up.

void Bottle::FollowSpill() {
  Pour& pour = *_pouring;
  if (pour.flow == board::Flows::NONE) return;
  board::Board& model = Model();
  if (!model.flows().Find(pour.flow)) return;
  const float units = static_cast<float>(pour.numCanPour);
  model.Overflow(_index, liquid::HeldBelowLip(_liquid.glass) / std::max(_liquid.unitArea, 1e-6f));
  // The timeline's last unit leaves with the stream's tail, whatever a hair of the glass still holds.
  const bool last = pour.steerFrom >= 0 && engine::Time::time() - pour.steerFrom >= pour.timePour - kStreamLead;
  if (last) model.flows().Spill(_index, units);
  const board::Flow* flow = model.flows().Find(pour.flow);
  const float now = engine::Time::time(), before = now - engine::Time::deltaTime();
  // The surface crossed the lip between the last frame and this one.
  if (pour.wetFrom < 0 && flow->left > kWet) {
    pour.wetFrom = before;
    if (WaterEffect) WaterEffect->Show();
  }
  if (pour.dryFrom < 0 && flow->left >= units - kWet) pour.dryFrom = last ? now : before;
  pour.leftAt.emplace_back(now, flow->left);
  while (pour.leftAt.size() > 2 && pour.leftAt[1].first < now - 2 * kStreamFall) pour.leftAt.erase(pour.leftAt.begin());
  model.flows().Advance(pour.flow, flow->left, LeftBy(pour, now - kStreamFall));
}

// What had left the lip by `time`, between the frames on either side of it.
float Bottle::LeftBy(const Pour& pour, float time) {
  const auto& at = pour.leftAt;
  if (at.empty() || time <= at.front().first) return at.empty() ? 0 : at.front().second;
  for (std::size_t i = 1; i < at.size(); ++i) {
    if (time > at[i].first) continue;
    const float span = at[i].first - at[i - 1].first;
    const float u = span > 0 ? (time - at[i - 1].first) / span : 1;
    return at[i - 1].second + (at[i].second - at[i - 1].second) * u;
  }
  return at.back().second;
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

// The chosen skin's inside in the body's rectangle coordinates (origin at its pivot, y up).
liquid::Polygon Bottle::LocalOutline() const {
  const engine::Rect area = RectContent->rect();
  const float sx = area.width / glass::kPictureWidth, sy = area.height / glass::kPictureHeight;
  liquid::Polygon out;
  for (const glass::Point& p : ChosenOutline()) out.push_back({area.xMin() + p.x * sx, area.yMax() - p.y * sy});
  return out;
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

// The stream falls from the lip to the target's surface: its head from when liquid began to run
// over the lip, its tail from when the last had, each taking kStreamFall to reach the surface.
void Bottle::PlaceStream() {
  _liquid.streaming = false;
  if (!WaterLine || !WaterLine->gameObject()->activeSelf()) return NoStream();
  engine::Transform* t = WaterLine->transform();
  t->SetEulerAngles({0, 0, 0});
  const float length = WaterLine->rectTransform()->sizeDelta().y;
  const float now = engine::Time::time();
  auto fallen = [now](float from) { return from < 0 ? 0.0f : std::clamp((now - from) / kStreamFall, 0.0f, 1.0f); };
  const float head = _pouring ? fallen(_pouring->wetFrom) : 0, tail = _pouring ? fallen(_pouring->dryFrom) : 0;
  if (!_streamInto || length <= 0.01f || head <= 0 || tail >= 1) {
    t->SetLocalScale({t->localScale().x, 1e-4f, 1});
    return NoStream();
  }
  const float perUnit = std::max(t->parent() ? t->parent()->lossyScale().y : 1.0f, 1e-6f);
  const float surface = _streamInto->SurfaceLevel();
  const float drop = std::max(_liquid.lip.y - surface, 0.0f);
  const float top = _liquid.lip.y - tail * drop, bottom = _liquid.lip.y - head * drop;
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
  // Where the stream lands the target's surface stirs.
  ::WaterEffect* stirred = _streamInto->WaterEffect2;
  if (head >= 1 && stirred && !stirred->gameObject()->activeSelf()) {
    stirred->SetColor(WaterLine->color());
    stirred->Show();
  }
  if (StreamEnds && _liquid.streaming)
    StreamEnds->Show(centreX, top, bottom, width, WaterLine->color(), head >= 1);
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
  _pouring.reset();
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
    self->SteerTilt();
    self->PlaceInFlight();
    self->LevelLiquid();
  });
}

void Bottle::OnDestroy() {
  ReportFlow(this, false, 0);
  if (_layoutHook) engine::Engine::RemovePhase(_layoutHook);
  _layoutHook = 0;
}

// The glass as the body stands this frame, the area of one unit in it and its lip.
void Bottle::PlaceGlass() {
  GlassInWorld(_liquid.glass);
  _liquid.unitArea = liquid::Area(_liquid.glass) * glass::kFullShare / SLOTS;
  _liquid.lip = liquid::Lip(_liquid.glass);
}

void Bottle::LevelLiquid() {
  if (!_hasBands) return;
  if (_pouring && !PourAlive(*_pouring)) _pouring.reset();
  const engine::Affine at = RectContent->localToWorld();
  std::array<float, SLOTS> volume = DrawnVolumes();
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
    key[20] = _streamInto ? _streamInto->SurfaceLevel() : 0;
  }
  // A pour under way changes the liquid and its stream on every frame.
  if (_liquid.valid && key == _levelledFor && !_pouring) return;
  _levelledFor = key;
  PlaceGlass();
  if (_pouring) {
    FollowSpill();
    if (_streamInto) _streamInto->LevelLiquid();
    volume = DrawnVolumes();
  }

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
  if (_flight.crossFade) CrossFade();
  const engine::Vector2 pivot = _flight.Place(FlightFrame());
  RectContent->SetPosition({pivot.x, pivot.y, RectContent->position().z});
}

// Under reduced motion a leg of the flight is a cross-fade: the glass fades out where it stands
// and back in where the leg ends, tilted as it will be there; it turns while unseen.
void Bottle::CrossFade() {
  const PourFlight::Leg leg = _flight.leg();
  if (leg != PourFlight::Leg::Out && leg != PourFlight::Leg::Back) return;
  const bool there = _flight.progress >= 0.5f;
  if (leg == PourFlight::Leg::Out) RectContent->SetEulerAngles({0, 0, there ? _flightTilt : 0});
  if (leg == PourFlight::Leg::Back && there) RectContent->SetEulerAngles({0, 0, 0});
  FadeBody(std::fabs(1 - 2 * _flight.progress));
}

void Bottle::FadeBody(float alpha) {
  if (ImageOutFit) ImageOutFit->SetAlpha(alpha);
  for (engine::ui::Image* band : ImageWaters)
    if (band) band->SetAlpha(alpha);
}

PourFlight::Frame Bottle::FlightFrame() const {
  PourFlight::Frame f;
  f.body = RectContent->localToWorld();
  f.outline = LocalOutline();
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
