// The social-network login: initialises the social SDK when created and reports the app's
// activation; refreshes the player's profile when an earlier login is still valid; offers a login
// with callbacks, the player's user id and the address of a user's profile picture.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "game/ui/BaseController.h"
#include "sdk/social/SocialNetwork.h"

class FacebookHelper : public BaseController {
 public:
  static inline const std::vector<std::string> readPermissions{};

  void Awake() override;

  bool IsLoggedIn();
  // The current access token's user id; empty when no player is logged in.
  static std::string getMyID();
  static std::string GetAvatarUrl(const std::string& userId);
  static std::string getMyAvatar();

  void LoginWithCallBack(engine::Action action);
  void FetchFacebookFriendInfo(engine::Action action);

 private:
  void initSuccess();
  void FetchMyInfo(engine::Action action);
  void LoginWithCallBack(std::function<void(const sdk::LoginResult&)> handler);
  // The login overlay's "game hidden" handler: the game keeps running and drawing under the
  // overlay, so hiding or showing it changes nothing.
  static void OnHideUnity(bool /*isGameShown*/) {}
};
