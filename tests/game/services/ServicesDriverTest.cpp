// The services through the real program and its driver: commands, state fields, service logs.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// Runs the built program as a child process and reads its standard output and the files it leaves
// in a data directory. Runs within one test share that directory, so a later one sees what an
// earlier one stored.
class ServicesDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's files.
    dir = std::filesystem::path(::testing::TempDir()) / ("services_driver_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string Run(const std::string& args) {
    // Standard error is dropped so that what comes back holds only the driver's replies. The exit
    // status is not passed on, so a run that fails early shows up as missing output.
    std::string command = std::string(TINDALO_BIN) + " --data-dir " + dir.string() + " " + args + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    ::pclose(pipe);
    return out;
  }

  // The driver answers each command with one line of JSON, so replies[i] belongs to the script's
  // line i, counted from 0. A line that is not JSON makes the parse throw, which fails the test.
  std::vector<json> Drive(const std::string& script) {
    // The stream is a temporary, closed at the end of this statement, so the script is fully on
    // disk before the program starts.
    std::ofstream(dir / "script.txt") << script;
    std::vector<json> replies;
    std::istringstream lines(Run("--headless --script " + (dir / "script.txt").string()));
    for (std::string line; std::getline(lines, line);) replies.push_back(json::parse(line));
    return replies;
  }

  // A file that does not exist gives an empty list and no error, so callers check the size before
  // indexing.
  std::vector<json> ReadLines(const std::string& file) {
    std::vector<json> out;
    std::ifstream in(dir / file);
    for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
    return out;
  }

  std::filesystem::path dir;
};

TEST_F(ServicesDriverTest, CommandsStateFieldsAndServiceLogs) {
  auto r = Drive(
      "step 2\n"
      "events\n"
      "wait 1.1\n"
      "state\n"
      "ads finish\n"
      "ads fill maybe\n"
      "ads fill off\n"
      "remote ads_resume off\n"
      "pause\n"
      "state\n"
      "resume\n"
      "events\n"
      "quit\n");
  // Thirteen commands give thirteen replies, and the indexes below follow from that: 1 and 11 are
  // the two `events`, 3 and 9 the two `state`. Adding a command to the script shifts each index
  // after it.
  ASSERT_EQ(r.size(), 13u);
  EXPECT_EQ(r[1]["analytics"], json::parse(R"([{"name": "login", "params": {}}])"));
  EXPECT_EQ(r[1]["social"].size(), 2u);
  EXPECT_EQ(r[1]["social"][0]["name"], "activate_app");

  const json& state = r[3]["state"];
  // Ad loads fill after a second by default, so the wait of 1.1 seconds is what makes both kinds
  // ready.
  EXPECT_EQ(state["ads"]["interReady"], true);
  EXPECT_EQ(state["ads"]["rewardReady"], true);
  EXPECT_EQ(state["ads"]["showing"], "none");
  EXPECT_EQ(state["ads"]["IsShowInter"], false);
  EXPECT_EQ(state["app"]["WarningAds"], false);
  EXPECT_EQ(state["links"], json::array());
  EXPECT_EQ(state["review"], json::parse(R"({"requested": 0, "launched": 0})"));
  EXPECT_EQ(state["notifications"], json::array());

  EXPECT_EQ(r[4]["ok"], false) << "no ad is on screen";
  // "maybe" is not a fill setting: the command is refused with a reply, and the script carries on.
  EXPECT_EQ(r[5]["ok"], false);
  EXPECT_EQ(r[6]["ok"], true);
  EXPECT_EQ(r[7]["ok"], true);

  const json& paused = r[9]["state"]["notifications"];
  ASSERT_EQ(paused.size(), 3u);
  // Reminders are listed by fire time, so the seven-day one is last.
  EXPECT_EQ(paused[2]["title"], "We miss you");
  EXPECT_TRUE(paused[0]["fireAt"].get<std::string>().ends_with("Z"));
  EXPECT_EQ(r[11]["analytics"], json::parse(R"([{"name": "start_game_1", "params": {}}])"))
      << "events answers what is new since the last call: the board of the first level opened";

  // The log files hold the whole run, where `events` gives only what is new: login and
  // start_game_1 make two lines.
  auto analytics = ReadLines("analytics.jsonl");
  ASSERT_EQ(analytics.size(), 2u);
  EXPECT_EQ(analytics[0]["name"], "login");
  EXPECT_EQ(ReadLines("social_events.jsonl").size(), 3u);

  // This is a second process on the same data directory, so its three lines, one for each
  // reminder, come from what the first one left on disk.
  std::string listed = Run("--notifications");
  EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 3) << listed;
  EXPECT_NE(listed.find("We miss you"), std::string::npos);
}

TEST_F(ServicesDriverTest, RemoteValuesSetBeforeTheFetchReachTheRecordOnTheThirdFrame) {
  // Both `remote` commands stand before `step`, so the values are in place before any frame can
  // start the fetch.
  auto r = Drive("remote time_watchads 30\nremote ads_resume no\nstep 3\nstate\nquit\n");
  ASSERT_EQ(r.size(), 5u);
  const json& config = r[3]["state"]["data"]["GameConfig"];
  EXPECT_EQ(config["TimeCanWatchAds"], 30.0);
  EXPECT_EQ(config["ShowAdResumeGame"], false);
}

// A config named on the command line that cannot be read ends the run before it starts; one
// that reads but names nothing leaves every service at its defaults.
TEST_F(ServicesDriverTest, ANamedConfigMustReadAndAnEmptyOneLeavesTheDefaults) {
  // Seventy frames are enough to pass the second that a default ad load takes.
  std::ofstream(dir / "script.txt") << "step 70\nstate\nquit\n";
  const std::string script = " --script " + (dir / "script.txt").string();
  // No output at all means that not one command of the script was answered.
  EXPECT_EQ(Run("--headless --config " + (dir / "absent.json").string() + script), "");
  std::ofstream(dir / "empty.json") << "{}";
  std::vector<json> replies;
  std::istringstream lines(Run("--headless --config " + (dir / "empty.json").string() + script));
  for (std::string line; std::getline(lines, line);) replies.push_back(json::parse(line));
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_EQ(replies[1]["state"]["ads"]["interReady"], true) << "defaults: loads fill after a second";
}

}  // namespace
