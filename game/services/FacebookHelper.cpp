/*
 * Runs the social login and profile requests on top of the shared social SDK. Each entry point
 * first makes sure the SDK is initialised, continuing from the initialisation callback when it is
 * not. Login leads to a profile request, and the caller's action runs only if that request returns
 * without an error.
 */
#include "game/services/FacebookHelper.h"

#include "engine/core/Object.h"
#include "sdk/config/ServicesConfig.h"

namespace {
sdk::SocialNetwork& Social() { return sdk::SocialNetwork::Get(); }
}  // namespace

void FacebookHelper::Awake() {
  if (Social().IsInitialized()) {
    Social().ActivateApp();
    initSuccess();
    return;
  }
  engine::Ref<FacebookHelper> self(this);
  Social().Init([self] {
    // The activation is reported even if this helper has been destroyed meanwhile; only the
    // profile request needs the object.
    Social().ActivateApp();
    if (FacebookHelper* h = self.get()) h->initSuccess();
  });
}

void FacebookHelper::initSuccess() {
  if (IsLoggedIn()) FetchMyInfo({});
}

bool FacebookHelper::IsLoggedIn() { return Social().IsLoggedIn(); }

void FacebookHelper::FetchMyInfo(engine::Action action) {
  Social().API("/me?fields=name", sdk::HttpMethod::GET, [action](const sdk::GraphResult& result) {
    // On an error the action is dropped without notice, so a caller must not wait for it as a sign
    // of completion.
    if (result.Error.empty() && action) action();
  });
}

std::string FacebookHelper::getMyID() {
  auto token = Social().CurrentAccessToken();
  return token ? token->UserId : std::string();
}

std::string FacebookHelper::GetAvatarUrl(const std::string& userId) {
  // No separator is added before the user id, so the configured base address must end with a
  // slash.
  return sdk::ServicesConfig::Current().social.graphBaseAddress + userId + "/picture?type=normal";
}

std::string FacebookHelper::getMyAvatar() { return GetAvatarUrl(getMyID()); }

void FacebookHelper::LoginWithCallBack(std::function<void(const sdk::LoginResult&)> handler) {
  if (Social().IsInitialized()) {
    Social().LogInWithReadPermissions({}, std::move(handler));
    return;
  }
  Social().Init([handler = std::move(handler)] { Social().LogInWithReadPermissions({}, handler); },
                &FacebookHelper::OnHideUnity);
}

void FacebookHelper::LoginWithCallBack(engine::Action action) {
  engine::Ref<FacebookHelper> self(this);
  // The login result is not examined: the profile request decides whether the action runs. The
  // spelled-out function type selects the overload that takes a login result.
  std::function<void(const sdk::LoginResult&)> handler = [self, action](const sdk::LoginResult&) {
    if (FacebookHelper* h = self.get()) h->FetchMyInfo(action);
  };
  LoginWithCallBack(std::move(handler));
}

void FacebookHelper::FetchFacebookFriendInfo(engine::Action action) {
  if (IsLoggedIn()) {
    FetchMyInfo(action);
    return;
  }
  engine::Ref<FacebookHelper> self(this);
  std::function<void(const sdk::LoginResult&)> handler = [self, action](const sdk::LoginResult&) {
    if (FacebookHelper* h = self.get()) h->FetchMyInfo(action);
  };
  LoginWithCallBack(std::move(handler));
}
