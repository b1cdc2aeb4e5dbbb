/*
 * Drives coroutines frame by frame and compares the log each one leaves with the order expected.
 * The host behaviour supplies small routines that append a word before and after a wait, so the
 * log shows exactly where control stopped and went on. Frames advance only when a test calls
 * Frame(), in steps of 1/60 s, which makes frame numbers and wait times predictable. Most tests
 * end by checking the scheduler's running count, since a routine that was stopped or finished must
 * also leave the scheduler. The last test reads how long the engine may sleep before something is
 * due.
 */
#include "engine/core/RoutineScheduler.h"

#include <limits>

#include "Fixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

struct Host : Behaviour {
  std::vector<std::string> log;

  // Logs before it waits, so the first entry appears inside StartCoroutine and "done" needs one
  // frame more than the last number. Frames(2) started in frame 0 gives f0, f1, done.
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      log.push_back("f" + std::to_string(Time::frameCount()));
      co_await NextFrame{};
    }
    log.push_back("done");
  }
  Routine Seconds(float s, bool realtime) {
    if (realtime)
      co_await WaitForSecondsRealtime{s};
    else
      co_await WaitForSeconds{s};
    log.push_back(realtime ? "real" : "scaled");
  }
  Routine Child() {
    log.push_back("child-in");
    co_await NextFrame{};
    log.push_back("child-out");
  }
  Routine Parent() {
    log.push_back("parent-in");
    co_await Child();
    log.push_back("parent-out");
  }
  Routine Instant() {
    log.push_back("instant");
    co_return;
  }
  // Awaits three routines in turn, the middle one without any wait, so a single frame can carry
  // control from the end of one child into the start of the next.
  Routine Middle() {
    log.push_back("mid-in");
    co_await Child();
    log.push_back("mid-between");
    co_await Instant();
    co_await Child();
    log.push_back("mid-out");
  }
  Routine Outer() {
    co_await Middle();
    log.push_back("outer-out");
  }
  Routine EndOfFrameThenFrame() {
    co_await EndOfFrame{};
    log.push_back("eof" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    log.push_back("next" + std::to_string(Time::frameCount()));
  }
  // The predicate is moved into the wait, so whatever it captures by reference must outlive the
  // routine.
  Routine Until(std::function<bool()> predicate) {
    co_await WaitUntil{std::move(predicate)};
    log.push_back("until" + std::to_string(Time::frameCount()));
  }
  Routine StopsItself() {
    log.push_back("a");
    // The stop arrives while this routine is still executing, so the body runs on to the next
    // co_await and is simply not resumed from there.
    StopAllCoroutines();
    co_await NextFrame{};
    log.push_back("never");
  }
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(EngineTest, RoutineRunsAtOnceThenOncePerFrame) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartCoroutine(h->Frames(2));
  EXPECT_EQ(h->log, (Log{"f0"})) << "runs up to its first wait when started";
  Frame();
  EXPECT_EQ(h->log, (Log{"f0", "f1"}));
  Frame();
  EXPECT_EQ(h->log, (Log{"f0", "f1", "done"}));
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(EngineTest, ScaledWaitsHoldUnderTimeScaleZeroAndUnscaledOnesDoNot) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartCoroutine(h->Seconds(0.5f, false));
  h->StartCoroutine(h->Seconds(0.5f, true));
  // Both waits have already begun, so the scale must act on running waits. Forty frames are about
  // 0.667 s of real time, enough for the realtime wait and worth nothing to the scaled one.
  Time::SetTimeScale(0);
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(h->log, (Log{"real"}));
  Time::SetTimeScale(1);
  for (int i = 0; i < 29; ++i) Frame();
  EXPECT_EQ(h->log, (Log{"real"})) << "0.483 s of scaled time is not yet 0.5 s";
  // Thirty steps of 1/60 s add up to about 0.5 s; the second frame leaves room for rounding in
  // that sum.
  Frame();
  Frame();
  EXPECT_EQ(h->log, (Log{"real", "scaled"}));
}

TEST_F(EngineTest, AwaitingARoutineResumesTheCallerWhenItEnds) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartCoroutine(h->Parent());
  EXPECT_EQ(h->log, (Log{"parent-in", "child-in"}));
  Frame();
  EXPECT_EQ(h->log, (Log{"parent-in", "child-in", "child-out", "parent-out"}));
}

