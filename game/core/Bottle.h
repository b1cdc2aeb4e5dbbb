// One bottle of the board as the player sees it: the view of one bottle of the board model
// (game/board), with the bottle's own operations on its slots passed to the model, and the pour's
// animation: the body travels to the target, tilts in three steps while a stream falls, its top
// bands drain while the target's new bands rise, then it returns. The liquid is drawn with the
// volumes the model's flows give, and the glass's shape moves them: what a tipped glass cannot hold
// below its lip runs into the stream, and the last tilt follows the liquid out. Under reduced
// motion the flight cross-fades. Bands, body, stream and surfaces are wired scene objects.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/board/Board.h"
#include "game/core/LiquidShape.h"
#include "game/core/PourFlight.h"
#include "game/ui/BaseController.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui

class PlayController;
class StreamEnds;
class WaterEffect;

class Bottle : public BaseController {
 public:
  static constexpr int SLOTS = 4;
  // Seconds of the body's travel and first tilt, and the stream's width.
  static constexpr float TIME_MOVE = 0.25f;
  static constexpr int STREAM_WIDTH = 7;
  // Height of the lifted body above its place.
  static constexpr float LIFT = 150;

  bool IsMove = false;
  bool IsPour = false;
  engine::Transform* PourTranform = nullptr;
  engine::ui::Image* WaterLine = nullptr;
  ::WaterEffect* WaterEffect = nullptr;
  ::WaterEffect* WaterEffect2 = nullptr;
  engine::ui::Button* Button = nullptr;
  std::array<engine::ui::Image*, SLOTS> ImageWaters{};
  engine::ui::RectTransform* RectContent = nullptr;
  ::PlayController* PlayController = nullptr;
  engine::ui::Image* ImageOutFit = nullptr;
  engine::ui::Image* ImageMask = nullptr;
  bool IsFocus = false;
  // The stream's round ends and the ripple where it lands (wired in the template; may be null).
  ::StreamEnds* StreamEnds = nullptr;

  // The slots (index 0 the bottom) of the model bottle this view shows; a bottle never loaded
  // holds [0, 1, 2, 3].
  const std::array<int, SLOTS>& WaterIds() const { return Held().slots(); }
  // Copies the four slots (bottom first) into the model and redraws every band full.
  virtual void SetInfo(const std::array<int, SLOTS>& waterIds);
  // Stops every tween of the bottle and of its body; a pour under way is abandoned.
  virtual void KillAllTween();

  int GetCurrentSize() const;
  int GetLastColor() const;
  // On the target, with the source's slots: how many units the source may pour in (0 = refused).
  int GetNumCanPour(const std::array<int, SLOTS>& inp) const;
  bool IsDone() const;
  // Receives `num` units of `idColor` on top; their bands start empty.
  void OnPoured(int idColor, int num);
  // Gives up the top `num` units and redraws.
  void OnPourSuccess(int num);
  // Pours `numCanPour` units (as the target's GetNumCanPour allowed) from this bottle into `bottle`.
  void PourTo(Bottle* bottle, int numCanPour);
  // Puts the body back in the bottle's own place, hides the stream and surfaces, clears the flags.
  void ResetBottle();

  // Lifts (true) or lowers the body over 0.15 s; `action` runs when the movement ends.
  void SetFocus(bool isFocus, engine::Action action);
  // On the source: drains the top `num` bands over `time`.
  void OnPour(float time, int num);
  // On the target: raises every filled band below 0.8 to full over `time`.
  void OnPouredEff(int idColor, int num, float time);
  // On the target: the anchor on the side facing its row's centre, in world space.
  engine::Vector3 GetPourPosition();
  // The stream's length into this bottle.
  int GetWaterLineSize() const;
  // Places the pour-out surface on the top band's liquid line.
  void UpdateWavePos();
  // Completion display: the complete outline, the effect, "ting" and a vibration; else the plain one.
  void CheckDone();
  // The chosen tube skin's outline and mask.
  void RefreshOutFit();

