/*
 * Drives the text command interface in two ways and checks the JSON that comes back. The fixture
 * tests call Execute or Run on a Driver in this process, where replies can be compared with the
 * engine's clock and objects. The DriverProgram tests start the built binary through a shell and
 * read its output. Engine state is global, so it is reset around the fixture tests and by hand
 * where a plain TEST builds its own Driver. Frame counts add up within a test, so the order of
 * commands decides the expected numbers.
 */
#include "engine/platform/headless/Driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::Driver;
using engine::GameObject;
using Json = nlohmann::json;

namespace {

// The driver member is built with the fixture object, before SetUp resets the engine. Resetting on
// both sides keeps clock and objects from leaking into or out of a test.
class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Reset(); }
  void TearDown() override { engine::Engine::Reset(); }
  // Holds each reply to a single line without a newline, then parses it. A command with an empty
  // reply must go through driver.Execute directly, because parsing an empty string throws.
  Json Run(const std::string& line) {
    std::string out = driver.Execute(line);
    EXPECT_EQ(out.find('\n'), std::string::npos);
    return Json::parse(out);
  }
  Driver driver{Driver::Options{}};
};

// The input is pasted into a single-quoted printf format, so callers write "\\n" for a line end
// and must avoid single quotes and percent signs. Standard error is discarded, which leaves just
// the replies in the result. The status is the raw value from pclose, for the last command of the
// pipeline, the program itself.
std::string RunProgram(const std::string& input, const std::string& args, int* status) {
  char dir[] = "/tmp/tindalo-driver-XXXXXX";
  std::string data = mkdtemp(dir);
  std::string cmd =
      "printf '" + input + "' | " TINDALO_BIN " --headless --data-dir " + data + " " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  *status = pclose(p);
  // pclose has already waited for the program, so nothing is using the directory when it is
  // removed.
  std::system(("rm -rf " + data).c_str());
  return out;
}

}  // namespace

TEST_F(DriverTest, ClockCommandsMoveTheHeadlessClock) {
  Json r = Run("step");
  EXPECT_EQ(r["ok"], true);
  EXPECT_EQ(r["frame"], 1);
  EXPECT_NEAR(r["time"].get<double>(), 1.0 / 60, 1e-6);
  // Zero is a valid count: it answers with the current frame and runs none.
  EXPECT_EQ(Run("step 0")["frame"], 1);
  r = Run("step 58");
  EXPECT_EQ(r["frame"], 59);
  EXPECT_NEAR(r["time"].get<double>(), 59.0 / 60, 1e-5);
  // Half a second at 1/60 s a frame is 30 frames, so 59 becomes 89.
  r = Run("wait 0.5");
  EXPECT_EQ(r["frame"], 89);
  // Blank lines and comments get no reply at all, not even an ok.
  EXPECT_EQ(driver.Execute("   "), "");
  EXPECT_EQ(driver.Execute("# comment"), "");
}

TEST_F(DriverTest, BadCommandsAnswerAnErrorAndTheSessionGoesOn) {
  struct Case {
    const char* line;
    const char* mentions;
  };
  // Each case pairs a line with text its error must contain: the usage for a wrong number of
  // arguments, or the offending word in quotes for a bad value.
  for (Case c : {Case{"fly", "unknown command 'fly'"}, Case{"step 1 2", "step [N]"}, Case{"step x", "'x'"},
                 Case{"wait", "wait S"}, Case{"wait -1", "'-1'"}, Case{"seed 1.5", "'1.5'"},
                 Case{"tree Nowhere", "Nowhere"}, Case{"step 2.5", "'2.5'"}}) {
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
  // Page lies between the two names, so a path may skip levels as long as the named ancestors
  // appear in order.
  EXPECT_EQ(Driver::FindPath("DialogShop/TubeItems3"), item);
  EXPECT_EQ(Driver::FindPath("Other/TubeItems3"), decoy);
  EXPECT_EQ(Driver::FindPath("Page/DialogShop/TubeItems3"), nullptr) << "ancestors in order";
  EXPECT_EQ(Driver::FindPath(""), nullptr);

  // Switching off the middle object leaves the item's own flag alone, yet the tree lists the item
  // as inactive: "active" reflects the whole chain of parents.
  page->SetActive(false);
  Json nodes = Run("tree DialogShop")["nodes"];
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0], (Json{{"path", "DialogShop"}, {"active", true}}));
  EXPECT_EQ(nodes[2], (Json{{"path", "DialogShop/Page/TubeItems3"}, {"active", false}}));
}

