// The program and the window as a player and the driver see them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/glfw/Letterbox.h"
#include "engine/render/Bitmap.h"
#include "tests/engine/glfw/GlTestWindow.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Runs the program with `args`, feeding `script` on standard input; returns standard output.
std::string RunProgram(const std::string& args, const std::string& script) {
  fs::path input = fs::temp_directory_path() / "tindalo_window_test_input.txt";
  std::ofstream(input) << script;
  std::string command = std::string(TINDALO_BIN) + " " + args + " < " + input.string() + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  char buffer[4096];
  while (pipe && fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  return out;
}

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tindalo_window_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string DataDir() { return "--data-dir " + (dir / "data").string(); }
  fs::path dir;
};

TEST_F(Program, DriverWritesTheFrameAsPngAndHeadlessRefuses) {
  REQUIRE_WINDOW();
  fs::path shot = dir / "frame.png";
  std::string out = RunProgram("--driver " + DataDir(), "step 3\nscreenshot " + shot.string() + "\nquit\n");
  EXPECT_NE(out.find("{\"ok\":true,\"file\":\"" + shot.string() + "\"}"), std::string::npos) << out;
  std::ifstream in(shot, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto frame = Bitmap::DecodePng(bytes, error);
  ASSERT_TRUE(frame) << error;
  EXPECT_GT(frame->height, frame->width);  // portrait
  // Something was drawn: the frame is not one flat colour.
  std::set<std::uint32_t> colours;
  for (int y = 0; y < frame->height; y += 16)
    for (int x = 0; x < frame->width; x += 16) {
      const std::uint8_t* p = frame->at(x, y);
      colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
  EXPECT_GT(colours.size(), 10u);

  // An unwritable target is an error reply, and the driver carries on.
  out = RunProgram("--driver " + DataDir(), "screenshot " + (dir / "missing" / "x.png").string() + "\nstep\nquit\n");
  EXPECT_NE(out.find("{\"ok\":false,\"error\":\"screenshot: cannot open"), std::string::npos) << out;
  EXPECT_NE(out.find("\"frame\":1"), std::string::npos) << out;

  out = RunProgram("--headless " + DataDir(), "screenshot " + shot.string() + "\nquit\n");
  EXPECT_NE(out.find("{\"ok\":false,\"error\":\"screenshot needs the window"), std::string::npos) << out;
}

TEST_F(Program, WithoutADisplaySaysSo) {
  std::string command = "DISPLAY= WAYLAND_DISPLAY= " + std::string(TINDALO_BIN) + " " + DataDir() + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  int status = pclose(pipe.release());
  EXPECT_NE(out.find("no display"), std::string::npos) << out;
  EXPECT_NE(status, 0);
}

// A player's window ends on SIGTERM, SIGINT and SIGHUP (the session or terminal gone) the way it
// ends when closed: the quit handlers run (the record is saved) and the program exits cleanly.
TEST_F(Program, StopSignalsEndAPlayersWindowLikeClosingIt) {
  REQUIRE_WINDOW();
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    int err[2];
    ASSERT_EQ(::pipe(err), 0);
    pid_t child = ::fork();
    if (child == 0) {
      ::dup2(err[1], 2);
      ::close(err[0]);
      ::setenv("TINDALO_REPORT_FIRST_FRAME", "1", 1);
      ::execl(TINDALO_BIN, TINDALO_BIN, "--data-dir", (dir / "data").c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    ::close(err[1]);
    std::string said;
    char buffer[512];
    pollfd wait{err[0], POLLIN, 0};
    while (said.find("first frame on screen") == std::string::npos && ::poll(&wait, 1, 30000) > 0) {
      ssize_t n = ::read(err[0], buffer, sizeof buffer);
      if (n <= 0) break;
      said.append(buffer, static_cast<std::size_t>(n));
    }
    ASSERT_NE(said.find("first frame on screen"), std::string::npos) << said;
    ::kill(child, sig);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(err[0]);  // open until the end: what the game says after its first frame finds a reader
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

struct QuitProbe : Behaviour {
  static inline int quits = 0;
  void OnApplicationQuit() override { ++quits; }
};

TEST(Window, ClosingTheWindowQuitsTheApplicationOnce) {
  REQUIRE_WINDOW();
  GlfwPlatform* window = GlTestWindow::Get(why_);
  GameObject::Create("probe")->AddComponent<QuitProbe>();
  window->RequestClose();
  window->Run();
  EXPECT_EQ(QuitProbe::quits, 1);
  EXPECT_TRUE(Application::quitRequested());
  Engine::Reset();
  window->CancelClose();
}

TEST(Letterbox, FillsTheWindowUpToTheExtremeShapes) {
  struct Case {
    int w, h;
    Viewport want;
  } cases[] = {
      {540, 960, {0, 0, 540, 960}},      // exactly 9:16
      {1920, 1080, {0, 0, 1920, 1080}},  // landscape: the whole window
      {2048, 1536, {0, 0, 2048, 1536}},  // a tablet lying down
      {3000, 900, {450, 0, 2100, 900}},  // wider than any monitor: bars at the sides
      {1080, 2340, {0, 0, 1080, 2340}},  // a tall phone shape stays whole
      {400, 1200, {0, 133, 400, 933}},   // taller than any phone: bars above and below
      {0, 0, {0, 0, 1, 1}},              // minimised
  };
  for (const Case& c : cases) {
    Viewport v = Letterbox::Fit(c.w, c.h);
    EXPECT_EQ(v.x, c.want.x) << c.w << "x" << c.h;
    EXPECT_EQ(v.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_EQ(v.width, c.want.width) << c.w << "x" << c.h;
    EXPECT_EQ(v.height, c.want.height) << c.w << "x" << c.h;
  }
}

TEST(Letterbox, CursorLandsInViewportPixels) {
  struct Case {
    double x, y;
    int ww, wh, fw, fh;
    Vector2 want;
  } cases[] = {
      {0, 960, 540, 960, 540, 960, {0, 0}},            // bottom-left corner, y flipped
      {270, 480, 540, 960, 1080, 1920, {540, 960}},    // high-DPI: twice the pixels
      {960, 540, 1920, 1080, 1920, 1080, {960, 540}},  // landscape window: no bars
      {100, 450, 3000, 900, 3000, 900, {-350, 450}},   // over the bar of a too-wide window: outside
  };
  for (const Case& c : cases) {
    Viewport v = Letterbox::Fit(c.fw, c.fh);
    Vector2 got = Letterbox::ToViewport(c.x, c.y, c.ww, c.wh, c.fw, c.fh, v);
    EXPECT_NEAR(got.x, c.want.x, 1e-3) << c.x << "," << c.y;
    EXPECT_NEAR(got.y, c.want.y, 1e-3) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace engine::test