  // The board this bottle is a view of, and its index there. A bottle joins its play
  // controller's board on first use (the controller's own slot, or one adopted for it); one with
  // no controller keeps a board of its own.
  board::Board& Model();
  int ModelIndex();
  // Leaves the board it shows (its controller is going), keeping its units on a board of its own.
  void Unbind();

  void Awake() override;
  void OnDestroy() override;
  // Fills the glass with what it holds at the body's current tilt: each band a level slab whose
  // height keeps its volume, the surfaces on the liquid, the stream from the lip to the target.
  void LevelLiquid();
  // The liquid as drawn this frame (world space).
  const LiquidShape& Liquid() const { return _liquid; }
  // The world point at the middle of band `slot`'s visible liquid: half-way up its slab, half-way
  // across where that level meets the glass.
  engine::Vector3 BandCentre(int slot) const;

 private:
  struct Pour;
  const board::Units& Held() const;
  // Moves to a one-bottle board of its own, keeping what it holds.
  void KeepOwnBoard();
  // Redraws every band full from the model's slots.
  void Redraw();
  // Shows the bands from slot `from` up to the size, empty, in their units' colours.
  void ShowReceived(int from);
  // Moves the pour's flow in the model as the tilted glass spills over its lip, and lands it.
  void FollowSpill();
  static float LeftBy(const Pour& pour, float time);
  engine::Tween StreamTween(const std::shared_ptr<Pour>& pour, float size, float delay);
  void SteerTilt();
  liquid::Polygon LocalOutline() const;
  void PlaceGlass();
  void ShowBand(int slot, int idColor, float fill);
  std::array<float, SLOTS> DrawnVolumes() const;
  void GlassInWorld(liquid::Polygon& out) const;
  void PlaceBand(int slot, float bottom, float top, float across, float centreX) const;
  void PlaceSurface(::WaterEffect* surface, float level) const;
  void PlaceStream();
  float SurfaceLevel() const;
  void StopStream();
  // Nothing flows this frame: the stream's ends hidden, the pour's sound told.
  void NoStream();
  engine::Tween Tilt(float degrees, float duration);
  // The pour's flight: a tween of its progress, and the body placed on every frame.
  engine::Tween Fly(float duration);
  void PlaceInFlight();
  // One glass in the air at a time: a pour whose glass would share it waits its turn in place.
  bool AirTaken() const;
  void TakeOff(std::shared_ptr<Pour> pour);
  PourFlight::Frame FlightFrame() const;
  void CrossFade();
  void FadeBody(float alpha);
  // True while the pour started with these generations may still act.
  bool PourAlive(const Pour& pour) const;
  void FinishAtOnce(const std::shared_ptr<Pour>& pour);
  void PourArrived(std::shared_ptr<Pour> pour);
  void PourTilted(std::shared_ptr<Pour> pour);
  void PourPoured(std::shared_ptr<Pour> pour);
  void PourStreamGone(std::shared_ptr<Pour> pour);
  void PourBack(std::shared_ptr<Pour> pour);
  static void SetVisible(engine::Component* component, bool visible);
  static float SideOf(float x) { return x > 0 ? -1.0f : 1.0f; }

  // Bumped whenever a pour of this bottle is abandoned, so its late steps do nothing.
  std::uint32_t _generation = 1;
  float _bandHeight = 0;
  bool _hasBands = false;
  // The model bottle shown: a slot of the controller's board, or of `_own` without one.
  board::Board* _board = nullptr;
  int _index = 0;
  ::PlayController* _boundTo = nullptr;
  std::unique_ptr<board::Board> _own;
  // The stream of this bottle's pour: where it falls, and the pour whose liquid it carries (from
  // the second tilt until the stream is gone).
  engine::Ref<Bottle> _streamInto;
  std::shared_ptr<Pour> _pouring;
  LiquidShape _liquid;
  // What the liquid was last levelled for; an unchanged bottle is not levelled again.
  std::array<float, 24> _levelledFor{};
  int _layoutHook = 0;
  PourFlight _flight;
  engine::Ref<Bottle> _flightTarget;
  std::shared_ptr<Pour> _waiting;
  // The tilt the glass flies at.
  float _flightTilt = 0;
  // How high the body stood lifted in its slot when its pour began; it waits there for the air.
  float _waitLift = 0;
};