TEST_F(DriverTest, StateListsEveryFieldWithNullForWhatDoesNotExist) {
  // The callback supplies the value under its key, so "level" holds this object in the reply.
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
    // With exceptions turned off, a line that isn't JSON yields a discarded value, and the failure
    // can show the line itself.
    Json j = Json::parse(line, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << line;
    EXPECT_EQ(j["ok"], true) << line;
    count++;
  }
  EXPECT_EQ(count, 3) << out;

  // The unknown command and the step give one line each; reaching the end of input adds none.
  out = RunProgram("bogus\\nstep\\n", "--seed 5", &status);
  EXPECT_EQ(status, 0) << "end of input counts as quit";
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
}

// A data directory that cannot be made or written does not stop the game: it plays, keeps
// nothing, and says so (on standard error here, on screen in a window).
TEST(DriverProgram, AnUnwritableDataDirectoryStillPlaysAndSaysProgressIsNotKept) {
  // /proc/version is a file, so no directory can be made below it, even by root. Standard error is
  // merged in because the warning is looked for in the same output as the replies.
  std::string cmd =
      std::string("printf 'step 3\\nstate\\nquit\\n' | ") + TINDALO_BIN + " --headless --data-dir /proc/version/x 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = pclose(p);
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  EXPECT_NE(out.find("/proc/version/x"), std::string::npos) << out;
  EXPECT_NE(out.find("progress will not be kept"), std::string::npos) << out;
  EXPECT_NE(out.find("\"CurrentLevel\":0"), std::string::npos) << out;
}

TEST_F(DriverTest, StepAndWaitRunAtMostMaxFramesAndSayWhy) {
  for (const char* line : {"step 36001", "step 1e308", "step nan", "step -1", "step 99999999999", "step inf",
                           "wait 601", "wait 1e308", "wait nan", "wait -1", "wait 99999999999", "wait -inf"}) {
    Json r = Run(line);
    EXPECT_EQ(r["ok"], false) << line;
    std::string error = r["error"].get<std::string>();
    // "step " and "wait " are both five characters long, so substr(5) is the argument, which the
    // error must quote back.
    EXPECT_NE(error.find(std::string(line).substr(5)), std::string::npos) << line << ": " << error;
    EXPECT_NE(error.find(line[0] == 's' ? "36000" : "600"), std::string::npos) << line << ": " << error;
  }
  EXPECT_EQ(engine::Time::frameCount(), 0) << "a refused command runs no frame";
  EXPECT_EQ(Run("step 36000")["frame"], 36000);
  // 600 s at 60 frames a second is 36000 frames, the same limit as for step, and brings the total
  // to 72000. Both limits are themselves accepted.
  EXPECT_EQ(Run("wait 600")["frame"], 72000);
}

