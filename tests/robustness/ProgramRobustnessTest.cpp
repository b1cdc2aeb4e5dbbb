// The headless program against what used to hang it or slip through: remote sources that never
// end or never answer, saved level indexes far past the pack or below zero, the leftovers of
// killed saves, and the driver's own limits.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/sdk/TinyHttpServer.h"

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

struct Result {
  std::vector<json> replies;
  int status = -1;
  double seconds = 0;
};

class ProgramRobustnessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) / ("robustness_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the program with `args`, `input` piped to its standard input; a watchdog ends a hung run.
  Result Run(const std::string& args, const std::string& input) {
    std::ofstream(dir / "input.txt") << input;
    std::string command = "cat " + (dir / "input.txt").string() + " | timeout -s KILL 60 " + std::string(TINDALO_BIN) +
                          " --headless --data-dir " + (dir / "data").string() + " " + args + " 2>" +
                          (dir / "stderr.txt").string();
    auto start = std::chrono::steady_clock::now();
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    Result r;
    r.status = ::pclose(pipe);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) r.replies.push_back(json::parse(line, nullptr, false));
    return r;
  }
  std::string Stored(const std::string& key) {
    std::ifstream in(dir / "data" / key);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Every value file of the data directory (service logs and the lock aside): name, inode, text.
  std::map<std::string, std::pair<ino_t, std::string>> Values() {
    std::map<std::string, std::pair<ino_t, std::string>> out;
    for (const auto& entry : fs::directory_iterator(dir / "data")) {
      const std::string name = entry.path().filename().string();
      if (name == ".lock" || entry.path().extension() == ".jsonl") continue;
      struct stat st {};
      ::lstat(entry.path().c_str(), &st);
      out[name] = {st.st_ino, Stored(name)};
    }
    return out;
  }
  std::string Errors() {
    std::ifstream in(dir / "stderr.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir;
};

// The game until its board is laid out: a second of game time at a time, then its state.
const std::string kToTheBoard = "wait 1\nwait 1\nwait 1\nstate\nquit\n";

TEST_F(ProgramRobustnessTest, RemoteSourcesThatNeverEndDoNotHoldAFrame) {
  std::string fifo = (dir / "remote.fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  sdktest::TinyHttpServer server({{"/silent", {0, "", true}}});
  for (const std::string& source : {fifo, std::string("/dev/stdin"), server.Address("/silent")}) {
    SCOPED_TRACE(source);
    Result r = Run("--remote-config " + source, kToTheBoard);
    EXPECT_EQ(WEXITSTATUS(r.status), 0) << Errors();
    ASSERT_EQ(r.replies.size(), 5u) << "every command answered, none eaten by the source";
    for (const json& reply : r.replies) EXPECT_EQ(reply["ok"], true) << reply;
    // The silent server alone may hold its fetch's first frames, for the driver's bounded wait.
    EXPECT_LT(r.seconds, 15) << "a frame waited on the source";
  }
}

TEST_F(ProgramRobustnessTest, SavedLevelIndexesFarOutReachTheirBoardAndOutOfRangeOnesAreKeptAside) {
  struct Case {
    const char* stored;
    int level;
    int bottles;
  };
  // The largest int is no level index a record can hold: kept aside like a negative one.
  for (Case c :
       {Case{"1000000", 1000000, 14}, Case{"1000000000", 1000000000, 14}, Case{"2147483647", 0, 2}, Case{"-5", 0, 2}}) {
    SCOPED_TRACE(c.stored);
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    std::string record =
        std::string("<DataGame><Coin>9</Coin><CurrentLevel>") + c.stored + "</CurrentLevel></DataGame>";
    std::ofstream(dir / "data" / "tindaloquorvex") << record;
    Result r = Run("", kToTheBoard);
    ASSERT_EQ(r.replies.size(), 5u) << Errors();
    const json& state = r.replies[3]["state"];
    EXPECT_EQ(state["data"]["CurrentLevel"], c.level);
    EXPECT_EQ(state["data"]["Coin"], 9);
    EXPECT_EQ(state["level"]["NumBottle"], c.bottles) << state["level"];
    const bool keptAside = c.level != std::stoi(c.stored);
    EXPECT_EQ(fs::exists(dir / "data" / "tindaloquorvex_backup"), keptAside);
    if (keptAside) {
      EXPECT_EQ(Stored("tindaloquorvex_backup"), record);
    }
  }
}

TEST_F(ProgramRobustnessTest, AStartSweepsKilledSavesAndSavesFloatsAsPlainDecimals) {
  pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const std::string stale = ".tindaloquorvex.tmp-" + std::to_string(ended) + "-0";
  std::ofstream(dir / "data" / stale) << "a whole copy of an older record";
  Result r = Run("", "remote time_watchads 100\n" + kToTheBoard);
  ASSERT_EQ(r.replies.size(), 6u) << Errors();
  EXPECT_FALSE(fs::exists(dir / "data" / stale));
  EXPECT_EQ(r.replies[4]["state"]["data"]["GameConfig"]["TimeCanWatchAds"], 100);
  EXPECT_NE(Stored("tindaloquorvex").find("<TimeCanWatchAds>100</TimeCanWatchAds>"), std::string::npos)
      << Stored("tindaloquorvex");
}

// A hard board keeps the aids' search worker busy for seconds; quitting then must stop it before
// the solver's static tables are destroyed (it used to crash nearly every time).
TEST_F(ProgramRobustnessTest, QuittingDuringAHardSearchEndsCleanlyEveryTime) {
  std::ofstream(dir / "data" / "tindaloquorvex") << "<DataGame><CurrentLevel>998</CurrentLevel></DataGame>";
  for (int run = 0; run < 12; ++run) {
    Result r = Run("", "wait 1\nwait 1\nwait 1\nquit\n");
    ASSERT_TRUE(WIFEXITED(r.status)) << "run " << run << " ended by signal " << WTERMSIG(r.status) << "\n" << Errors();
    ASSERT_EQ(WEXITSTATUS(r.status), 0) << "run " << run << "\n" << Errors();
    ASSERT_EQ(r.replies.size(), 4u);
  }
}

// Two copies on one data directory: the second finds the first's lock, plays without saving and
// says so, so the first copy's record never moves back.
TEST_F(ProgramRobustnessTest, ASecondCopyOnTheSameDirectoryNeverWritesTheRecord) {
  std::ofstream(dir / "data" / "tindaloquorvex")
      << "<DataGame><CurrentLevel>6</CurrentLevel><Coin>40</Coin></DataGame>";
  const fs::path firstOut = dir / "first.txt";
  std::string first = std::string(TINDALO_BIN) + " --headless --data-dir " + (dir / "data").string() + " >" +
                      firstOut.string() + " 2>/dev/null";
  FILE* firstIn = ::popen(first.c_str(), "w");
  ASSERT_NE(firstIn, nullptr);
  std::fputs("wait 1\nstate\n", firstIn);
  std::fflush(firstIn);
  auto answers = [&] {
    std::ifstream in(firstOut);
    return std::count(std::istreambuf_iterator<char>(in), {}, '\n');
  };
  for (int i = 0; i < 500 && answers() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(answers(), 2) << "the first copy answers";
  const auto before = Values();
  ASSERT_TRUE(before.count("tindaloquorvex"));

  // The second copy changes what it can: the record, the progress (a pour, the pause saves it),
  // the reminders (scheduled at the pause and the quit).
  Result second = Run("",
                      "wait 1\nstate\ntree SaveNotice\nremote time_watchads 7\nwait 2\nhint\npause\n"
                      "resume\nquit\n");
  ASSERT_EQ(second.replies.size(), 9u) << Errors();
  EXPECT_EQ(WEXITSTATUS(second.status), 0);
  EXPECT_EQ(second.replies[1]["state"]["data"]["CurrentLevel"], 6) << "the second copy reads the record";
  EXPECT_TRUE(second.replies[2]["nodes"][0]["active"]) << "and says on screen that it does not save";
  EXPECT_NE(Errors().find("another copy"), std::string::npos) << Errors();
  const auto after = Values();
  for (const auto& [name, value] : after) {
    ASSERT_TRUE(before.count(name)) << "the second copy wrote " << name;
    EXPECT_EQ(value, before.at(name)) << name << " was replaced";
  }
  EXPECT_EQ(after.size(), before.size());

  std::fputs("quit\n", firstIn);
  EXPECT_EQ(WEXITSTATUS(::pclose(firstIn)), 0);
  Result third = Run("", "wait 1\ntree SaveNotice\nquit\n");
  ASSERT_EQ(third.replies.size(), 3u) << Errors();
  EXPECT_FALSE(third.replies[1]["nodes"][0]["active"]) << "the lock went with the first copy";
}

// What sits at the services config's path or in a service log's place cannot hold the start or
// fill memory: a FIFO or /dev/zero as the config, a FIFO as the analytics log, a log that is a
// link out of the data directory (never written through).
TEST_F(ProgramRobustnessTest, FifosDevicesAndLinksInTheServicesFilesNeverHangTheStart) {
  const fs::path fifo = dir / "config.fifo", outside = dir / "outside.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir / "data" / "analytics.jsonl").c_str(), 0600), 0);
  std::ofstream(outside) << "not a log";
  fs::create_symlink(outside, dir / "data" / "social_events.jsonl");
  // A named config that is not a regular file is refused at once, with the usage status.
  for (const std::string& config : {fifo.string(), std::string("/dev/zero")}) {
    SCOPED_TRACE(config);
    Result r = Run("--config " + config, kToTheBoard);
    EXPECT_TRUE(r.replies.empty());
    EXPECT_EQ(WEXITSTATUS(r.status), 2);
    EXPECT_LT(r.seconds, 20);
    EXPECT_NE(Errors().find("--config: " + config + " is not a regular file"), std::string::npos) << Errors();
  }
  Result r = Run("--config " + std::string(TINDALO_ASSET_DIR) + "/services.json", kToTheBoard);
  ASSERT_EQ(r.replies.size(), 5u) << Errors();
  EXPECT_EQ(WEXITSTATUS(r.status), 0);
  EXPECT_NE(Errors().find("service log: cannot open " + (dir / "data" / "analytics.jsonl").string()), std::string::npos)
      << Errors();
  std::ifstream in(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a log");
  EXPECT_TRUE(fs::is_symlink(dir / "data" / "social_events.jsonl"));
}

TEST_F(ProgramRobustnessTest, AFrameLengthOutOfRangeEndsTheRunWithAReason) {
  for (const char* frame : {"1e-30", "3.5e38"}) {
    Result r = Run(std::string("--frame ") + frame, "step\nquit\n");
    EXPECT_EQ(WEXITSTATUS(r.status), 2) << frame;
    EXPECT_TRUE(r.replies.empty());
    EXPECT_NE(Errors().find("--frame must be from 0.0001 to 1 seconds"), std::string::npos) << Errors();
  }
}

}  // namespace

// A stop from the system (kill, the terminal gone) ends the headless run as a quit does: its
// quit handlers run (the reminders are scheduled and stored), and the status is 0.
TEST_F(ProgramRobustnessTest, SigtermAndSighupEndTheHeadlessRunWithItsQuitSaves) {
  for (int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    int toGame[2], fromGame[2];
    ASSERT_EQ(::pipe(toGame), 0);
    ASSERT_EQ(::pipe(fromGame), 0);
    pid_t game = fork();
    if (game == 0) {
      ::dup2(toGame[0], 0);
      ::dup2(fromGame[1], 1);
      ::close(toGame[1]);
      ::close(fromGame[0]);
      std::freopen("/dev/null", "w", stderr);
      ::execl(TINDALO_BIN, TINDALO_BIN, "--headless", "--data-dir", (dir / "data").c_str(), nullptr);
      _exit(127);
    }
    ::close(toGame[0]);
    ::close(fromGame[1]);
    const std::string lines = "wait 1\nwait 1\n";
    ASSERT_EQ(::write(toGame[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    char buf[4096];
    std::string answers;
    while (std::count(answers.begin(), answers.end(), '\n') < 2) {
      ssize_t n = ::read(fromGame[0], buf, sizeof buf);
      ASSERT_GT(n, 0);
      answers.append(buf, static_cast<std::size_t>(n));
    }
    EXPECT_EQ(Stored("notifications").find("We miss you"), std::string::npos)
        << "reminders wait for the player to leave";
    ::kill(game, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    ::close(toGame[1]);
    ::close(fromGame[0]);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(Stored("notifications").find("We miss you"), std::string::npos) << Stored("notifications");
  }
}