TEST_F(EngineTest, NestedRoutinesHandControlBackThroughEveryLevel) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartCoroutine(h->Outer());
  // Outer logs nothing before it awaits Middle, so the first entries come from the two levels
  // below it, all within StartCoroutine.
  EXPECT_EQ(h->log, (Log{"mid-in", "child-in"}));
  Frame();
  EXPECT_EQ(h->log, (Log{"mid-in", "child-in", "child-out", "mid-between", "instant", "child-in"}))
      << "a child that ends at once lets its caller go straight on";
  Frame();
  EXPECT_EQ(h->log.back(), "outer-out");
  // Three more entries follow the six above: child-out, mid-out and outer-out, all in one frame as
  // each level returns to its caller.
  EXPECT_EQ(h->log.size(), 9u);
  EXPECT_EQ(Scheduler().RunningCount(), 0u);

  h->log.clear();
  h->StartCoroutine(h->Outer());
  Frame();
  h->StopAllCoroutines();  // stopped while two levels deep: every frame goes
  Frame();
  Frame();
  // Two entries from the start and four from the one frame that ran; a seventh would mean that an
  // inner routine had outlived the stop.
  EXPECT_EQ(h->log.size(), 6u);
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(EngineTest, EndOfFrameWaitResumesInTheSameFrameAfterTheRest) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  Frame();
  h->StartCoroutine(h->EndOfFrameThenFrame());
  Frame();
  // Frame 1 was over when the routine started, so the end it waits for is that of frame 2. The
  // NextFrame after it then resumes in frame 3, not again in frame 2.
  EXPECT_EQ(h->log, (Log{"eof2"})) << "started between frames: resumes at the end of the next frame";
  Frame();
  EXPECT_EQ(h->log, (Log{"eof2", "next3"}));
}

TEST_F(EngineTest, StoppingRoutines) {
  GameObject* o = GameObject::Create("h");
  auto* h = o->AddComponent<Host>();
  RoutineId a = h->StartCoroutine(h->Frames(5));
  h->StartCoroutine(h->Frames(5));
  EXPECT_TRUE(Scheduler().IsRunning(a));
  h->StopCoroutine(a);
  EXPECT_FALSE(Scheduler().IsRunning(a));
  h->StopCoroutine(a);  // a stale id is ignored
  Frame();
  // Each start logs one entry at once, and the single frame adds one for the routine still
  // running: 2 + 1 = 3.
  EXPECT_EQ(h->log.size(), 3u) << "only the second routine went on";

  o->SetActive(false);  // deactivation stops every routine of the object
  Frame();
  Frame();
  EXPECT_EQ(h->log.size(), 3u);
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
  o->SetActive(true);
  EXPECT_TRUE(static_cast<bool>(h->StartCoroutine(h->Frames(1)))) << "restartable once active again";

  h->log.clear();
  // The Frames(1) routine started above is still waiting here. StopAllCoroutines ends it too,
  // otherwise its "done" would join the log in the next frame.
  h->StartCoroutine(h->StopsItself());
  Frame();
  EXPECT_EQ(h->log, (Log{"a"})) << "a routine may stop itself (and its siblings) safely";
}

