// The headless program against what used to hang it or slip through: remote sources that never
// end or never answer, saved level indexes far past the pack or below zero, the leftovers of
// killed saves, and the driver's own limits.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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
    std::string command = "cat " + (dir / "input.txt").string() + " | timeout -s KILL 60 " + std::string(TINDALO_BIN) + " --headless --data-dir " +
                          (dir / "data").string() + " " + args + " 2>" +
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
  for (Case c : {Case{"1000000", 1000000, 14}, Case{"1000000000", 1000000000, 14}, Case{"2147483647", 0, 2},
                 Case{"-5", 0, 2}}) {
    SCOPED_TRACE(c.stored);
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    std::string record = std::string("<DataGame><Coin>9</Coin><CurrentLevel>") + c.stored + "</CurrentLevel></DataGame>";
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

TEST_F(ProgramRobustnessTest, AFrameLengthOutOfRangeEndsTheRunWithAReason) {
  for (const char* frame : {"1e-30", "3.5e38"}) {
    Result r = Run(std::string("--frame ") + frame, "step\nquit\n");
    EXPECT_EQ(WEXITSTATUS(r.status), 2) << frame;
    EXPECT_TRUE(r.replies.empty());
    EXPECT_NE(Errors().find("--frame must be from 0.0001 to 1 seconds"), std::string::npos) << Errors();
  }
}

}  // namespace
