/*
 * Takes the login and profile helper through a simulated social network, where the test answers
 * the consent dialog itself and counts the profile requests. A fetch without a login opens the
 * dialog first and asks for the profile once it is answered; with a login it asks at once. The
 * answer arrives some frames later, so a wait follows before the caller's action is checked.
 */
#include "game/services/FacebookHelper.h"
#include "tests/game/services/ServiceTreeFixture.h"

using servicestest::ServiceTreeTest;

namespace {

class FacebookHelperTest : public ServiceTreeTest {
 protected:
  static FacebookHelper* Helper() { return GameController::FacebookHelper; }
  static sdk::SocialNetwork& Social() { return sdk::SocialNetwork::Get(); }
};

TEST_F(FacebookHelperTest, LoggedOutFetchShowsTheLoginFirstAndAsksForTheProfileWhateverItsOutcome) {
  Frame();
  ASSERT_FALSE(Helper()->IsLoggedIn());
  EXPECT_EQ(Social().graphRequests(), 0) << "nobody is logged in at creation";
  int done = 0;
  Helper()->FetchFacebookFriendInfo([&] { done++; });
  ASSERT_TRUE(Social().consentShowing());
  EXPECT_EQ(Social().graphRequests(), 0);
  Social().AnswerConsent(false);
  EXPECT_EQ(Social().graphRequests(), 1) << "the profile is asked for after a refused login too";
  RunSeconds(0.5f);
  EXPECT_EQ(done, 0) << "without a token the request fails and the action does not run";

  Helper()->FetchFacebookFriendInfo([&] { done++; });
  Social().AnswerConsent(true);
  // The profile answer is not immediate; both the action and the player's id depend on it.
  RunSeconds(0.5f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(FacebookHelper::getMyID(), "4242");
  Helper()->FetchFacebookFriendInfo([&] { done++; });
  EXPECT_FALSE(Social().consentShowing()) << "logged in: straight to the profile";
  RunSeconds(0.5f);
  EXPECT_EQ(done, 2);
}

TEST_F(FacebookHelperTest, AStillValidLoginRefreshesTheProfileOnceAtCreation) {
  Frame();
  // An empty action is passed on purpose: the login must also work when nobody waits for it.
  Helper()->LoginWithCallBack(engine::Action{});
  Social().AnswerConsent(true);
  // The login outlives the restart, so the newly created helper finds it and asks for the profile
  // without being told to.
  Restart(servicestest::TestConfig());
  RunSeconds(0.5f);
  EXPECT_EQ(Social().graphRequests(), 1);
}

TEST_F(FacebookHelperTest, AvatarAddressAndUserIdWhenLoggedOut) {
  // Building the address needs neither a login nor a frame, only the id.
  EXPECT_EQ(FacebookHelper::GetAvatarUrl("12345"), "https://graph.test/12345/picture?type=normal");
  Frame();
  EXPECT_EQ(FacebookHelper::getMyID(), "") << "no player, no id (and no crash)";
  EXPECT_TRUE(FacebookHelper::readPermissions.empty());
}

}  // namespace
