/*
 * Checks the social login from start to restart: initialisation and graph replies arrive on a
 * later frame, while an answer to the consent screen reaches the login callback at once. An
 * accepted login is saved in the settings store, which survives Engine::Reset, so the next service
 * finds it again. Expired or unreadable sessions count as logged out.
 */
#include "sdk/social/SocialNetwork.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/modules/Modules.h"
#include "engine/platform/store/SettingsStore.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/config/WallClock.h"
#include "sdk/modules/Services.h"
#include "sdk/social/SocialAppEvents.h"

using sdk::SocialNetwork;

namespace {

class SocialNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InstallModules();
    sdk::InstallServices();
    engine::SettingsStore::Install(std::make_unique<engine::MemorySettingsStore>());
    sdk::ServicesConfig config;
    // This identity comes back later as the token's user id and as the name in the profile reply.
    config.social.player = {"777", "Ann"};
    sdk::ServicesConfig::Install(config);
    engine::Engine::Reset();
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
  }
  void TearDown() override {
    engine::Debug::SetSink({});
    engine::Engine::Reset();
  }
  static void Frame() { engine::Engine::Frame(1.0f / 60); }
  static void InitNow() {
    SocialNetwork::Get().Init();
    Frame();
  }
};

TEST_F(SocialNetworkTest, InitialisationCompletesOnALaterFrameForEveryRequest) {
  auto& social = SocialNetwork::Get();
  std::vector<int> done;
  social.Init([&] { done.push_back(1); });
  // A second request before the first completes is not dropped: both callbacks run on the same
  // frame, in the order of the calls.
  social.Init([&] { done.push_back(2); });
  EXPECT_FALSE(social.IsInitialized());
  EXPECT_FALSE(sdk::SocialAppEvents::Get().LogAppEvent("early")) << "the log needs an initialised SDK";
  Frame();
  EXPECT_TRUE(social.IsInitialized());
  EXPECT_EQ(done, (std::vector<int>{1, 2}));
}

TEST_F(SocialNetworkTest, AcceptedLoginOutlivesTheProcessAndAnswersTheProfile) {
  InitNow();
  auto& social = SocialNetwork::Get();
  std::optional<sdk::LoginResult> result;
  social.LogInWithReadPermissions({}, [&](const sdk::LoginResult& r) { result = r; });
  EXPECT_TRUE(social.consentShowing());
  social.AnswerConsent(true);
  ASSERT_TRUE(result && result->Token);
  EXPECT_EQ(result->Token->UserId, "777");

  engine::Engine::Reset();  // the next run has a service of its own
  // The new run has to be initialised again, but needs no new consent because the saved session is
  // read back.
  InitNow();
  auto& next = SocialNetwork::Get();
  ASSERT_TRUE(next.IsLoggedIn()) << "the login is still valid in the next run";
  std::string reply;
  next.API("/me?fields=name", sdk::HttpMethod::GET, [&](const sdk::GraphResult& r) { reply = r.RawResult; });
  EXPECT_TRUE(reply.empty()) << "graph replies come on a later frame";
  Frame();
  EXPECT_NE(reply.find("\"Ann\""), std::string::npos) << reply;
  // The saved session must not contain the word token, so the access token is not written to the
  // store under that name.
  EXPECT_EQ(engine::SettingsStore::Instance().GetString(SocialNetwork::SessionKey)->find("token"), std::string::npos);
}

TEST_F(SocialNetworkTest, RefusedLoginIsCancelledAndProfileRequestsThenFail) {
  InitNow();
  auto& social = SocialNetwork::Get();
  std::optional<sdk::LoginResult> result;
  social.LogInWithReadPermissions({}, [&](const sdk::LoginResult& r) { result = r; });
  social.AnswerConsent(false);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->Cancelled);
  std::string error;
  // Without a login the request is still answered on the next frame, with an error text instead of
  // a profile.
  social.API("/me?fields=name", sdk::HttpMethod::GET, [&](const sdk::GraphResult& r) { error = r.Error; });
  Frame();
  EXPECT_FALSE(error.empty());
}

TEST_F(SocialNetworkTest, AnExpiredLoginCountsAsLoggedOut) {
  // An expiry of 1000 is long past by the current clock, and it is stored before the service is
  // initialised so that it gets read.
  engine::SettingsStore::Instance().SetString(SocialNetwork::SessionKey, R"({"userId": "777", "expiresAt": 1000})");
  InitNow();
  EXPECT_FALSE(SocialNetwork::Get().IsLoggedIn());
  engine::SettingsStore::Instance().SetString(SocialNetwork::SessionKey, "garbage");
  // The service has to be renewed to read the store again; otherwise the garbage would never be
  // looked at.
  engine::Engine::Reset();
  InitNow();
  EXPECT_FALSE(SocialNetwork::Get().IsLoggedIn());
}

}  // namespace
