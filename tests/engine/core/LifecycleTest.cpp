/*
 * Pins down when the engine calls a behaviour's hooks, and how pausing, delayed calls, time and
 * phase handlers behave across frames. The tests change objects, advance the engine with Frame,
 * and compare the list that Recorder fills with the exact order expected. TakeCalls empties that
 * list, so every comparison covers just the steps since the one before. Awake and OnEnable come at
 * once when an object is active, while Start waits for a frame and destruction for the end of one.
 */
#include "Fixture.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;
using Calls = std::vector<std::string>;

TEST_F(EngineTest, HookOrderOfABehaviourCreatedOnAnActiveObject) {
  GameObject* o = GameObject::Create("o");
  Add(o, "r");
  EXPECT_EQ(TakeCalls(), (Calls{"r.Awake", "r.OnEnable"})) << "Awake and OnEnable at creation";
  Frame();
  EXPECT_EQ(TakeCalls(), (Calls{"r.Start", "r.Update"}));
  Frame();
  EXPECT_EQ(TakeCalls(), (Calls{"r.Update"}));
  o->SetActive(false);
  EXPECT_EQ(TakeCalls(), (Calls{"r.OnDisable"}));
  Frame();
  EXPECT_TRUE(TakeCalls().empty()) << "no Update while inactive";
  o->SetActive(true);
  EXPECT_EQ(TakeCalls(), (Calls{"r.OnEnable"})) << "Awake and Start run once only";
  Object::Destroy(o);
  EXPECT_TRUE(TakeCalls().empty()) << "destroy is deferred";
  // The object is still live for this frame, so it gets one more Update before OnDisable and
  // OnDestroy.
  Frame();
  EXPECT_EQ(TakeCalls(), (Calls{"r.Update", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(EngineTest, HookOrderOfABehaviourCreatedOnAnInactiveObject) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent->transform());
  Add(child, "c");
  Frame();
  EXPECT_TRUE(TakeCalls().empty()) << "nothing runs under an inactive parent";
  // The child's own flag stays true; it is the parent that makes it inactive in the hierarchy.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(TakeCalls(), (Calls{"c.Awake", "c.OnEnable"}));
  Frame();
  EXPECT_EQ(TakeCalls(), (Calls{"c.Start", "c.Update"}));
}

// OnDestroy pairs with Awake: a behaviour whose object was never active has had neither.
TEST_F(EngineTest, NeverActivatedBehaviourGetsNoDestroyHook) {
  GameObject* o = GameObject::Create("o");
  o->SetActive(false);
  Add(o, "r");
  Object::Destroy(o);
  Frame();
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(EngineTest, DisabledBehaviourIsAwokenButNotEnabled) {
  GameObject* o = GameObject::Create("o");
  o->SetActive(false);
  Recorder* r = Add(o, "r");
  r->SetEnabled(false);
  o->SetActive(true);
  // Activating the object wakes the behaviour even though it is disabled; OnEnable and Start wait
  // until it is enabled.
  EXPECT_EQ(TakeCalls(), (Calls{"r.Awake"}));
  Frame();
  EXPECT_TRUE(TakeCalls().empty());
  r->SetEnabled(true);
  EXPECT_EQ(TakeCalls(), (Calls{"r.OnEnable"}));
  Frame();
  EXPECT_EQ(TakeCalls(), (Calls{"r.Start", "r.Update"}));
}

TEST_F(EngineTest, BuildScopeDefersAwakeUntilTheBuilderHasWiredEverything) {
  struct Wired : Behaviour {
    Behaviour* other = nullptr;
    bool sawOther = false;
    void Awake() override { sawOther = other != nullptr; }
  };
  Wired* w;
  {
    // While the scope is open, AddComponent runs no hooks. They run when it closes, by which time
    // w->other is set; without the scope, Awake would find it null.
    BuildScope scope;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    w = a->AddComponent<Wired>();
    auto* r = b->AddComponent<Recorder>();
    EXPECT_TRUE(Calls().empty());
    w->other = r;
  }
  EXPECT_TRUE(w->sawOther);
  EXPECT_EQ(TakeCalls(), (Calls{"r.Awake", "r.OnEnable"}));
}

TEST_F(EngineTest, BehaviourCreatedDuringUpdateStartsNextFrame) {
  struct Spawner : Behaviour {
    bool done = false;
    void Update() override {
      // Without this flag every Update would add another Recorder.
      if (done) return;
      done = true;
      gameObject()->AddComponent<Recorder>();
    }
  };
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Spawner>();
  Frame();
  // Awake and OnEnable run inside AddComponent, but the newcomer gets neither Start nor Update in
  // the frame that created it.
  EXPECT_EQ(TakeCalls(), (Calls{"r.Awake", "r.OnEnable"}));
  Frame();
  EXPECT_EQ(TakeCalls(), (Calls{"r.Start", "r.Update"}));
}

TEST_F(EngineTest, PauseAndQuitReachEveryLiveBehaviourInHierarchyOrder) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a->transform());
  GameObject* off = GameObject::Create("off");
  Add(a, "a");
  Add(b, "b");
  Add(off, "off");
  off->SetActive(false);
  // Drops the hooks from the setup, including the OnDisable of "off", which then receives neither
  // pause nor quit.
  TakeCalls();
  Engine::Pause(true);
  Engine::Pause(true);  // already paused: nothing more
  Engine::Pause(false);
  Engine::Quit();
  EXPECT_EQ(TakeCalls(), (Calls{"a.Pause", "b.Pause", "a.Resume", "b.Resume", "a.Quit", "b.Quit"}));
  EXPECT_TRUE(Application::quitRequested());
}

// An ad and the player each hold a pause of their own: the player leaving during an ad is
// delivered (the game saves then), and the game resumes only once both have let go.
TEST_F(EngineTest, EachPauseReasonIsHeldOnItsOwnAndTheLastReleaseResumes) {
  Add(GameObject::Create("a"), "a");
  TakeCalls();
  // One row is a call to Pause, the hooks it must deliver, and whether the game is paused
  // afterwards. The first pause for each reason is delivered even if the other already holds, so
  // two Pause hooks can be followed by a single Resume. Repeating a pause, or releasing a reason
  // that isn't held, delivers nothing.
  struct Step {
    bool paused;
    PauseReason reason;
    Calls delivered;
    bool pausedAfter;
  } steps[] = {
      {true, PauseReason::Ad, {"a.Pause"}, true},
      {true, PauseReason::Player, {"a.Pause"}, true},
      {true, PauseReason::Player, {}, true},
      {false, PauseReason::Ad, {}, true},
      {false, PauseReason::Ad, {}, true},
      {false, PauseReason::Player, {"a.Resume"}, false},
      {false, PauseReason::Player, {}, false},
      {true, PauseReason::Player, {"a.Pause"}, true},
      {true, PauseReason::Ad, {"a.Pause"}, true},
      {false, PauseReason::Player, {}, true},
      {false, PauseReason::Ad, {"a.Resume"}, false},
  };
  int index = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(index++);
    Engine::Pause(step.paused, step.reason);
    EXPECT_EQ(TakeCalls(), step.delivered);
    EXPECT_EQ(Application::isPaused(), step.pausedAfter);
  }
  // Resets while the ad's pause is held; a leftover reason would still show as paused.
  Engine::Pause(true, PauseReason::Ad);
  Engine::Reset();
  EXPECT_FALSE(Application::isPaused());
  Engine::Pause(true);
  EXPECT_TRUE(Application::isPaused()) << "a reset lets go of every reason";
  Engine::Pause(false);
}

