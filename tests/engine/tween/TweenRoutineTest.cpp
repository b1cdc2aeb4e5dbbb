// Tweens and routines together: awaiting a tween or sequence to its end, and tweens that keep
// running on objects that are inactive (where routines stop).
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/tween/Sequence.h"

using namespace engine;
using tweentest::TweenTest;

namespace {

// Logs each finished wait as name@frame, so one comparison checks both the order and the frame in
// which the routines went on.
struct Waiter : Behaviour {
  std::vector<std::string> log;
  template <class T>
  Routine Await(T awaited, std::string name) {
    // Both parameters come by value: a coroutine keeps its own copies, while references could
    // dangle once the caller's arguments are gone.
    co_await awaited;
    log.push_back(name + "@" + std::to_string(Time::frameCount()));
  }
};

using Log = std::vector<std::string>;

Waiter* NewWaiter() { return GameObject::Create("waiter")->AddComponent<Waiter>(); }

}  // namespace

TEST_F(TweenTest, AwaitingATweenGoesOnAtTheFrameAfterItsEnd) {
  Waiter* w = NewWaiter();
  Transform* t = NewTransform();
  Tween move = tween::Move(t, {10, 0, 0}, 0.5f);
  w->StartCoroutine(w->Await(move, "move"));
  Frames(2);
  EXPECT_EQ(t->position().x, 10);
  EXPECT_TRUE(w->log.empty()) << "the tween ends in frame 2's tween phase, after the routines";
  Frames(1);
  EXPECT_EQ(w->log, (Log{"move@3"}));

  // The same handle has already ended, so the routine runs through inside StartCoroutine and logs
  // without another frame.
  w->StartCoroutine(w->Await(move, "ended"));
  EXPECT_EQ(w->log.back(), "ended@3") << "an ended tween does not wait at all";
}

TEST_F(TweenTest, AwaitingEndsWhenTheTweenIsKilledOrItsTargetDestroyed) {
  Waiter* w = NewWaiter();
  Tween killed = tween::Value(0, 1, 10, [](float) {});
  GameObject* coin = GameObject::Create("coin");
  Tween orphan = tween::Move(coin->transform(), {5, 5, 0}, 10);
  Sequence sequence = tween::NewSequence();
  // 0.5 s of interval plus 0.25 s of tween end in frame 3, so the routine goes on in frame 4.
  sequence.AppendInterval(0.5f).Append(tween::Value(0, 1, 0.25f, [](float) {}));
  w->StartCoroutine(w->Await(killed, "killed"));
  w->StartCoroutine(w->Await(orphan, "orphan"));
  w->StartCoroutine(w->Await(sequence, "sequence"));
  Frames(1);
  // Killed between frames 1 and 2, so its waiter goes on in frame 2, one frame before the
  // orphan's.
  killed.Kill();
  Object::Destroy(coin);  // gone at the end of the next frame
  Frames(1);
  EXPECT_EQ(w->log, (Log{"killed@2"}));
  Frames(2);
  EXPECT_EQ(w->log, (Log{"killed@2", "orphan@3", "sequence@4"}));
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

// Dialogs rely on this: one hidden mid-opening is finished (or restarted) by its next opening.
TEST_F(TweenTest, TweensKeepRunningOnInactiveObjectsWhileTheirRoutinesStop) {
  GameObject* dialog = GameObject::Create("dialog");
  auto* w = dialog->AddComponent<Waiter>();
  int completes = 0;
  Tween open = tween::Scale(dialog->transform(), 1.0f, 1).OnComplete([&] { completes++; });
  w->StartCoroutine(w->Await(open, "opened"));
  // Set before the first step, so the tween has a way to go from 0.7 to 1.
  dialog->transform()->SetLocalScale({0.7f, 0.7f, 1});
  Frames(1);
  dialog->SetActive(false);
  Frames(4);
  EXPECT_EQ(dialog->transform()->localScale().x, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(w->log.empty()) << "the routine stopped with its object";
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(TweenTest, InstallingAgainDoesNotStepTweensTwiceAFrame) {
  tween::Install();
  tween::Install();
  float value = 0;
  // Linear over one second makes the value equal the elapsed time; a second step in the frame
  // would give 0.5.
  tween::Value(0, 1, 1, [&](float v) { value = v; }).Ease(Ease::Linear);
  Frames(1);
  EXPECT_EQ(value, 0.25f);
}
