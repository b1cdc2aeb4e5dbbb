// The floor of the first-frame measurement: a bare GLFW program that opens the game's window
// (same size and hints, an OpenGL ES 2 context), clears it once, swaps, says so on standard
// error and then idles until it is closed or terminated. With the argument "swap" it clears and
// swaps 60 times a second instead (the floor of a loop that draws every frame).
#include <GLES2/gl2.h>
#include <GLFW/glfw3.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

GLFWwindow* OpenWindow(int contextApi) {
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, contextApi);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_STENCIL_BITS, 8);
  glfwWindowHint(GLFW_DEPTH_BITS, 0);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
  return glfwCreateWindow(540, 960, "Tindalo", nullptr, nullptr);
}

void ReportError(int code, const char* description) {
  std::fprintf(stderr, "bare window: GLFW error %d: %s\n", code, description);
}

}  // namespace

int main(int argc, char** argv) {
  const bool swapEveryFrame = argc > 1 && std::strcmp(argv[1], "swap") == 0;
  glfwSetErrorCallback(ReportError);
  if (!glfwInit()) return 1;
  GLFWwindow* window = OpenWindow(GLFW_NATIVE_CONTEXT_API);
  if (!window) window = OpenWindow(GLFW_EGL_CONTEXT_API);
  if (!window) return 1;
  glfwMakeContextCurrent(window);
  glClearColor(0.1f, 0.1f, 0.1f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glfwSwapBuffers(window);
  std::fprintf(stderr, "bare window: first frame on screen\n");
  std::fflush(stderr);
  if (swapEveryFrame) glfwSwapInterval(0);
  auto next = std::chrono::steady_clock::now();
  while (!glfwWindowShouldClose(window)) {
    if (!swapEveryFrame) {
      glfwWaitEventsTimeout(0.1);
      continue;
    }
    glfwPollEvents();
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(window);
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
  }
  glfwTerminate();
  return 0;
}
