/*
 * Drives single tweens through the headless engine and checks the values they write, the order of
 * their callbacks and the state of their handles. Most tests build a tween, step quarter-second
 * frames and compare with numbers worked out by hand, using linear easing so that value and
 * elapsed time match. A tween writes nothing when it is created: settings are chained on its
 * handle first, and the first effect comes with a frame or a completing kill. Table tests reset
 * the engine for a case where tweens left by the one before would disturb it. Later tests cover
 * handles that outlive their tween, refused input and resets.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;
using tweentest::TweenTest;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Lies outside the values these tweens pass through, so finding it later proves that the setter
// has not run yet.
constexpr float kUnset = -1000;

// The tolerance absorbs the rounding of going through the parent's rotation and scale and back.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// One tween function with the property it drives. The tween lasts one second, so half is read
// after two frames and end after four.
struct TransformCase {
  std::string name;
  std::function<Tween(Transform*)> start;
  std::function<Vector3(Transform*)> read;
  Vector3 half, end;
};

// The child sits under a parent that is moved, turned and scaled, so world and local differ.
TEST_F(TweenTest, TransformTweensReachTheirValuesInWorldOrLocalSpace) {
  auto position = [](Transform* t) { return t->position(); };
  auto local = [](Transform* t) { return t->localPosition(); };
  auto scale = [](Transform* t) { return t->localScale(); };
  auto localTurn = [](Transform* t) { return Vector3{0, 0, t->localRotationZ()}; };
  auto worldTurn = [](Transform* t) { return Vector3{0, 0, t->worldRotationZ()}; };
  const std::vector<TransformCase> cases = {
      {"Move",
       [](Transform* t) {
         // The child's local origin lies at the parent's position, so the world move starts at
         // (100, 0, 0) and is at (110, 20, 0) half way.
         return tween::Move(t, {120, 40, 0}, 1);
       },
       position,
       {110, 20, 0},
       {120, 40, 0}},
      {"MoveX", [](Transform* t) { return tween::MoveX(t, 120, 1); }, position, {110, 0, 0}, {120, 0, 0}},
      {"MoveY", [](Transform* t) { return tween::MoveY(t, 40, 1); }, position, {100, 20, 0}, {100, 40, 0}},
      {"LocalMove",
       [](Transform* t) {
         return tween::LocalMove(t, {10, 20, 4}, 1);
       },
       local,
       {5, 10, 2},
       {10, 20, 4}},
      {"LocalMoveX", [](Transform* t) { return tween::LocalMoveX(t, 10, 1); }, local, {5, 0, 0}, {10, 0, 0}},
      {"LocalMoveY", [](Transform* t) { return tween::LocalMoveY(t, 20, 1); }, local, {0, 10, 0}, {0, 20, 0}},
      {"Scale",
       [](Transform* t) {
         // Scale starts at 1 on each axis: half way x is (1 + 3) / 2 = 2 and y is (1 + 5) / 2 = 3,
         // while z stays at 1.
         return tween::Scale(t, Vector3{3, 5, 1}, 1);
       },
       scale,
       {2, 3, 1},
       {3, 5, 1}},
      {"Scale uniform", [](Transform* t) { return tween::Scale(t, 3.0f, 1); }, scale, {2, 2, 2}, {3, 3, 3}},
      {"ScaleX", [](Transform* t) { return tween::ScaleX(t, 3, 1); }, scale, {2, 1, 1}, {3, 1, 1}},
      {"ScaleY", [](Transform* t) { return tween::ScaleY(t, 3, 1); }, scale, {1, 2, 1}, {1, 3, 1}},
      {"LocalRotate",
       [](Transform* t) {
         return tween::LocalRotate(t, {0, 0, 90}, 1);
       },
       localTurn,
       {0, 0, 45},
       {0, 0, 90}},
      {"Rotate",
       [](Transform* t) {
         // The child inherits the parent's 30 degrees, so the world angle goes from 30 to 90 and
         // passes 60, where the local turn above passes 45.
         return tween::Rotate(t, {0, 0, 90}, 1);
       },
       worldTurn,
       {0, 0, 60},
       {0, 0, 90}},
  };
  for (const TransformCase& c : cases) {
    // Drops the objects and tweens of the case before; the transforms must therefore be made anew
    // after this line.
    Engine::Reset();
    Transform* parent = NewTransform("parent");
    parent->SetLocalPosition({100, 0, 0});
    parent->SetLocalRotationZ(30);
    parent->SetLocalScale({2, 2, 1});
    Transform* child = NewTransform("child", parent);
    Tween t = c.start(child).Ease(Ease::Linear);
    Frames(2);
    ExpectNear(c.read(child), c.half, c.name + " half way");
    Frames(2);
    ExpectNear(c.read(child), c.end, c.name + " at the end");
    EXPECT_FALSE(t.IsActive()) << c.name;
  }
}

// OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, hence 75. InBack first swings below its start:
// 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0876975, hence about -8.77. Eased values may thus leave
// the range between start and end.
TEST_F(TweenTest, DefaultEaseIsOutQuadAndEasesApplyToTheValue) {
  float plain = kUnset, back = kUnset;
  tween::Value(0, 100, 1, [&](float v) { plain = v; });
  tween::Value(0, 100, 1, [&](float v) { back = v; }).Ease(Ease::InBack);
  Frames(2);
  EXPECT_FLOAT_EQ(plain, 75);
  EXPECT_NEAR(back, -8.76975f, 1e-3f);
}

// The angles are compared as plain numbers, not modulo 360, so 360 and 0 count as different
// results.
struct RotationCase {
  std::string name;
  float from, to;
  RotateMode mode;
  float half, end;
};

// Fast turns by the smaller difference: 350 to 10 is +20, which reads 360 half way, yet the end
// reads the given 10 and not 370. FastBeyond360 takes the difference as it stands: 90 to -270 is
// -360, which reads -90 half way.
TEST_F(TweenTest, RotationTakesTheShortWayOrTheFullTurn) {
  const std::vector<RotationCase> cases = {
      {"short way up through 0", 350, 10, RotateMode::Fast, 360, 10},
      {"short way down through 0", 10, 350, RotateMode::Fast, 0, 350},
      {"short way of a whole turn stays", 0, 360, RotateMode::Fast, 0, 360},
      {"full turn", 0, 360, RotateMode::FastBeyond360, 180, 360},
      {"full difference backwards", 90, -270, RotateMode::FastBeyond360, -90, -270},
  };
  for (const RotationCase& c : cases) {
    Transform* t = NewTransform();
    t->SetLocalRotationZ(c.from);
    tween::LocalRotate(t, {0, 0, c.to}, 1, c.mode).Ease(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(t->localRotationZ(), c.half, 1e-3f) << c.name;
    Frames(2);
    EXPECT_NEAR(t->localRotationZ(), c.end, 1e-3f) << c.name;
  }
}

// A turn takes 3 s, so six frames (1.5 s) reach 180 degrees. Each new loop begins at the start
// angle again instead of adding to the last one, so 3.75 s reads 90 and not 450.
TEST_F(TweenTest, EndlessFullTurnRestartsFromItsStartAngle) {
  Transform* rays = NewTransform();
  Tween spin = tween::LocalRotate(rays, {0, 0, 360}, 3, RotateMode::FastBeyond360)
                   .Ease(Ease::Linear)
                   .Loops(-1, LoopType::Restart);
  Frames(6);
  EXPECT_NEAR(rays->localRotationZ(), 180, 1e-3f);
  Frames(9);  // 3.75 s: a quarter into the second turn
  EXPECT_NEAR(rays->localRotationZ(), 90, 1e-3f);
  EXPECT_TRUE(spin.IsPlaying());
}

TEST_F(TweenTest, RelativeEndsAreOffsetsAndStartValuesAreReadAfterTheDelay) {
  Transform* coin = NewTransform();
  coin->SetLocalPosition({2, 3, 0});
  // The end is an offset from the start: 2 + 10 = 12 and 3 - 5 = -2.
  tween::LocalMove(coin, {10, -5, 0}, 1).Relative().Ease(Ease::Linear);
  Transform* late = NewTransform();
  tween::LocalMoveX(late, 10, 1).Delay(0.5f).Ease(Ease::Linear);
  Frames(1);
  late->SetLocalPosition({4, 0, 0});  // moved during the delay
  Frames(3);                          // 0.5 s into the delayed tween
  // The start value is read when the delay is over, so it is 4 and half way is 4 + (10 - 4) * 0.5
  // = 7. Reading it at creation would give 5.
  EXPECT_NEAR(late->localPosition().x, 7, 1e-4f);
  ExpectNear(coin->localPosition(), {12, -2, 0}, "relative move");
  // The coin's tween ended after its full second; the delayed one still has half a second to go.
  EXPECT_EQ(tween::ActiveCount(), 1);
}

struct Sample {
  int frame;  // quarter-second frames since the start
  float value;
  bool active;
};

// Timing of a one-second linear tween from 0 to 1. The samples must be in rising frame order,
// because the loop only steps forward from one to the next.
struct TimingCase {
  std::string name;
  float delay;
  int loops;
  LoopType type;
  std::vector<Sample> samples;
};

TEST_F(TweenTest, DelayLoopAndYoyoTiming) {
  using L = LoopType;
  // Without delay, frame n is n / 4 seconds in. On the exact end of a loop that is not the last,
  // Restart already reads the start of the next (0 at frame 4), while Yoyo reads the turning point
  // 1. Every second yoyo loop runs backwards: frame 5 is 0.25 into loop two and reads 0.75. A yoyo
  // of two loops therefore ends at 0 and one of three at 1.
  const std::vector<TimingCase> cases = {
      {"plain", 0, 1, L::Restart, {{1, 0.25f, true}, {2, 0.5f, true}, {4, 1, false}}},
      {"delay", 0.5f, 1, L::Restart, {{1, kUnset, true}, {3, 0.25f, true}, {6, 1, false}}},
      {"restart twice", 0, 2, L::Restart, {{2, 0.5f, true}, {4, 0, true}, {5, 0.25f, true}, {8, 1, false}}},
      {"yoyo twice", 0, 2, L::Yoyo, {{2, 0.5f, true}, {4, 1, true}, {5, 0.75f, true}, {8, 0, false}}},
      {"yoyo three times", 0, 3, L::Yoyo, {{6, 0.5f, true}, {9, 0.25f, true}, {12, 1, false}}},
      {"yoyo endless", 0, -1, L::Yoyo, {{5, 0.75f, true}, {9, 0.25f, true}, {13, 0.75f, true}, {400, 0, true}}},
      {"restart endless after a delay", 0.25f, -1, L::Restart, {{1, 0, true}, {2, 0.25f, true}, {6, 0.25f, true}}},
      {"zero loops count as one", 0, 0, L::Restart, {{4, 1, false}}},
      {"any negative count is endless", 0, -5, L::Restart, {{40, 0, true}}},
  };
  for (const TimingCase& c : cases) {
    Engine::Reset();
    float value = kUnset;
    Tween t =
        tween::Value(0, 1, 1, [&](float v) { value = v; }).Ease(Ease::Linear).Delay(c.delay).Loops(c.loops, c.type);
    int frame = 0;
    for (const Sample& s : c.samples) {
      // Sample frames count from the start of the case, so only the difference to the last sample
      // is stepped.
      Frames(s.frame - frame);
      frame = s.frame;
      EXPECT_NEAR(value, s.value, 1e-5f) << c.name << " at frame " << s.frame;
      EXPECT_EQ(t.IsActive(), s.active) << c.name << " at frame " << s.frame;
    }
  }
}

TEST_F(TweenTest, CallbacksRunOnStartAfterTheDelayOnEveryUpdateAndOnComplete) {
  std::vector<std::string> events;
  float value = kUnset;
  auto at = [&](const char* what) { return std::string(what) + "@" + std::to_string(Time::frameCount()); };
  // The delay is used up exactly at frame 2, so the tween starts there with no time played and its
  // first update reports 0. One second later, in frame 6, the last update comes before the
  // completion.
  Tween t = tween::Value(0, 1, 1, [&](float v) { value = v; }).Ease(Ease::Linear).Delay(0.5f);
  t.OnStart([&] { events.push_back(at("start")); })
      .OnUpdate([&] { events.push_back(at("update") + "=" + std::to_string(value)); })
      .OnComplete([&] { events.push_back(at("complete")); });
  Frames(1);
  EXPECT_TRUE(t.IsActive());
  // A tween waiting out its delay is active but not yet playing.
  EXPECT_FALSE(t.IsPlaying());
  Frames(1);
  EXPECT_TRUE(t.IsPlaying());
  // Runs on to frame 10, four frames past the end, so a callback repeated after completion would
  // show up in the list.
  Frames(8);
  EXPECT_EQ(events, (std::vector<std::string>{"start@2", "update@2=0.000000", "update@3=0.250000", "update@4=0.500000",
                                              "update@5=0.750000", "update@6=1.000000", "complete@6"}));
  EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZeroAndScaledOnesWait) {
  float scaled = kUnset, unscaled = kUnset;
  int scaledStarts = 0;
  tween::Value(0, 100, 0.5f, [&](float v) { scaled = v; }).Ease(Ease::Linear).OnStart([&] { scaledStarts++; });
  // The delay runs on unscaled time too: of the 0.5 s in two frames 0.25 s are delay, and the
  // other 0.25 s bring the value half way from 90 to 100.
  Tween real = tween::Value(90, 100, 0.5f, [&](float v) { unscaled = v; }).Ease(Ease::Linear).Delay(0.25f).Unscaled();
  Time::SetTimeScale(0);
  Frames(2);
  EXPECT_FLOAT_EQ(unscaled, 95);
  Frames(1);
  EXPECT_FLOAT_EQ(unscaled, 100);
  EXPECT_FALSE(real.IsActive());
  EXPECT_EQ(scaled, kUnset);
  // With no time passing, a scaled tween does not even start, although it has no delay.
  EXPECT_EQ(scaledStarts, 0);
  Time::SetTimeScale(0.5f);
  // At half speed two frames are 0.25 s of scaled time, half of the 0.5 s duration. The paused
  // frames are not caught up.
  Frames(2);
  EXPECT_FLOAT_EQ(scaled, 50);
  EXPECT_EQ(scaledStarts, 1);
}

// A kill after framesBefore frames, with the value it leaves and the callbacks that the kill
// itself runs.
struct KillCase {
  std::string name;
  float delay;
  int loops;
  int framesBefore;
  bool complete;
  float expected;
  std::vector<std::string> events;  // after the kill
};

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesToTheEnd) {
  // A completing kill runs the callbacks still due, so during the delay OnStart comes first and
  // the value jumps to 1. The endless yoyo has no last loop; after 1.25 s it is in its second
  // loop, which runs backwards, so completing it ends at 0.
  const std::vector<KillCase> cases = {
      {"kill", 0, 1, 2, false, 0.5f, {}},
      {"kill completing", 0, 1, 2, true, 1, {"update", "complete"}},
      {"kill completing during the delay", 1, 1, 1, true, 1, {"start", "update", "complete"}},
      {"kill completing an endless yoyo ends its current loop", 0, -1, 5, true, 0, {"update", "complete"}},
  };
  for (const KillCase& c : cases) {
    Engine::Reset();
    std::vector<std::string> events;
    float value = kUnset;
    Tween t = tween::Value(0, 1, 1, [&](float v) { value = v; })
                  .Ease(Ease::Linear)
                  .Delay(c.delay)
                  .Loops(c.loops, LoopType::Yoyo)
                  .OnStart([&] { events.push_back("start"); })
                  .OnUpdate([&] { events.push_back("update"); })
                  .OnComplete([&] { events.push_back("complete"); });
    Frames(c.framesBefore);
    // Forgets what the frames before logged, so that only the callbacks of the kill are compared.
    events.clear();
    t.Kill(c.complete);
    EXPECT_FLOAT_EQ(value, c.expected) << c.name;
    EXPECT_EQ(events, c.events) << c.name;
    EXPECT_FALSE(t.IsActive()) << c.name;
    events.clear();
    // Long enough for the tween to have reached its end had it gone on; neither value nor events
    // may change.
    Frames(8);
    EXPECT_TRUE(events.empty()) << c.name;
    EXPECT_FLOAT_EQ(value, c.expected) << c.name;
    t.Kill(true);  // a second kill of a dead handle does nothing
    EXPECT_TRUE(events.empty()) << c.name;
  }
}

TEST_F(TweenTest, KillAllFindsExactlyTheTweensOfOneTarget) {
  Transform* a = NewTransform("a");
  Transform* b = NewTransform("b");
  int completed = 0;
  Tween move = tween::LocalMoveX(a, 10, 1).OnComplete([&] { completed++; });
  Tween grow = tween::Scale(a, 2.0f, 1).OnComplete([&] { completed++; });
  Tween other = tween::LocalMoveX(b, 10, 1);
  float objectValue = 0;
  // Its target is the game object itself, which makes it a different target from the transform the
  // others use.
  Tween onObject = tween::To<float>(
      a->gameObject(), [&] { return objectValue; }, [&](float v) { objectValue = v; }, 1.0f, 1);
  Frames(1);
  // The count covers move and grow; completing them puts position and scale at their end values at
  // once.
  EXPECT_EQ(tween::KillAll(a, true), 2);
  EXPECT_EQ(completed, 2);
  EXPECT_FLOAT_EQ(a->localPosition().x, 10);
  EXPECT_FLOAT_EQ(a->localScale().y, 2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(grow.IsActive());
  EXPECT_TRUE(other.IsActive());
  EXPECT_TRUE(onObject.IsActive());  // the object's own tweens are not its transform's

  // The tweens completed above are gone, so a second call finds none.
  EXPECT_EQ(tween::KillAll(a), 0);
  EXPECT_EQ(tween::KillAll(nullptr), 0);
  EXPECT_EQ(tween::KillAll(a->gameObject()), 1);
  // Killing without completing leaves the value where frame 1 put it, and later frames must not
  // move it.
  float stopped = b->localPosition().x;
  EXPECT_EQ(tween::KillAll(b), 1);
  Frames(2);
  EXPECT_FLOAT_EQ(b->localPosition().x, stopped);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, KillingFromInsideItsOwnCallbacksIsSafe) {
  struct Case {
    std::string name;
    int updatesBeforeKill;  // 0 kills in OnStart, -1 in every OnUpdate
    bool complete;
    int expectedUpdates;
    bool expectComplete;
  };
  // A completing kill in the second OnUpdate runs one more update for the end value, which makes
  // three, and then OnComplete. When every OnUpdate kills, the first one causes that final update,
  // whose own kill does nothing more, so there are two.
  const std::vector<Case> cases = {
      {"in OnStart", 0, false, 0, false},
      {"in the second OnUpdate", 2, false, 2, false},
      {"in OnUpdate, completing", 2, true, 3, true},
      {"in every OnUpdate, completing", -1, true, 2, true},
  };
  for (const Case& c : cases) {
    Engine::Reset();
    int updates = 0;
    bool completed = false;
    // Declared before the tween is built, because the callbacks capture it by reference. They
    // first run in Frames, when the handle has been assigned.
    Tween t;
    t = tween::Value(0, 1, 1, [](float) {})
            .OnStart([&] {
              if (c.updatesBeforeKill == 0) t.Kill(c.complete);
            })
            .OnUpdate([&] {
              ++updates;
              if (c.updatesBeforeKill < 0 || updates == c.updatesBeforeKill) t.Kill(c.complete);
            })
            .OnComplete([&] {
              completed = true;
              // Reaches a tween that is already completing. If this completed it again, OnComplete
              // would call itself without end.
              t.Kill(true);
            });
    Frames(8);
    EXPECT_EQ(updates, c.expectedUpdates) << c.name;
    EXPECT_EQ(completed, c.expectComplete) << c.name;
    EXPECT_FALSE(t.IsActive()) << c.name;
    EXPECT_EQ(tween::ActiveCount(), 0) << c.name;
  }
}

TEST_F(TweenTest, CallbacksMayStartAndKillOtherTweensAndOldHandlesStayDead) {
  Transform* body = NewTransform();
  // Must exist before the callback that captures them; second gets its tween further down, still
  // before the frame that runs the callback.
  Tween second, third;
  Tween first = tween::LocalMoveX(body, 10, 0.25f).OnComplete([&] {
    second.Kill();
    // Enough new tweens to outgrow the first block of the pool while this callback runs.
    for (int i = 0; i < 600; ++i) tween::Value(0, 1, 5, [](float) {});
    third = tween::LocalMoveY(body, 20, 0.25f).Ease(Ease::Linear);
  });
  second = tween::ScaleX(body, 5, 10);
  Frames(1);
  // The tween that was being stepped still ends properly although its callback made the pool grow.
  EXPECT_FLOAT_EQ(body->localPosition().x, 10);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  EXPECT_TRUE(third.IsActive());
  // The third tween began just as frame 1 ended, with no time left over, so its whole 0.25 s falls
  // into this frame.
  Frames(1);
  EXPECT_FLOAT_EQ(body->localPosition().y, 20);

  tween::KillAll(nullptr);
  Engine::Reset();
  Tween stale = tween::Value(0, 1, 1, [](float) {});
  stale.Kill();
  Tween fresh = tween::Value(0, 1, 1, [](float) {});
  // Asserted because the checks below prove something only if both handles share a slot.
  ASSERT_EQ(stale.index(), fresh.index());  // the slot was reused
  EXPECT_FALSE(stale.IsActive());
  stale.Kill();
  // Settings through a dead handle must not reach the tween now in its slot. Otherwise fresh would
  // get endless loops and a delay, and would still be active after the four frames below.
  stale.Loops(-1).Delay(5);
  EXPECT_TRUE(fresh.IsActive());
  Frames(4);
  EXPECT_FALSE(fresh.IsActive());
}

TEST_F(TweenTest, TweensStartedByACompletionPlayTheRestOfThatFrame) {
  float second = kUnset;
  int done = 0;
  tween::Value(0, 1, 0.375f, [](float) {}).Ease(Ease::Linear).OnComplete([&] {
    tween::Value(0, 1, 0.3f, [&](float v) { second = v; }).Ease(Ease::Linear).OnComplete([&] { done++; });
  });
  Frames(2);  // the first ends 0.125 s before the end of the second frame
  // The new tween gets the 0.125 s left of the frame instead of waiting for the next one. With
  // 0.25 s more it has 0.375 s, past its 0.3 s, and is done.
  EXPECT_NEAR(second, 0.125f / 0.3f, 1e-5f);
  Frames(1);
  EXPECT_EQ(done, 1);

  float pulse = kUnset;
  Sequence seq = tween::NewSequence();
  // The same holds for a sequence callback: it fires at 0.375 s, and the tween it starts plays
  // 0.125 of its 0.25 s by the end of the frame, hence 0.5.
  seq.AppendInterval(0.375f).AppendCallback(
      [&] { tween::Value(0, 1, 0.25f, [&](float v) { pulse = v; }).Ease(Ease::Linear); });
  Frames(2);
  EXPECT_FLOAT_EQ(pulse, 0.5f);
}

// A tween of no length ends as soon as it is stepped, so a restart from its own completion could
// keep a frame busy for ever. Two runs in each of three frames make six.
TEST_F(TweenTest, AZeroLengthTweenRestartingItselfRunsTwiceAFrameAtMost) {
  int runs = 0;
  // Captures itself by reference, so the variable must outlive the frames stepped below.
  std::function<void()> restart = [&] {
    runs++;
    tween::Value(0, 1, 0, [](float) {}).OnComplete(restart);
  };
  tween::Value(0, 1, 0, [](float) {}).OnComplete(restart);
  Frames(3);
  EXPECT_EQ(runs, 6);
}

// Losing the target is not a completion: OnComplete stays silent, even for a later completing kill
// through the old handle.
TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsQuietly) {
  GameObject* coin = GameObject::Create("coin");
  int updates = 0, completes = 0;
  Tween t =
      tween::Move(coin->transform(), {100, 0, 0}, 1).OnUpdate([&] { updates++; }).OnComplete([&] { completes++; });
  Frames(1);
  Object::Destroy(coin);
  Frames(1);  // still alive during this frame's tweens, gone at its end
  EXPECT_EQ(updates, 2);
  Frames(4);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(tween::ActiveCount(), 0);
  t.Kill(true);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, BadInputIsRefusedWithOneWarningAndNothingMoves) {
  Transform* t = NewTransform();
  // Three different values, so a write to a single axis would be noticed.
  t->SetLocalPosition({1, 2, 3});
  float value = 5;
  auto get = [&] { return value; };
  auto set = [&](float v) { value = v; };
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<std::pair<std::string, std::function<Tween()>>> cases = {
      {"NaN position",
       [&] {
         return tween::Move(t, {kNaN, 0, 0}, 1);
       }},
      {"NaN scale", [&] { return tween::Scale(t, kNaN, 1); }},
      {"NaN value", [&] { return tween::To<float>(t, get, set, kNaN, 1); }},
      {"infinite colour",
       [&] {
         Color c;
         return tween::To<Color>(
             nullptr, [&] { return c; }, [&](Color v) { c = v; }, Color{0, 0, inf, 1}, 1);
       }},
      {"NaN duration", [&] { return tween::LocalMoveX(t, 3, kNaN); }},
      {"infinite end of a value", [&] { return tween::Value(0, inf, 1, set); }},
      {"NaN start of a value", [&] { return tween::Value(kNaN, 1, 1, set); }},
      {"no target",
       [&] {
         return tween::Move(nullptr, {1, 1, 1}, 1);
       }},
      {"no setter", [&] { return tween::To<float>(t, get, nullptr, 1.0f, 1); }},
      {"no getter", [&] { return tween::To<float>(t, nullptr, set, 1.0f, 1); }},
  };
  for (const auto& [name, start] : cases) {
    // The warnings of the case before must go, since one is expected for each refused call.
    warnings.clear();
    Tween refused = start();
    EXPECT_FALSE(refused.IsActive()) << name;
    EXPECT_EQ(refused.Duration(), 0) << name;
    EXPECT_EQ(warnings.size(), 1u) << name;
    // A refused tween still returns a handle that can be chained. Settings and a completing kill
    // on it have no effect, and the callback never runs.
    refused.Ease(Ease::InBack).Delay(1).OnComplete([] { FAIL(); }).Kill(true);
  }
  Frames(4);
  EXPECT_EQ(tween::ActiveCount(), 0);
  ExpectNear(t->localPosition(), {1, 2, 3}, "untouched");
  EXPECT_EQ(value, 5);
}

// A duration of zero or less overrides the endless yoyo: it plays once and stays at the end value
// 7 instead of looping or turning back to 0.
TEST_F(TweenTest, ZeroOrNegativeDurationCompletesOnTheNextUpdateWithTheEndValue) {
  for (float duration : {0.0f, -1.0f}) {
    for (float delay : {0.0f, 0.5f}) {
      Engine::Reset();
      std::vector<std::string> events;
      float value = kUnset;
      Tween t = tween::Value(0, 7, duration, [&](float v) { value = v; })
                    .Delay(delay)
                    .Loops(-1, LoopType::Yoyo)
                    .OnStart([&] { events.push_back("start"); })
                    .OnUpdate([&] { events.push_back("update"); })
                    .OnComplete([&] { events.push_back("complete"); });
      // Even without a duration nothing is written while the tween is being built, so the
      // callbacks chained after it are not missed.
      EXPECT_EQ(value, kUnset);
      // With the 0.5 s delay one frame is spent waiting and the second completes the tween;
      // without it the first frame does.
      Frames(delay > 0 ? 1 : 0);
      EXPECT_TRUE(t.IsActive());
      Frames(1);
      EXPECT_EQ(value, 7) << duration << " " << delay;
      EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "complete"}));
      EXPECT_FALSE(t.IsActive());
    }
  }
}

TEST_F(TweenTest, ToTweensAnyVectorOrColourThroughItsAccessors) {
  struct Panel {
    Vector2 size{100, 50};
    Color tint{1, 1, 1, 0};
    Vector3 offset{};
  } panel;
  Transform* owner = NewTransform();
  tween::To<Vector2>(
      owner, [&] { return panel.size; }, [&](Vector2 v) { panel.size = v; }, Vector2{300, 150}, 1)
      .Ease(Ease::Linear);
  // Type deduction cannot see through a bare lambda, so the getter is wrapped in a std::function,
  // which yields Color. The other two calls name the type instead.
  tween::To(
      nullptr, std::function<Color()>([&] { return panel.tint; }), [&](Color c) { panel.tint = c; },
      Color{0, 0.5f, 1, 1}, 1)
      .Ease(Ease::Linear);
  tween::To<Vector3>(
      owner, [&] { return panel.offset; }, [&](Vector3 v) { panel.offset = v; }, Vector3{4, 8, 12}, 1)
      .Ease(Ease::Linear)
      .Relative();
  Frames(2);
  // Exact comparison works because the half-way values have exact binary forms: green goes from 1
  // to 0.5 and reads 0.75.
  EXPECT_EQ(panel.size, (Vector2{200, 100}));
  EXPECT_EQ(panel.tint, (Color{0.5f, 0.75f, 1, 0.5f}));
  EXPECT_EQ(panel.offset, (Vector3{2, 4, 6}));
  Frames(2);
  EXPECT_EQ(panel.size, (Vector2{300, 150}));
  EXPECT_EQ(panel.tint, (Color{0, 0.5f, 1, 1}));
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, EngineResetDropsEveryTweenWithoutCallbacks) {
  int callbacks = 0;
  Tween t = tween::Value(0, 1, 1, [&](float) { callbacks++; }).OnComplete([&] { callbacks++; });
  Frames(1);
  // The setter also counts and has run in the first frame, so the counter restarts to catch only
  // calls made by the reset or after it.
  callbacks = 0;
  Engine::Reset();
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(tween::ActiveCount(), 0);
  Frames(8);
  EXPECT_EQ(callbacks, 0);
  float value = 0;
  // The engine stays usable after the reset: a new tween of one frame's length runs to its end.
  tween::Value(0, 1, 0.25f, [&](float v) { value = v; });
  Frames(1);
  EXPECT_EQ(value, 1);
}

// The reset happens while the tweens are being stepped. The second tween, which was due in the
// same pass, must not run its setter any more, neither in this frame nor later.
TEST_F(TweenTest, ResetFromInsideACallbackEndsThePassSafely) {
  int later = 0;
  tween::Value(0, 1, 0.25f, [](float) {}).OnComplete([] { Engine::Reset(); });
  tween::Value(0, 1, 1, [&](float) { later++; });
  Frames(1);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(tween::ActiveCount(), 0);
  Frames(2);
  EXPECT_EQ(later, 0);
}

}  // namespace