TEST(DriverFrame, AFrameLengthOutOfRangeIsRefusedBeforeAnyCommand) {
  // Covers values below 0.0001 and above 1, plus infinity and NaN.
  for (float frame : {1e-30f, 3.4e38f, std::numeric_limits<float>::infinity(), 0.0f, -1.0f, 2.0f, std::nanf("")}) {
    engine::Engine::Reset();
    Driver::Options options;
    options.frameSeconds = frame;
    Driver driver{options};
    SCOPED_TRACE(frame);
    EXPECT_NE(driver.optionsError().find("--frame must be from 0.0001 to 1 seconds"), std::string::npos)
        << driver.optionsError();
    Json r = Json::parse(driver.Execute("step"));
    EXPECT_EQ(r["ok"], false);
    EXPECT_EQ(engine::Time::frameCount(), 0);
    std::istringstream in("step\nquit\n");
    std::ostringstream out, err;
    // Run gives up with status 2 before reading a command: nothing goes to the output and the
    // reason goes to the error stream.
    EXPECT_EQ(driver.Run(in, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("--frame"), std::string::npos);
  }
  engine::Engine::Reset();
  Driver::Options half;
  half.frameSeconds = 0.5f;
  Driver fine{half};
  EXPECT_EQ(fine.optionsError(), "");
  // At 0.5 s a frame, 3 s takes 6 frames.
  EXPECT_EQ(Json::parse(fine.Execute("wait 3"))["frame"], 6);
}

TEST_F(DriverTest, BadBytesAnswerOneShortErrorLineEach) {
  const std::string huge(10 << 20, 'w');
  std::string slashes;
  for (int i = 0; i < 5000; ++i) slashes += "../";
  // The explicit lengths keep the NUL bytes in the strings; without them "st\0ep" would end after
  // "st".
  const std::string lines[] = {
      std::string("st\0ep", 5),
      std::string("step\0", 5),
      std::string("\xff\xfe\x80 step"),
      "step \xc3\x28",
      "tree " + slashes,
      "tree ////////" + std::string(5000, '/'),
      "tree ../../etc/passwd",
      huge,
      "step " + huge,
      std::string(1 << 20, 'x') + " y",
      std::string("\x01\x02\x03\x7f"),
  };
  for (const std::string& line : lines) {
    std::string out = driver.Execute(line);
    ASSERT_FALSE(out.empty());
    // The extra 200 bytes leave room for the JSON around the message, so even the 10 MiB line must
    // be cut down in its answer.
    EXPECT_LT(out.size(), Driver::MAX_ERROR_BYTES + 200) << out.substr(0, 200);
    EXPECT_EQ(out.find('\n'), std::string::npos);
    Json r = Json::parse(out, nullptr, false);
    ASSERT_FALSE(r.is_discarded()) << out.substr(0, 200);
    EXPECT_EQ(r["ok"], false) << out.substr(0, 200);
  }
  // The handler returns its argument as the error, so the length of the message is set by the
  // command and not by the driver's own checks.
  driver.AddCommand("echo", 1, 1, "echo WORD", [](const Driver::Args& a) { return engine::DriverReply::Error(a[0]); });
  EXPECT_LT(driver.Execute("echo " + std::string(1 << 19, 'e')).size(), Driver::MAX_ERROR_BYTES + 100)
      << "a module's error is cut too";
  EXPECT_EQ(Run("step")["ok"], true);
}

TEST_F(DriverTest, RunRefusesAnOverlongLineWithoutKeepingItAndGoesOn) {
  // Three times the limit makes the middle line too long. It costs one error reply and no frame,
  // so the counts go from 1 to 3.
  std::string input = "step\n" + std::string(Driver::MAX_LINE_BYTES * 3, 'z') + "\nstep 2\n";
  std::istringstream in(input);
  std::ostringstream out, err;
  EXPECT_EQ(driver.Run(in, out, err), 0);
  std::istringstream lines(out.str());
  std::vector<Json> replies;
  for (std::string line; std::getline(lines, line);) replies.push_back(Json::parse(line));
  ASSERT_EQ(replies.size(), 3u) << out.str().substr(0, 300);
  EXPECT_EQ(replies[0]["frame"], 1);
  EXPECT_EQ(replies[1]["ok"], false);
  EXPECT_NE(replies[1]["error"].get<std::string>().find("longer than"), std::string::npos);
  EXPECT_EQ(replies[2]["frame"], 3);
}
