// The account settings of the outside services, read once at start-up from one JSON file
// (assets/services.json or --config FILE). Anything missing or malformed falls back to its
// default with one log line naming the field; the SDK key is a SecretString and is never logged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/SecretString.h"

namespace sdk {

struct AdSettings {
  SecretString sdkKey;                                           // 86 letters and digits
  std::string interstitialUnitId, rewardedUnitId, bannerUnitId;  // 16 lowercase hex digits each
  float loadDelaySeconds = 1;                                    // how long a load takes
  float fillRate = 1;                                            // share of loads that fill, 0..1
  float interstitialCloseAfterSeconds = 3;
  float rewardedSeconds = 5;
};

struct SocialPlayer {
  std::string id = "1000000000000001";
  std::string name = "Player";
};

struct SocialSettings {
  std::string appId;
  std::string graphBaseAddress = "https://graph.social.example/";
  SocialPlayer player;
};

struct StoreSettings {
  std::string scheme = "https";
  std::string host = "store.example";
  std::string packageId = "com.tindalo.game";
};

// Where the browser build is published: a shared board's link is this address with #b=CODE.
struct SiteSettings {
  std::string playAddress = "https://tindalo.example/play/";
};

struct RemoteConfigSettings {
  std::string source;  // a file path or an http(s):// address; empty: no remote values
  float timeoutSeconds = 10;
};

struct ReviewSettings {
  int requestErrorCode = 0;  // 0: the review request succeeds
};

struct ServicesConfig {
  AdSettings ads;
  SocialSettings social;
  StoreSettings store;
  RemoteConfigSettings remoteConfig;
  ReviewSettings review;
  SiteSettings site;
  // Where the service logs and schedules live; empty keeps them in memory only.
  std::string dataDirectory;

  // Reads a config text. `baseDirectory` resolves a relative remote-config file path. Each
  // problem is one log line and one entry of `problems` (if given).
  static ServicesConfig Parse(std::string_view text, const std::string& baseDirectory = {},
                              std::vector<std::string>* problems = nullptr);
  // The largest services config read; a larger file, or one that is not a regular file (a FIFO,
  // /dev/zero), is unreadable.
  static constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 20;
  // Reads the file at `path`; a missing or unreadable file gives the defaults and one log line.
  static ServicesConfig LoadFile(const std::string& path, std::vector<std::string>* problems = nullptr);

  // The config every service reads; defaults until one is installed.
  static const ServicesConfig& Current();
  static void Install(ServicesConfig config);

  static bool IsAdUnitId(std::string_view id);
  static bool IsSdkKey(std::string_view key);
};

}  // namespace sdk
