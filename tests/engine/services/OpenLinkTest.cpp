/*
 * Checks which addresses are accepted, when they are handed to the system, and how many link and
 * haptic records are kept. A test launcher collects addresses instead of opening them. Links,
 * haptics and the log sink are static state, so the fixture sets them up and puts them back around
 * each test.
 */
#include "engine/platform/services/OpenLink.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/modules/Modules.h"
#include "engine/platform/services/Haptics.h"

using engine::OpenLink;

namespace {

class OpenLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenLink::Clear();
    // The launcher captures the fixture, so TearDown has to replace it before the fixture is
    // destroyed.
    OpenLink::SetLauncher([this](const std::string& a) {
      launched.push_back(a);
      return true;
    });
    // An empty sink keeps the messages of refused addresses out of the test output.
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
  }
  void TearDown() override {
    OpenLink::SetSystemOpen(false);
    OpenLink::SetLauncher({});
    OpenLink::Clear();
    engine::Debug::SetSink({});
  }
  std::vector<std::string> launched;
};

TEST_F(OpenLinkTest, HeadlessRunsOnlyRecordAndAWindowHandsTheAddressOver) {
  // System opening is still off: the call succeeds and is recorded, but the launcher is not run.
  EXPECT_TRUE(OpenLink::Open("https://store.example/store/apps/details?id=a.b"));
  EXPECT_TRUE(launched.empty());
  OpenLink::SetSystemOpen(true);
  EXPECT_TRUE(OpenLink::Open("http://store.example/x"));
  EXPECT_EQ(launched, (std::vector<std::string>{"http://store.example/x"}));
  EXPECT_EQ(OpenLink::opened().size(), 2u);
}

// Refused addresses are neither launched nor recorded. The list covers other schemes, a missing
// host, and whitespace or a line break inside the address; the scheme itself matches in either
// case.
TEST_F(OpenLinkTest, OnlyPlainWebAddressesReachTheSystem) {
  OpenLink::SetSystemOpen(true);
  for (const char* bad : {"--help", "file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b",
                          "https://a\nb", "", "mailto:x@y"}) {
    EXPECT_FALSE(OpenLink::Open(bad)) << bad;
  }
  EXPECT_TRUE(launched.empty());
  EXPECT_TRUE(OpenLink::opened().empty());
  EXPECT_TRUE(OpenLink::IsWebAddress("HTTPS://Store.Example/"));
}

TEST(Haptics, ImpactsAreRecorded) {
  // Records are shared by the whole process, so counting starts from a cleared list.
  engine::Haptics::Clear();
  engine::Haptics::Impact(engine::HapticImpact::Medium);
  engine::Haptics::Impact(engine::HapticImpact::Heavy);
  EXPECT_EQ(engine::Haptics::count(), 2u);
  EXPECT_EQ(engine::Haptics::recorded().back(), engine::HapticImpact::Heavy);
}

// A reset is a fresh run: what the last one opened and how often it vibrated is gone, and a long
// run keeps only its latest records instead of growing without end.
TEST_F(OpenLinkTest, ResetForgetsTheRunsRecordsAndALongRunKeepsItsLatest) {
  // Modules are installed before the reset, which is expected to clear both services' records.
  engine::InstallModules();
  OpenLink::Open("https://store.example/a");
  engine::Haptics::Impact(engine::HapticImpact::Heavy);
  engine::Engine::Reset();
  EXPECT_TRUE(OpenLink::opened().empty());
  EXPECT_EQ(engine::Haptics::count(), 0u);

  for (std::size_t i = 0; i < OpenLink::kKept + 10; ++i) OpenLink::Open("https://store.example/" + std::to_string(i));
  // The limit is an upper bound, so dropping several old records at once is allowed. The newest
  // must remain: indices start at 0, so the last of kKept + 10 is kKept + 9.
  EXPECT_LE(OpenLink::opened().size(), OpenLink::kKept);
  EXPECT_EQ(OpenLink::opened().back(), "https://store.example/" + std::to_string(OpenLink::kKept + 9));
  for (std::size_t i = 0; i < engine::Haptics::kKept + 1; ++i) engine::Haptics::Impact(engine::HapticImpact::Medium);
  EXPECT_LE(engine::Haptics::count(), engine::Haptics::kKept);
  engine::Engine::Shutdown();
}

}  // namespace
