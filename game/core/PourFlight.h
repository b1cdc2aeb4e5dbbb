// Where a pouring bottle's body is on each frame of its pour, so its glass stays clear of the
// glasses around it: out of its row straight up until it clears the row's mouths, across in the
// air above that row (to another row by the lane beside the board), then hovering over its
// target with its lip over the target's mouth and its lowest point above the target row's
// mouths; the way back the same in reverse. Everything is worked
// out again every frame from where the bottles stand and how far the body is tilted, so a board
// that moves (the extra bottle's row) re-aims a pour in flight.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class PourFlight {
 public:
  // Waiting: the pour is under way in the record, its glass waits in its place for the air.
  enum class Leg { None, Wait, Out, Hover, Back };

  // What one frame's placement needs, in world space.
  struct Frame {
    // The body's map from its rectangle's coordinates (origin at its pivot) to the world, as
    // tilted this frame; only its linear part is used.
    engine::Affine body;
    // The glass's inside in the body's rectangle coordinates, and the point the liquid leaves from.
    std::vector<engine::Vector2> outline;
    engine::Vector2 lip;
    // The body's own place (its pivot in its slot) and the tops of its row and of the target's.
    engine::Vector2 home;
    float homeTop = 0, targetTop = 0;
    // Where the stream must fall (the middle of the target's mouth) and how far the stream's
    // middle lies from the lip (signed, along x).
    float mouthX = 0, streamOffset = 0;
    // Air kept between the glass and the mouths below it, and the height a lifted glass stands
    // above its row (a glass crossing a row passes above the lifted ones too).
    float gap = 0, lift = 0;
    // The outer edges of the board's outermost glasses, for the lanes beside the board.
    float boardLeft = 0, boardRight = 0;
  };

  Leg leg() const { return _leg; }
  bool active() const { return _leg != Leg::None; }
  // Whether the glass is out of its place: flying, hovering or coming back.
  bool airborne() const { return _leg == Leg::Out || _leg == Leg::Hover || _leg == Leg::Back; }
  // The order pours waiting for the air take off in: the lowest turn first.
  long turn() const { return _turn; }
  // Share of the current leg's way covered, 0 to 1 (tweened by the pour's timeline).
  float progress = 0;
  // Reduced motion: a leg does not travel; the glass stands at its start for the first half of
  // the leg's time and at its end for the second (the pour cross-fades it).
  bool crossFade = false;

  void Wait(long turn);
  void Out(engine::Vector2 start);
  void Hover();
  void Back(engine::Vector2 start);
  void Stop();

  // The body's pivot for this frame.
  engine::Vector2 Place(const Frame& f) const;
  // The pivot that puts the lip over the mouth with the glass clear above the target's row.
  static engine::Vector2 HoverPivot(const Frame& f);
  // The lowest point of the glass below its pivot, for this frame's tilt (negative when below).
  static float Lowest(const Frame& f);
  // The way from `from` (in the row whose top is `fromTop`) to `to` (over the row topped at
  // `toTop`): corners of straight legs, first and last point included. The end in the glass's own
  // slot (the start, or else the end) keeps the tilted glass centred over the slot.
  // `lane` picks the board's side (-1 left, +1 right, 0 the nearer one).
  static std::vector<engine::Vector2> Route(const Frame& f, engine::Vector2 from, float fromTop, engine::Vector2 to,
                                            float toTop, bool slotAtStart, int lane = 0);
  // The side of the board nearer to a way from `from` to `to`: -1 left, +1 right.
  static int NearerSide(const Frame& f, engine::Vector2 from, engine::Vector2 to);
  // The point `u` (0 to 1) of the way along a route, by length.
  static engine::Vector2 Along(const std::vector<engine::Vector2>& route, float u);

 private:
  // Starts the leg out to the target or back to the slot from `start`, on the lane of its first frame.
  void Fly(Leg leg, engine::Vector2 start);
  Leg _leg = Leg::None;
  long _turn = 0;
  // The lane a leg between rows keeps to, chosen on its first frame (0 before).
  mutable int _lane = 0;
  engine::Vector2 _start{};
};
