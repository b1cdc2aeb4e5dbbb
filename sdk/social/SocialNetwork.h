// Stand-in for the social network SDK: initialisation that completes on a later frame, app
// activation, a login that asks the player for consent in an overlay, graph requests answered on a
// later frame with the configured player, and the current access token's user id. A login stays
// valid across runs (user id and expiry only are kept in the settings store; no token text).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"

namespace engine {
class Context;
}  // namespace engine

namespace sdk {

struct AccessToken {
  std::string UserId;
  std::int64_t ExpiresAt = 0;  // seconds since 1970
};

struct LoginResult {
  bool Cancelled = false;
  std::string Error;  // empty on success
  std::optional<AccessToken> Token;
};

struct GraphResult {
  std::string Error;      // empty on success
  std::string RawResult;  // the reply as JSON text
};

enum class HttpMethod { GET, POST, DELETE };

class SocialNetwork {
 public:
  static constexpr const char* SessionKey = "social_session";
  static constexpr std::int64_t SessionSeconds = 60LL * 24 * 3600;

  static SocialNetwork& Get();

  bool IsInitialized() const { return _initialized; }
  // Completes on a later frame; every completion asked for runs once, in request order.
  void Init(engine::Action onInitComplete = {}, std::function<void(bool isGameShown)> onHideGame = {});
  void ActivateApp();

  bool IsLoggedIn() const;
  std::optional<AccessToken> CurrentAccessToken() const;
  // Shows the consent overlay; the handler runs when the player accepts or refuses.
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const LoginResult&)> handler);
  void LogOut();
  // Answers on a later frame. "/me?fields=name" answers with the configured player.
  void API(const std::string& query, HttpMethod method, std::function<void(const GraphResult&)> handler);

  // The consent overlay's answer (its buttons, or a test).
  bool consentShowing() const { return static_cast<bool>(_pendingLogin); }
  void AnswerConsent(bool accept);
  int graphRequests() const { return _graphRequests; }
  int initRequests() const { return _initRequests; }

 private:
  friend class engine::Context;
  SocialNetwork();
  void LoadSession();
  void SaveSession();
  void CompleteInit();

  bool _initialized = false;
  bool _initPosted = false;
  bool _sessionLoaded = false;
  std::vector<engine::Action> _initCompletions;
  std::optional<AccessToken> _token;
  std::function<void(const LoginResult&)> _pendingLogin;
  std::function<void(bool)> _hideHandler;
  int _graphRequests = 0;
  int _initRequests = 0;
};

}  // namespace sdk
