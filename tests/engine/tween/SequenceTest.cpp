/*
 * Checks sequences, which place tweens, pauses and callbacks on one timeline and drive them from a
 * single clock. Most tests build a timeline, advance it by whole frames of 0.25 seconds and
 * compare recorded events or positions. Events go into one global list as name@frame, which shows
 * both order and timing. The list is emptied before each test, and some tests empty it again
 * halfway to see only what follows.
 */
#include "engine/tween/Sequence.h"

#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;
using tweentest::TweenTest;

namespace {

std::vector<std::string> events;

// The name is copied into the action, while the frame number is read when the action runs, so it
// tells when the event happened.
Action Record(std::string what) {
  return [what] { events.push_back(what + "@" + std::to_string(Time::frameCount())); };
}

// The setter does nothing; only the duration and the two events matter.
Tween Step(const std::string& name, float duration) {
  return tween::Value(0, 1, duration, [](float) {})
      .Ease(Ease::Linear)
      .OnStart(Record(name + ".start"))
      .OnComplete(Record(name + ".done"));
}

// a: 0-0.5, cb0 at 0.25, cb1 at 0.5, pause to 0.75, b: 0.75-1.25 with c joined at 0.75-1.0.
Sequence BuildTimeline() {
  Sequence seq = tween::NewSequence();
  seq.Append(Step("a", 0.5f))
      .AppendCallback(Record("cb1"))
      .AppendInterval(0.25f)
      .Append(Step("b", 0.5f))
      .Join(Step("c", 0.25f))
      .InsertCallback(0.25f, Record("cb0"))
      .OnStart(Record("seq.start"))
      .OnComplete(Record("seq.done"));
  return seq;
}

// Cuts each entry at '@'. An entry without one stays whole, because find then returns npos and
// substr takes everything.
std::vector<std::string> WithoutFrames(const std::vector<std::string>& list) {
  std::vector<std::string> out;
  for (const std::string& e : list) out.push_back(e.substr(0, e.find('@')));
  return out;
}

class SequenceTest : public TweenTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, then events of the previous test are dropped.
    TweenTest::SetUp();
    events.clear();
  }
};

