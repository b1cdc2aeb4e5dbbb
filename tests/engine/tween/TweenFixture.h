// Fixture of the tween tests: a fresh engine per test on the headless clock, and the warning
// lines the engine logged during the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace tweentest {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::tween::Install();
    engine::Engine::Reset();
    engine::Debug::SetSink([this](engine::LogLevel level, std::string_view message) {
      if (level != engine::LogLevel::Info) warnings.emplace_back(message);
    });
  }
  void TearDown() override {
    engine::Debug::SetSink({});
    engine::Engine::Reset();
  }
  // Quarter-second frames keep every sampled time exact in binary floating point.
  static void Frames(int count, float dt = 0.25f) {
    for (int i = 0; i < count; ++i) engine::Engine::Frame(dt);
  }
  static engine::Transform* NewTransform(std::string name = "t", engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(std::move(name), parent)->transform();
  }

  std::vector<std::string> warnings;
};

}  // namespace tweentest
