#include "engine/platform/headless/Driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::Driver;
using engine::GameObject;
using Json = nlohmann::json;

namespace {

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Reset(); }
  void TearDown() override { engine::Engine::Reset(); }
  Json Run(const std::string& line) {
    std::string out = driver.Execute(line);
    EXPECT_EQ(out.find('\n'), std::string::npos);
    return Json::parse(out);
  }
  Driver driver{Driver::Options{}};
};

std::string RunProgram(const std::string& input, const std::string& args, int* status) {
  char dir[] = "/tmp/tindalo-driver-XXXXXX";
  std::string data = mkdtemp(dir);
  std::string cmd = "printf '" + input + "' | " TINDALO_BIN " --headless --data-dir " + data + " " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  *status = pclose(p);
  std::system(("rm -rf " + data).c_str());
  return out;
}

}  // namespace

TEST_F(DriverTest, ClockCommandsMoveTheHeadlessClock) {
  Json r = Run("step");
  EXPECT_EQ(r["ok"], true);
  EXPECT_EQ(r["frame"], 1);
  EXPECT_NEAR(r["time"].get<double>(), 1.0 / 60, 1e-6);
  EXPECT_EQ(Run("step 0")["frame"], 1);
  r = Run("step 58");
  EXPECT_EQ(r["frame"], 59);
  EXPECT_NEAR(r["time"].get<double>(), 59.0 / 60, 1e-5);
  r = Run("wait 0.5");
  EXPECT_EQ(r["frame"], 89);
  EXPECT_EQ(driver.Execute("   "), "");
  EXPECT_EQ(driver.Execute("# comment"), "");
}

TEST_F(DriverTest, BadCommandsAnswerAnErrorAndTheSessionGoesOn) {
  struct Case { const char* line; const char* mentions; };
  for (Case c : {Case{"fly", "unknown command 'fly'"}, Case{"step 1 2", "step [N]"},
                 Case{"step x", "'x'"}, Case{"wait", "wait S"}, Case{"wait -1", "'-1'"},
                 Case{"seed 1.5", "'1.5'"}, Case{"tree Nowhere", "Nowhere"}, Case{"step 2.5", "'2.5'"}}) {
    Json r = Run(c.line);
    EXPECT_EQ(r["ok"], false) << c.line;
    EXPECT_NE(r["error"].get<std::string>().find(c.mentions), std::string::npos) << c.line << ": " << r;
  }
  EXPECT_EQ(Run("step")["ok"], true);
}

TEST_F(DriverTest, PathsPickTheFirstObjectWithMatchingAncestors) {
  GameObject* dialog = GameObject::Create("DialogShop");
  GameObject* page = GameObject::Create("Page", dialog->transform());
  GameObject* item = GameObject::Create("TubeItems3", page->transform());
  GameObject* other = GameObject::Create("Other");
  GameObject* decoy = GameObject::Create("TubeItems3", other->transform());
  EXPECT_EQ(Driver::FindPath("TubeItems3"), item);
  EXPECT_EQ(Driver::FindPath("DialogShop/TubeItems3"), item);
  EXPECT_EQ(Driver::FindPath("Other/TubeItems3"), decoy);
  EXPECT_EQ(Driver::FindPath("Page/DialogShop/TubeItems3"), nullptr) << "ancestors in order";
  EXPECT_EQ(Driver::FindPath(""), nullptr);

  page->SetActive(false);
  Json nodes = Run("tree DialogShop")["nodes"];
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0], (Json{{"path", "DialogShop"}, {"active", true}}));
  EXPECT_EQ(nodes[2], (Json{{"path", "DialogShop/Page/TubeItems3"}, {"active", false}}));
}

TEST_F(DriverTest, StateListsEveryFieldWithNullForWhatDoesNotExist) {
  driver.AddStateField("level", [] { return engine::Json{{"NumBottle", 3}}; });
  Json s = Run("state")["state"];
  for (const char* key : {"scene", "timeScale", "data", "level", "bottles", "actions", "current", "dialogs", "ads",
                          "app", "audio", "links", "review", "notifications"})
    EXPECT_TRUE(s.contains(key)) << key;
  EXPECT_EQ(s["timeScale"], 1.0);
  EXPECT_TRUE(s["data"].is_null());
  EXPECT_EQ(s["level"]["NumBottle"], 3);
}

TEST(DriverProgram, AnswersEveryCommandWithExactlyOneLine) {
  int status = 0;
  std::string out = RunProgram("step 3\\nstate\\nquit\\n", "", &status);
  EXPECT_EQ(status, 0);
  std::istringstream lines(out);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    Json j = Json::parse(line, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << line;
    EXPECT_EQ(j["ok"], true) << line;
    count++;
  }
  EXPECT_EQ(count, 3) << out;

  out = RunProgram("bogus\\nstep\\n", "--seed 5", &status);
  EXPECT_EQ(status, 0) << "end of input counts as quit";
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
}

TEST(DriverProgram, UnwritableDataDirectoryExitsWithStatusTwo) {
  std::string cmd = std::string("echo quit | ") + TINDALO_BIN + " --headless --data-dir /proc/version/x 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = pclose(p);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_NE(out.find("/proc/version/x"), std::string::npos) << out;
}
