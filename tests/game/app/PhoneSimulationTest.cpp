// The simulated phone of the command line: what --screen and --safe-area accept and refuse, the
// window that takes the phone's shape, and a safe area that keeps its share of a resized screen.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/app/PhoneSimulation.h"

namespace {

using engine::Rect;

class PhoneSimulationTest : public ::testing::Test {
 protected:
  // Screen size, safe area and platform flag are static engine state, so each test puts them back
  // for the next.
  void TearDown() override {
    engine::Screen::Reset();
    engine::Application::SetMobilePlatform(false);
  }
};

TEST_F(PhoneSimulationTest, RefusesMalformedValuesWithAMessage) {
  // An empty screen text stands for the 1080x1920 reference, which makes the height 1921 one unit
  // too tall. With 1080x2400 given, the width 1081 is one too wide. The nan row matters because
  // comparisons with nan are false, so a plain range check could let it through.
  struct Case {
    const char* screen;
    const char* safeArea;
  } cases[] = {{"1080", ""},
               {"1080x", ""},
               {"x2400", ""},
               {"0x2400", ""},
               {"1080.5x2400", ""},
               {"1080x2400x3", ""},
               {"", "0,96,1080"},
               {"", "0,96,1080,2208,1"},
               {"", "a,b,c,d"},
               {"", "0,0,0,100"},
               {"", "-1,0,100,100"},
               {"", "0,0,1080,1921"},
               {"1080x2400", "0,96,1081,2208"},
               {"", "nan,0,10,10"}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(PhoneSimulation::Parse(c.screen, c.safeArea, false, error)) << c.screen << " " << c.safeArea;
    EXPECT_FALSE(error.empty());
  }
}

TEST_F(PhoneSimulationTest, ANotchedPhoneRunsHeadlessAtItsOwnSize) {
  std::string error;
  auto phone = PhoneSimulation::Parse("1080x2400", "0,96,1080,2208", true, error);
  ASSERT_TRUE(phone) << error;
  // With true, Apply sets the screen size itself, as no window does it here. The platform flag
  // follows the third argument of Parse.
  phone->Apply(true);
  EXPECT_EQ(engine::Screen::width(), 1080);
  EXPECT_EQ(engine::Screen::height(), 2400);
  EXPECT_EQ(engine::Screen::safeArea(), Rect(0, 96, 1080, 2208));
  EXPECT_TRUE(engine::Application::isMobilePlatform());
}

TEST_F(PhoneSimulationTest, AWindowTakesThePhonesShapeAndItsSafeAreaFollowsResizes) {
  std::string error;
  auto phone = PhoneSimulation::Parse("1080x2400", "0,96,1080,2208", false, error);
  ASSERT_TRUE(phone);
  int width = 540, height = 960;
  phone->FitWindow(width, height);
  EXPECT_EQ(width, 1080);
  EXPECT_EQ(height, 2400);

  phone->Apply(false);
  // Apply(false) is followed by a resize to half the phone's size, so the safe area halves as
  // well: 96 becomes 48 and 2208 becomes 1104.
  engine::Screen::SetSize(540, 1200);
  EXPECT_EQ(engine::Screen::safeArea(), Rect(0, 48, 540, 1104));
  EXPECT_FALSE(engine::Application::isMobilePlatform());
}

TEST_F(PhoneSimulationTest, WithoutASizeTheReferenceScreenIsThePhone) {
  std::string error;
  auto phone = PhoneSimulation::Parse("", "0,0,1080,1800", false, error);
  ASSERT_TRUE(phone);
  int width = 540, height = 960;
  // With no size given the window keeps its 540x960, unlike the phone with a size of its own,
  // which replaces both values.
  phone->FitWindow(width, height);
  EXPECT_EQ(width, 540);
  EXPECT_EQ(height, 960);
  phone->Apply(true);
  EXPECT_EQ(engine::Screen::height(), 1920);
  EXPECT_EQ(engine::Screen::safeArea(), Rect(0, 0, 1080, 1800));
}

}  // namespace
