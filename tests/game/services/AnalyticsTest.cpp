/*
 * Follows each logged event to its two destinations, the analytics back end and the social
 * app-event log, and compares what arrives in each. The back end receives an event first; the
 * social half follows, and waits if the social SDK is not yet initialised. Taking a log also
 * empties it, so each check sees what was logged since the one before. Social events are compared
 * as text, which covers their name, value, parameters and order together.
 */
#include "game/services/AnalyticsController.h"
#include "sdk/social/SocialNetwork.h"
#include "tests/game/services/ServiceTreeFixture.h"

using servicestest::ServiceTreeTest;

namespace {

// One app event as text: "name value {k: v, …}", value and map "-" when absent.
std::string Describe(const sdk::AppEvent& e) {
  // The value is multiplied by ten and cut to a whole number, which keeps one decimal without a
  // long fraction: 2.5 reads as 25 and 0 as 0.
  std::string out = e.name + " " + (e.valueToSum ? std::to_string(static_cast<int>(*e.valueToSum * 10)) : "-");
  if (!e.params) return out + " -";
  out += " {";
  // A parameter holds either a text or a float; floats print with six decimals, so the whole
  // number 1 reads as 1.000000.
  for (auto& [k, v] : *e.params)
    out += k + ":" +
           (std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::to_string(std::get<float>(v))) +
           ",";
  return out + "}";
}

std::vector<std::string> TakeSocial() {
  std::vector<std::string> out;
  for (auto& e : sdk::SocialAppEvents::Get().TakeLogged()) out.push_back(Describe(e));
  return out;
}

class AnalyticsTest : public ServiceTreeTest {
 protected:
  // The two frames let the social SDK initialise and the start-up events go out. Both logs are
  // cleared after that, so a test finds its own events and not those of the launch.
  void SetUp() override {
    ServiceTreeTest::SetUp();
    Frame();
    Frame();
    sdk::AnalyticsBackend::Get().Clear();
    sdk::SocialAppEvents::Get().Clear();
  }
  static AnalyticsController* Analytics() { return GameController::AnalyticsController; }
  static std::vector<sdk::AnalyticsEvent> TakeBackend() { return sdk::AnalyticsBackend::Get().TakeLogged(); }
};

using Lines = std::vector<std::string>;

TEST_F(AnalyticsTest, StartUpReportsTheLaunchAndTheLoginOncePerRun) {
  // SetUp has already cleared the first launch's events, so a second run is started to see them.
  Restart(servicestest::TestConfig());
  Frame();
  Frame();
  auto backend = TakeBackend();
  ASSERT_EQ(backend.size(), 1u);
  EXPECT_EQ(backend[0].name, sdk::AnalyticsBackend::EventLogin);
  EXPECT_EQ(TakeSocial(), (Lines{"activate_app - -", "activate_app - -"})) << "the social login and analytics";
}

TEST_F(AnalyticsTest, APlainEventReachesBothBackEnds) {
  Analytics()->LogEvent("undo");
  auto backend = TakeBackend();
  ASSERT_EQ(backend.size(), 1u);
  EXPECT_EQ(backend[0].name, "undo");
  EXPECT_TRUE(backend[0].params.empty());
  EXPECT_EQ(TakeSocial(), (Lines{"undo 0 -"}));
}

TEST_F(AnalyticsTest, ATextParameterFansOutAsTwoAppEventsInOrder) {
  Analytics()->LogEvent("E", "P", std::string("V"));
  auto backend = TakeBackend();
  ASSERT_EQ(backend.size(), 1u);
  EXPECT_EQ(backend[0].name, "E");
  ASSERT_EQ(backend[0].params.size(), 1u);
  EXPECT_EQ(backend[0].params[0].name, "P");
  EXPECT_EQ(std::get<std::string>(backend[0].params[0].value), "V");
  // The social log takes a text value as part of the event name: "V" goes into "E_V", whose one
  // parameter carries its own name as its value. The plain event follows it.
  EXPECT_EQ(TakeSocial(), (Lines{"E_V 0 {P:P,}", "E 0 -"}));
}

TEST_F(AnalyticsTest, NumericParametersAndSubNames) {
  Analytics()->LogEvent("lvl", "score", 2.5f);
  Analytics()->LogEvent("shop", "buy", {EventParam("a", 1), EventParam("b", 2)});
  Analytics()->LogEvent("shop", "twice", {EventParam("a", 1), EventParam("a", 2)});
  auto backend = TakeBackend();
  ASSERT_EQ(backend.size(), 3u);
  EXPECT_EQ(std::get<double>(backend[0].params[0].value), 2.5);
  EXPECT_EQ(backend[1].name, "shop_buy");
  EXPECT_EQ(backend[1].params[1].name, "b");
  EXPECT_EQ(backend[2].name, "shop_twice");
  // A single float becomes the value to sum, 2.5 shown as 25, while a list of parameters leaves
  // that value absent. The sub-name is joined to the name with an underscore.
  EXPECT_EQ(TakeSocial(), (Lines{"lvl 25 {score:score,}", "shop_buy - {a:1.000000,b:2.000000,}"}))
      << "repeated parameter names never reach the app-event log";
}

TEST_F(AnalyticsTest, ABackEndErrorSkipsTheSocialHalf) {
  // The spaces make the back end refuse the name. As it is called before the social half, its
  // error ends the whole call and neither log gets an entry.
  Analytics()->LogEvent("not a valid name");
  EXPECT_TRUE(TakeBackend().empty());
  EXPECT_TRUE(TakeSocial().empty());
}

TEST_F(AnalyticsTest, AnEventBeforeTheSocialSdkIsReadyWaitsForItsInitialisation) {
  Restart(servicestest::TestConfig());  // the social SDK's initialisation is pending until the next frame
  ASSERT_FALSE(sdk::SocialNetwork::Get().IsInitialized());
  Analytics()->LogEvent("undo");
  EXPECT_TRUE(TakeSocial().empty());
  // Looks at the last entry because the restart may have logged events of its own before it.
  EXPECT_EQ(TakeBackend().back().name, "undo") << "the analytics back end has it at once";
  Frame();
  Lines social = TakeSocial();
  // Counts the one event instead of comparing the whole list, since the launch events of the
  // restarted run arrive in the same log. The count also shows that the waiting event is sent once
  // and not repeated.
  EXPECT_EQ(std::count(social.begin(), social.end(), "undo 0 -"), 1);
}

// The calls stand alone with no ad loaded or shown, so the names depend on the request and not on
// the ad's outcome.
TEST_F(AnalyticsTest, AdShowsAreLoggedWhenRequested) {
  Analytics()->LogInterEvent();
  Analytics()->LogRewardEvent();
  auto backend = TakeBackend();
  ASSERT_EQ(backend.size(), 2u);
  EXPECT_EQ(backend[0].name, "watch_ads_interstitial");
  EXPECT_EQ(backend[1].name, "watch_ads_reward");
}

}  // namespace
