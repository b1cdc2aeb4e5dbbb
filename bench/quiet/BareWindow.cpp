// The floor the game's idle figures are read against: a bare GLFW window with an OpenGL ES 2
// context that either waits on its events ("wait") or clears and swaps 60 times a second
// ("swap"), until it is closed or sent SIGTERM.
#include <GLES2/gl2.h>
#include <GLFW/glfw3.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {
volatile std::sig_atomic_t stop = 0;
void OnStop(int) { stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  const bool swap = argc > 1 && std::strcmp(argv[1], "swap") == 0;
  std::signal(SIGTERM, OnStop);
  std::signal(SIGINT, OnStop);
  if (!glfwInit()) {
    std::fprintf(stderr, "quiet_bare_window: GLFW could not start\n");
    return 1;
  }
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
  GLFWwindow* window = glfwCreateWindow(540, 960, "floor", nullptr, nullptr);
  if (!window) {
    std::fprintf(stderr, "quiet_bare_window: no OpenGL ES 2 window\n");
    return 1;
  }
  glfwMakeContextCurrent(window);
  glfwSwapInterval(0);
  std::fprintf(stderr, "tindalo: first frame on screen\n");
  auto next = std::chrono::steady_clock::now();
  while (!stop && !glfwWindowShouldClose(window)) {
    if (!swap) {
      glfwWaitEventsTimeout(0.5);
      continue;
    }
    glfwPollEvents();
    glClearColor(0.1f, 0.2f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(window);
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
  }
  glfwDestroyWindow(window);
  glfwTerminate();
  return 0;
}