TEST_F(SequenceTest, ItemsAndCallbacksRunAtTheirPlaceInTime) {
  Sequence seq = BuildTimeline();
  EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
  Frames(6);
  // Frame 2 reaches 0.5, where a ends before cb1 runs because it was appended first. Frame 3
  // reaches 0.75, the end of the pause, and starts b and c together.
  EXPECT_EQ(events, (std::vector<std::string>{"seq.start@1", "a.start@1", "cb0@1", "a.done@2", "cb1@2", "b.start@3",
                                              "c.start@3", "c.done@4", "b.done@5", "seq.done@5"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, OneLongFrameKeepsTheOrderOfEvents) {
  BuildTimeline();
  // One frame of 2 seconds passes the whole 1.25 second timeline. Events must still come in
  // timeline order: cb0 was added last but belongs at 0.25, before a ends.
  Frames(1, 2.0f);
  EXPECT_EQ(WithoutFrames(events), (std::vector<std::string>{"seq.start", "a.start", "cb0", "a.done", "cb1", "b.start",
                                                             "c.start", "c.done", "b.done", "seq.done"}));
}

TEST_F(SequenceTest, PrependMovesEverythingPlacedSoFarLater) {
  Sequence seq = tween::NewSequence();
  // Prepending b moves a to 0.25-0.75; the interval then moves b to 0.25-0.5 and a to 0.5-1.0. So
  // b ends and a starts on frame 2.
  seq.Append(Step("a", 0.5f)).Prepend(Step("b", 0.25f)).PrependInterval(0.25f);
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
  Frames(4);
  EXPECT_EQ(events, (std::vector<std::string>{"b.start@1", "b.done@2", "a.start@2", "a.done@4"}));
}

// A hop: wait, jump up, fall back, wait; a callback in the middle of each cycle; endless.
TEST_F(SequenceTest, RestartLoopsRewindTheChildrenAndRunTheCallbacksEveryCycle) {
  Transform* box = NewTransform();
  int hops = 0;
  Sequence seq = tween::NewSequence();
  seq.AppendInterval(0.5f)
      .InsertCallback(0.5f, [&] { hops++; })
      .Append(tween::LocalMoveY(box, 30, 0.25f).Ease(Ease::Linear))
      .Append(tween::LocalMoveY(box, 0, 0.25f).Ease(Ease::OutBounce))
      .AppendInterval(0.5f)
      .Loops(-1);
  // A cycle lasts 1.5 seconds, or 6 frames: up during frame 3, down during frame 4. Frame 9 is the
  // peak of the second cycle and frame 15 that of the third.
  const std::vector<std::pair<int, float>> heights = {{2, 0}, {3, 30}, {4, 0},  {6, 0},
                                                      {8, 0}, {9, 30}, {10, 0}, {15, 30}};
  int frame = 0;
  for (auto [at, y] : heights) {
    Frames(at - frame);
    frame = at;
    EXPECT_FLOAT_EQ(box->localPosition().y, y) << "frame " << at;
  }
  // The callback sits 0.5 into each cycle, so it runs on frames 2, 8 and 14.
  EXPECT_EQ(hops, 3);
  seq.Kill();
  Frames(8);
  EXPECT_EQ(hops, 3);
  // A plain kill leaves the target where it was, here at the peak, instead of rewinding it.
  EXPECT_FLOAT_EQ(box->localPosition().y, 30);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  Transform* t = NewTransform();
  int crossings = 0;
  Sequence seq = tween::NewSequence();
  seq.Append(tween::LocalMoveX(t, 10, 1).Ease(Ease::Linear))
      .InsertCallback(0.5f, [&] { crossings++; })
      .AppendCallback(Record("end"))
      .Loops(2, LoopType::Yoyo);
  // Four frames forwards, four back. The callback at 0.5 is crossed in both directions, on frames
  // 2 and 6, while the one at the turning point runs once, on frame 4.
  const std::vector<std::pair<int, float>> xs = {{2, 5}, {4, 10}, {6, 5}, {8, 0}};
  int frame = 0;
  for (auto [at, x] : xs) {
    Frames(at - frame);
    frame = at;
    EXPECT_FLOAT_EQ(t->localPosition().x, x) << "frame " << at;
  }
  EXPECT_EQ(crossings, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"end@4"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ChildrenReadTheirStartWhenTheSequenceReachesThem) {
  Transform* coin = NewTransform();
  coin->SetPosition({10, 10, 0});
  Sequence seq = tween::NewSequence();
  // The first move ends at (10 + 100, 10 + 50). The second must start from there: halfway on frame
  // 4 it is at (55, 30), whereas a start read while building would give (5, 5).
  seq.Append(tween::LocalMove(coin, {100, 50, 0}, 0.5f).Relative().Ease(Ease::Linear))
      .AppendInterval(0.25f)
      .Append(tween::Move(coin, {0, 0, 0}, 0.5f).Ease(Ease::Linear));
  Frames(3);
  EXPECT_EQ(coin->position(), (Vector3{110, 60, 0}));
  Frames(1);
  EXPECT_EQ(coin->position(), (Vector3{55, 30, 0}));
  Frames(1);
  EXPECT_EQ(coin->position(), (Vector3{0, 0, 0}));
}

TEST_F(SequenceTest, TheSequenceDrivesItsChildrenOnItsOwnClock) {
  float value = 0;
  // Unscaled would normally ignore the time scale, but inside a sequence the child follows the
  // sequence's scaled time and stands still at scale 0.
  Tween child = tween::Value(0, 1, 1, [&](float v) { value = v; }).Ease(Ease::Linear).Unscaled();
  Tween endless = tween::Value(0, 1, 0.5f, [](float) {}).Loops(-1);
  Sequence seq = tween::NewSequence();
  seq.Append(child).Append(endless);
  EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);  // an endless child plays once inside a sequence
  Time::SetTimeScale(0);
  Frames(2);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(child.IsPlaying());
  Time::SetTimeScale(1);
  Frames(2);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_TRUE(child.IsPlaying());
  Frames(4);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_FALSE(child.IsActive());
  EXPECT_FALSE(endless.IsActive());
}

TEST_F(SequenceTest, KillStopsTheChildrenOrPlaysTheRestAtOnce) {
  for (bool complete : {false, true}) {
    Engine::Reset();
    events.clear();
    Sequence seq = BuildTimeline();
    // Two frames reach 0.5, so a and both callbacks are over. Clearing the list leaves only what
    // the kill itself sets off.
    Frames(2);
    events.clear();
    seq.Kill(complete);
    EXPECT_FALSE(seq.IsActive());
    // Runs well past the original end, so a child or callback that survived the kill would show
    // up.
    Frames(8);
    if (complete) {
      EXPECT_EQ(WithoutFrames(events),
                (std::vector<std::string>{"b.start", "c.start", "c.done", "b.done", "seq.done"}));
    } else {
      EXPECT_TRUE(events.empty());
    }
    EXPECT_EQ(tween::ActiveCount(), 0);
  }
}

TEST_F(SequenceTest, KillCompletingAnEndlessSequenceFinishesItsCurrentCycle) {
  int cycles = 0;
  Sequence seq = tween::NewSequence();
  seq.AppendInterval(1).AppendCallback([&] { cycles++; }).Loops(-1).OnComplete(Record("done"));
  // Six frames are 1.5 seconds: one cycle is over and the second half done. Completing runs that
  // cycle's callback and OnComplete once instead of looping forever.
  Frames(6);
  seq.Kill(true);
  EXPECT_EQ(cycles, 2);
  EXPECT_EQ(WithoutFrames(events), (std::vector<std::string>{"done"}));
}

TEST_F(SequenceTest, KillAllFindsASequenceByItsTargetAndItsChildrenByTheirs) {
  Transform* box = NewTransform("box");
  Transform* other = NewTransform("other");
  Sequence bySequence = tween::NewSequence();
  bySequence.Append(tween::LocalMoveX(other, 5, 1)).Target(box);
  Sequence byChild = tween::NewSequence();
  Tween child = tween::LocalMoveY(box, 5, 1);
  byChild.Append(child).AppendInterval(1).AppendCallback(Record("after"));
  Frames(1);
  // Two matches: the first sequence by its own target, and the child inside the second. The
  // child's place in the timeline remains, so "after" still runs at 2 seconds.
  EXPECT_EQ(tween::KillAll(box), 2);
  EXPECT_FALSE(bySequence.IsActive());
  EXPECT_FALSE(child.IsActive());
  EXPECT_TRUE(byChild.IsActive());  // the rest of that timeline goes on
  Frames(8);
  EXPECT_EQ(WithoutFrames(events), (std::vector<std::string>{"after"}));
}

TEST_F(SequenceTest, AChildWhoseTargetIsDestroyedEndsQuietlyAndTheTimelineGoesOn) {
  GameObject* coin = GameObject::Create("coin");
  Sequence seq = tween::NewSequence();
  seq.Append(tween::LocalMoveX(coin->transform(), 10, 1).OnComplete(Record("move.done")))
      .AppendCallback(Record("landed"))
      .OnComplete(Record("seq.done"));
  Frames(1);
  // Destroyed a quarter of the way in. The move's own OnComplete must not run, but the callback
  // placed after it still does at its time.
  Object::Destroy(coin);
  Frames(8);
  EXPECT_EQ(WithoutFrames(events), (std::vector<std::string>{"landed", "seq.done"}));
}

TEST_F(SequenceTest, ASequenceKilledByItsOwnCallbackStopsThere) {
  for (bool complete : {false, true}) {
    Engine::Reset();
    events.clear();
    Sequence seq = tween::NewSequence();
    seq.AppendCallback(Record("first"))
        .AppendCallback([&] { seq.Kill(complete); })
        .AppendCallback(Record("never"))
        .Append(Step("later", 0.25f))
        .OnComplete([&] {
          events.push_back("done");
          // A second completing kill from within OnComplete must not call it again, so "done" is
          // expected once.
          seq.Kill(true);
        });
    Frames(4);
    std::vector<std::string> expected{"first"};
    if (complete) expected.push_back("done");
    EXPECT_EQ(WithoutFrames(events), expected);
    EXPECT_EQ(tween::ActiveCount(), 0);
  }
}

TEST_F(SequenceTest, EmptyAndCallbackOnlySequencesCompleteOnTheNextUpdate) {
  // The handles are dropped at once, yet the sequences run. With no length they do nothing when
  // created and finish on the first update, in creation order.
  tween::NewSequence().OnStart(Record("empty.start")).OnComplete(Record("empty.done"));
  tween::NewSequence().AppendCallback(Record("one")).AppendCallback(Record("two"));
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"empty.start@1", "empty.done@1", "one@1", "two@1"}));
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(SequenceTest, TweensThatCannotBePlacedAreLeftAloneWithAWarning) {
  Tween started = tween::Value(0, 1, 1, [](float) {});
  Frames(1);
  Sequence first = tween::NewSequence();
  Tween owned = tween::Value(0, 1, 1, [](float) {});
  first.Append(owned);
  Sequence second = tween::NewSequence();
  // Five refusals, one warning for each: a tween already running, one owned by another sequence,
  // and three empty handles. None adds to the duration.
  second.Append(started).Append(owned).Append(Tween()).Join(Tween()).Prepend(Tween());
  EXPECT_EQ(warnings.size(), 5u);
  EXPECT_FLOAT_EQ(second.Duration(), 0);
  Frames(1);
  warnings.clear();
  // Once started, a sequence refuses both tweens and callbacks, so its duration stays at 1.
  first.Append(tween::Value(0, 1, 1, [](float) {})).AppendCallback([] {});
  EXPECT_EQ(warnings.size(), 2u);  // first has already started
  EXPECT_FLOAT_EQ(first.Duration(), 1);
  EXPECT_TRUE(started.IsActive());
}

}  // namespace
