/*
 * Checks how the services' JSON settings are read: good values are taken over, and bad or missing
 * ones are reported and replaced by defaults instead of stopping the load. A problem is added to
 * the caller's list and also logged as one line, and the fixture captures both. The SDK key gets
 * its own test, because a report about it must not print it.
 */
#include "sdk/config/ServicesConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

using sdk::ServicesConfig;

namespace {

// Passes as a well-formed key at 86 characters, whereas the text "short" is refused further down.
const std::string kKey(86, 'K');

// Builds a config with all sections filled in. The key is spliced between two raw strings, so it
// must not contain characters that JSON would need escaped.
std::string FullConfig(const std::string& key = kKey) {
  return R"({"ads": {"sdkKey": ")" + key + R"(", "interstitialUnitId": "0123456789abcdef",
     "rewardedUnitId": "fedcba9876543210", "bannerUnitId": "00112233aabbccdd",
     "loadDelaySeconds": 0.5, "fillRate": 0.25},
   "social": {"appId": "1", "graphBaseAddress": "https://graph.test/", "player": {"id": "42", "name": "Ann"}},
   "store": {"scheme": "https", "host": "store.test", "packageId": "com.test.game"},
   "remoteConfig": {"source": "remote.json"}, "review": {"requestErrorCode": 3}})";
}

class ServicesConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetSink([this](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
  }
  void TearDown() override { engine::Debug::SetSink({}); }
  std::vector<std::string> logs;
  std::vector<std::string> problems;
};

TEST_F(ServicesConfigTest, AFullConfigIsReadWithoutComplaint) {
  ServicesConfig c = ServicesConfig::Parse(FullConfig(), "/etc/tindalo", &problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(c.ads.sdkKey.Reveal(), kKey);
  EXPECT_EQ(c.ads.rewardedUnitId, "fedcba9876543210");
  EXPECT_FLOAT_EQ(c.ads.loadDelaySeconds, 0.5f);
  EXPECT_FLOAT_EQ(c.ads.fillRate, 0.25f);
  EXPECT_EQ(c.social.player.name, "Ann");
  EXPECT_EQ(c.store.packageId, "com.test.game");
  // The config names just remote.json; the directory passed to Parse is put in front of it.
  EXPECT_EQ(c.remoteConfig.source, "/etc/tindalo/remote.json") << "relative to the config file";
  EXPECT_EQ(c.review.requestErrorCode, 3);
}

TEST_F(ServicesConfigTest, BadConfigsFallBackWithOneLineNamingTheField) {
  struct Case {
    std::string text;
    std::string named;
  };
  std::string noBanner = FullConfig();
  // Replaces the 14 characters of the quoted name, quotes included, so the field counts as missing
  // while the JSON stays valid.
  noBanner.replace(noBanner.find("\"bannerUnitId\""), 14, "\"bannerUnitIdX\"");
  std::string shortUnit = FullConfig();
  shortUnit.replace(shortUnit.find("0123456789abcdef"), 16, "0123456789ABCDEF");
  std::string badHost = FullConfig();
  badHost.replace(badHost.find("store.test"), 10, "a b;rm -rf");
  const Case cases[] = {
      {"not json", "not a JSON object"},     {"[1, 2]", "not a JSON object"}, {noBanner, "ads.bannerUnitId"},
      {shortUnit, "ads.interstitialUnitId"}, {badHost, "store.host"},         {FullConfig("short"), "ads.sdkKey"},
  };
  for (const Case& c : cases) {
    problems.clear();
    logs.clear();
    ServicesConfig config = ServicesConfig::Parse(c.text, "", &problems);
    ASSERT_FALSE(problems.empty()) << c.named;
    bool named = false;
    // A text can yield several problems, so the expected name may be in any of them.
    for (auto& p : problems) named = named || p.find(c.named) != std::string::npos;
    EXPECT_TRUE(named) << c.named << " in " << problems.front();
    EXPECT_EQ(logs.size(), problems.size()) << "one log line per problem";
    // Even when the host itself is refused, the result holds a usable default instead of an empty
    // one.
    EXPECT_FALSE(config.store.host.empty());
  }
}

TEST_F(ServicesConfigTest, MissingFileGivesDefaults) {
  ServicesConfig c = ServicesConfig::LoadFile("/nonexistent/services.json", &problems);
  EXPECT_EQ(problems.size(), 1u);
  EXPECT_EQ(c.ads.loadDelaySeconds, 1.0f) << "loads take a second by default";
  EXPECT_EQ(c.ads.fillRate, 1.0f) << "every load fills by default";
  EXPECT_TRUE(c.ads.sdkKey.empty()) << "no key is built in";
}

TEST_F(ServicesConfigTest, TheSdkKeyNeverReachesTheLog) {
  // It has the right length, 85 + 1 = 86, so only the last character makes it malformed.
  std::string key = std::string(85, 'Z') + "!";  // malformed, so it is reported
  ServicesConfig::Parse(FullConfig(key), "", &problems);
  ServicesConfig::Parse(FullConfig(std::string(86, 'Z')), "", &problems);
  ASSERT_FALSE(logs.empty());
  // Searching for eight letters instead of the whole key also catches a line that shows a part of
  // it. The check above makes sure there are lines to search.
  for (auto& line : logs) EXPECT_EQ(line.find("ZZZZZZZZ"), std::string::npos) << line;
}

TEST(ServicesConfigIds, AdUnitIdsAreSixteenLowercaseHexDigits) {
  // The refused ids have 15 digits, a letter beyond f, and uppercase digits.
  EXPECT_TRUE(ServicesConfig::IsAdUnitId("0123456789abcdef"));
  EXPECT_FALSE(ServicesConfig::IsAdUnitId("0123456789abcde"));
  EXPECT_FALSE(ServicesConfig::IsAdUnitId("0123456789abcdeg"));
  EXPECT_FALSE(ServicesConfig::IsAdUnitId("0123456789ABCDEF"));
}

}  // namespace
