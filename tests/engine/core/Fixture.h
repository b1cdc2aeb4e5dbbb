// Shared test fixture: a fresh engine per test and a recorder of hook calls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace enginetest {

// A static inside an inline function gives every source file that includes this header the same
// list.
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Records every hook as "<tag>.<Hook>".
class Recorder : public engine::Behaviour {
 public:
  // Hooks that run inside AddComponent see this default, since a caller can set the tag only
  // afterwards.
  std::string tag = "r";
  void Awake() override { Calls().push_back(tag + ".Awake"); }
  void OnEnable() override { Calls().push_back(tag + ".OnEnable"); }
  void Start() override { Calls().push_back(tag + ".Start"); }
  void Update() override { Calls().push_back(tag + ".Update"); }
  void OnDisable() override { Calls().push_back(tag + ".OnDisable"); }
  void OnDestroy() override { Calls().push_back(tag + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { Calls().push_back(tag + (p ? ".Pause" : ".Resume")); }
  void OnApplicationQuit() override { Calls().push_back(tag + ".Quit"); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    Calls().clear();
  }
  void TearDown() override { engine::Engine::Reset(); }
  static void Frame(float dt = 1.0f / 60.0f) { engine::Engine::Frame(dt); }
  // Empties the list as it reads it, so each check sees just the hooks since the last one.
  static std::vector<std::string> TakeCalls() {
    auto c = Calls();
    Calls().clear();
    return c;
  }
  // Clears the list first, then adds. On an active object Awake and OnEnable run before the tag is
  // set, so Add(o, "a") records "r.Awake" and "r.OnEnable", and later hooks carry "a".
  static Recorder* Add(engine::GameObject* o, std::string tag) {
    Calls().clear();
    auto* r = o->AddComponent<Recorder>();
    r->tag = std::move(tag);
    return r;
  }
};

}  // namespace enginetest