TEST_F(EngineTest, RoutineCannotStartOnAnInactiveObjectAndDiesWithItsOwner) {
  GameObject* o = GameObject::Create("h");
  auto* h = o->AddComponent<Host>();
  o->SetActive(false);
  // A refused start returns an id that converts to false, and the routine body must not leave
  // anything running.
  EXPECT_FALSE(static_cast<bool>(h->StartCoroutine(h->Frames(3))));
  o->SetActive(true);
  h->StartCoroutine(h->Frames(3));
  Object::Destroy(o);
  Frame();
  Frame();
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(EngineTest, WaitUntilGoesOnOnTheFirstFrameItsPredicateHolds) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartCoroutine(h->Until([] { return true; }));
  // An empty std::function counts as a condition that holds; calling it would throw
  // std::bad_function_call.
  h->StartCoroutine(h->Until({}));
  EXPECT_EQ(h->log, (Log{"until0", "until0"})) << "a predicate that already holds does not wait";

  h->log.clear();
  int asked = 0;
  bool open = false;
  // The comma operator counts the question first and then returns the current value of open, so
  // refused questions are counted as well.
  h->StartCoroutine(h->Until([&] { return ++asked, open; }));
  Time::SetTimeScale(0);
  Frame();
  Frame();
  EXPECT_TRUE(h->log.empty());
  EXPECT_EQ(asked, 3) << "asked when awaited, then once a frame, time scale 0 included";
  open = true;
  Frame();
  EXPECT_EQ(h->log, (Log{"until3"}));
  Frame();
  EXPECT_EQ(asked, 4) << "not asked again once it went on";
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(EngineTest, APredicateMayStopItsOwnRoutineAndAStoppedWaitIsNotAsked) {
  auto* a = GameObject::Create("a")->AddComponent<Host>();
  int askedA = 0;
  a->StartCoroutine(a->Until([a, &askedA] {
    // The first question is asked inside StartCoroutine and must fail, so that the second comes
    // from the scheduler during Frame(). That one stops the routine and still answers true, and
    // the stop has to win over the answer.
    if (++askedA == 1) return false;
    a->StopAllCoroutines();
    return true;
  }));
  GameObject* o = GameObject::Create("b");
  auto* b = o->AddComponent<Host>();
  int askedB = 0;
  b->StartCoroutine(b->Until([&] { return ++askedB > 5; }));
  Frame();
  EXPECT_EQ(askedA, 2);
  EXPECT_TRUE(a->log.empty()) << "stopped inside its own question: it does not go on";
  o->SetActive(false);
  Frame();
  Frame();
  // One question at the start and one in the first frame; the two frames after deactivation add
  // none.
  EXPECT_EQ(askedB, 2) << "a deactivated owner's wait is dropped, not asked";
  EXPECT_TRUE(b->log.empty());
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

// Awaiting anything but the known waits, a routine or a type with a RoutineWait overload is a
// compile error; the promise checks exactly this concept.
static_assert(RoutineAwaitable<NextFrame> && RoutineAwaitable<WaitUntil> && RoutineAwaitable<Routine>);
static_assert(!RoutineAwaitable<int> && !RoutineAwaitable<float> && !RoutineAwaitable<std::string>);

// What a loop that sleeps at rest reads: the next timed routine or delayed call in real time,
// nothing sooner than the next frame while a routine waits on it, and the asks of the frame.
TEST_F(EngineTest, SecondsToNextDueFollowsTimedWaitsDelayedCallsAndAsks) {
  Frame();
  EXPECT_EQ(Engine::SecondsToNextDue(), std::numeric_limits<double>::infinity()) << "nothing waits";
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartCoroutine(h->Seconds(2.0f, false));
  Frame();
  // One frame has used up 1/60 s of the wait, leaving about 1.983 s. At half speed the same
  // remainder takes twice as long in real time, about 3.967 s.
  EXPECT_NEAR(Engine::SecondsToNextDue(), 2.0 - 1.0 / 60, 1e-4);
  Time::SetTimeScale(0.5f);
  EXPECT_NEAR(Engine::SecondsToNextDue(), 2 * (2.0 - 1.0 / 60), 1e-4) << "scaled waits in real time";
  h->StartCoroutine(h->Seconds(1.0f, true));
  // The earliest due time wins: 1.0 s of real time comes before the scaled wait's 3.967 s. The
  // steps below undercut it in the same way with 0.25 s and then 0.1 s.
  EXPECT_NEAR(Engine::SecondsToNextDue(), 1.0, 1e-4) << "a realtime wait is not scaled";
  Time::SetTimeScale(1);
  h->Invoke([] {}, 0.25f);
  EXPECT_NEAR(Engine::SecondsToNextDue(), 0.25, 1e-4);
  Application::WakeWithin(0.1);
  EXPECT_NEAR(Engine::SecondsToNextDue(), 0.1, 1e-9) << "an ask holds until the next frame";
  Frame();
  // The 0.1 s request is gone after one frame, so the delayed call is next again, with 1/60 s of
  // its 0.25 s used up.
  EXPECT_NEAR(Engine::SecondsToNextDue(), 0.25 - 1.0 / 60, 1e-4) << "asks end with their frame";
  h->StartCoroutine(h->Frames(3));
  EXPECT_EQ(Engine::SecondsToNextDue(), 0) << "a routine waits on the next frame";
}
