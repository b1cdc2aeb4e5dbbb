/*
 * Plays the social SDK's life cycle: initialisation, a stored session, a login awaiting consent,
 * and graph requests. Init and API answer through the main-thread queue, as does a login that
 * needs no consent; otherwise the login handler is parked in _pendingLogin until AnswerConsent
 * runs it. The token is loaded by the first completed initialisation, and before that no one
 * counts as logged in.
 */
#include "sdk/social/SocialNetwork.h"

#include <nlohmann/json.hpp>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/platform/store/SettingsStore.h"
#include "sdk/config/MainThread.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/config/WallClock.h"
#include "sdk/social/ConsentOverlay.h"
#include "sdk/social/SocialAppEvents.h"

namespace sdk {

SocialNetwork::SocialNetwork() = default;

SocialNetwork& SocialNetwork::Get() { return engine::Context::Get<SocialNetwork>(); }

void SocialNetwork::Init(engine::Action onInitComplete, std::function<void(bool)> onHideGame) {
  _initRequests++;
  if (onHideGame) _hideHandler = std::move(onHideGame);
  _initCompletions.push_back(std::move(onInitComplete));
  // Calls made before the posted step runs share it: three Init calls in one frame give one
  // CompleteInit and three callbacks.
  if (_initPosted) return;
  _initPosted = true;
  MainThread::Post([this] { CompleteInit(); });
}

void SocialNetwork::CompleteInit() {
  _initPosted = false;
  _initialized = true;
  LoadSession();
  // The list is moved out before the loop, so a callback that calls Init again fills a fresh list
  // and posts a new step instead of growing the one being walked.
  auto completions = std::move(_initCompletions);
  _initCompletions.clear();
  for (auto& done : completions)
    if (done) done();
}

void SocialNetwork::ActivateApp() {
  if (!_initialized) {
    engine::Debug::LogWarning("social: app activation refused, the SDK is not initialised");
    return;
  }
  SocialAppEvents::Get().Record({SocialAppEvents::EventActivateApp, std::nullopt, std::nullopt});
}

void SocialNetwork::LoadSession() {
  // A repeated Init must not reread the store over the token held in memory.
  if (_sessionLoaded) return;
  _sessionLoaded = true;
  auto text = engine::SettingsStore::Instance().GetString(SessionKey);
  if (!text) return;
  auto doc = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("userId") || !doc["userId"].is_string() ||
      !doc.contains("expiresAt") || !doc["expiresAt"].is_number_integer()) {
    engine::Debug::LogWarning("social: the stored login is unreadable; the player is logged out");
    return;
  }
  // Expiry is not judged here; CurrentAccessToken does that at each call.
  _token = AccessToken{doc["userId"].get<std::string>(), doc["expiresAt"].get<std::int64_t>()};
}

void SocialNetwork::SaveSession() {
  auto& store = engine::SettingsStore::Instance();
  if (!_token) {
    store.DeleteKey(SessionKey);
    return;
  }
  nlohmann::ordered_json doc = {{"expiresAt", _token->ExpiresAt}, {"userId", _token->UserId}};
  if (!store.SetString(SessionKey, doc.dump())) engine::Debug::LogWarning("social: could not store the login");
}

bool SocialNetwork::IsLoggedIn() const { return CurrentAccessToken().has_value(); }

std::optional<AccessToken> SocialNetwork::CurrentAccessToken() const {
  // A token whose ExpiresAt equals the current second has already expired.
  if (!_initialized || !_token || _token->ExpiresAt <= WallClock::NowSeconds()) return std::nullopt;
  return _token;
}

void SocialNetwork::LogInWithReadPermissions(const std::vector<std::string>&,
                                             std::function<void(const LoginResult&)> handler) {
  // Posting keeps the handler from running inside the caller's own login call.
  auto answerLater = [handler](LoginResult result) {
    MainThread::Post([handler, result] {
      if (handler) handler(result);
    });
  };
  if (!_initialized) return answerLater({false, "the SDK is not initialised", std::nullopt});
  if (_pendingLogin) return answerLater({false, "a login is already in progress", std::nullopt});
  if (auto token = CurrentAccessToken()) return answerLater({false, {}, token});
  // A non-empty _pendingLogin is what marks a login as in progress and shows the overlay, so a
  // missing handler is replaced by one that does nothing.
  _pendingLogin = handler ? std::move(handler) : [](const LoginResult&) {};
  if (_hideHandler) _hideHandler(false);
}

void SocialNetwork::AnswerConsent(bool accept) {
  if (!_pendingLogin) return;
  auto handler = std::move(_pendingLogin);
  // Cleared before the callbacks run, so the handler may start another login.
  _pendingLogin = {};
  LoginResult result;
  if (accept) {
    const SocialPlayer& player = ServicesConfig::Current().social.player;
    // SessionSeconds is 60 * 24 * 3600 = 5184000, so the login lasts 60 days from now.
    _token = AccessToken{player.id, WallClock::NowSeconds() + SessionSeconds};
    SaveSession();
    result.Token = _token;
  } else {
    result.Cancelled = true;
  }
  if (_hideHandler) _hideHandler(true);
  handler(result);
}

void SocialNetwork::LogOut() {
  _token.reset();
  // With the token gone, saving deletes the stored key, so the next run starts logged out.
  SaveSession();
}

void SocialNetwork::API(const std::string& query, HttpMethod method, std::function<void(const GraphResult&)> handler) {
  _graphRequests++;
  GraphResult result;
  if (!_initialized) {
    result.Error = "the SDK is not initialised";
  } else if (!IsLoggedIn()) {
    result.Error = "no valid access token";
  } else if (method == HttpMethod::GET && query.rfind("/me", 0) == 0) {
    const SocialPlayer& player = ServicesConfig::Current().social.player;
    result.RawResult = nlohmann::ordered_json{{"id", _token->UserId}, {"name", player.name}}.dump();
  } else {
    result.Error = "unsupported graph request";
  }
  // The result is fixed before posting, so logging out in between does not change the reply.
  MainThread::Post([handler, result] {
    if (handler) handler(result);
  });
}

}  // namespace sdk