TEST_F(EngineTest, DelayedCallsRunInOrderRepeatAndDieWithTheirOwner) {
  GameObject* o = GameObject::Create("o");
  auto* r = o->AddComponent<Recorder>();
  std::vector<std::string> log;
  r->Invoke([&] { log.push_back("b"); }, 0.05f);
  r->Invoke([&] { log.push_back("a"); }, 0.02f);
  r->Invoke([&] { log.push_back("tick"); }, 0.1f, 0.1f);
  EXPECT_TRUE(r->IsInvoking());
  // Four frames reach 0.04 s, past "a" at 0.02 but short of "b" at 0.05, though "b" was registered
  // first.
  for (int i = 0; i < 4; ++i) Frame(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  // Now at 0.11 s, past "b" and the first tick at 0.1. The extra frame clears the mark even if the
  // float sums fall slightly short.
  for (int i = 0; i < 7; ++i) Frame(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "tick"}));
  // At 0.21 s the second tick, due at 0.2, makes four entries.
  for (int i = 0; i < 10; ++i) Frame(0.01f);
  EXPECT_EQ(log.back(), "tick");
  EXPECT_EQ(log.size(), 4u);
  Object::Destroy(o);
  // One second spans ten intervals of 0.1 s, yet adds one tick: the repeating call isn't run again
  // to catch up within a frame.
  Frame(1.0f);
  EXPECT_EQ(log.size(), 5u) << "the owner lives until the end of the frame";
  Frame(1.0f);
  EXPECT_EQ(log.size(), 5u) << "a destroyed owner's calls are dropped";

  // Scaled time: time scale 0 holds delayed calls.
  GameObject* p = GameObject::Create("p");
  // A new owner is needed, as r was destroyed with its object.
  auto* q = p->AddComponent<Recorder>();
  int ran = 0;
  q->Invoke([&] { ran++; }, 0.01f);
  Time::SetTimeScale(0);
  Frame(1.0f);
  EXPECT_EQ(ran, 0);
  Time::SetTimeScale(1);
  Frame(0.02f);
  EXPECT_EQ(ran, 1);
  q->Invoke([&] { ran++; }, 0.01f);
  q->CancelInvoke();
  Frame(1.0f);
  EXPECT_EQ(ran, 1);
}

TEST_F(EngineTest, TimeScalesDeltaButNotUnscaledDelta) {
  Time::SetTimeScale(0.5f);
  Frame(0.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  Time::SetTimeScale(-3);
  EXPECT_EQ(Time::timeScale(), 0.0f) << "a negative time scale is refused as 0";
  Frame(0.1f);
  // The first frame added 0.1 * 0.5 = 0.05 and the second 0.1 * 0 = 0, while unscaled time took
  // 0.1 from both.
  EXPECT_FLOAT_EQ(Time::time(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
  EXPECT_EQ(Time::frameCount(), 2);
}

TEST_F(EngineTest, PhaseHandlersMayRegisterMoreWhileTheirPhaseRuns) {
  // A module that installs itself on first use does so from inside a running phase.
  std::vector<int> ran;
  std::vector<int> ids;
  ids.push_back(Engine::AddPhase(Phase::Draw, [&] {
    ran.push_back(0);
    // True only on the first run, when ids holds just this handler's own id; later runs add
    // nothing.
    if (ids.size() == 1)
      for (int i = 1; i <= 64; ++i) ids.push_back(Engine::AddPhase(Phase::Draw, [&ran, i] { ran.push_back(i); }));
  }));
  Frame();
  EXPECT_EQ(ran.size(), 65u) << "handlers added during the walk run in it";
  // The handlers refer to local variables of this test, so they must be gone before it returns.
  // The unchanged count after the next frame shows that they are.
  for (int id : ids) Engine::RemovePhase(id);
  Frame();
  EXPECT_EQ(ran.size(), 65u);
}
