// Scenes registered by name with a function that builds their root objects. A load requested
// with LoadSceneAsync becomes current at the end of the frame; isDone turns true then, never on
// the frame of the request before that point. Objects kept with DontDestroyOnLoad survive.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AsyncOperation {
 public:
  bool isDone() const { return _done; }
  float progress() const { return _done ? 1.0f : 0.9f; }
  const std::string& sceneName() const { return _scene; }

 private:
  friend class SceneManager;
  std::string _scene;
  bool _done = false;
  int _requestFrame = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  static void RegisterScene(const std::string& name, Builder builder);
  static bool HasScene(const std::string& name);
  // Replaces the loaded scene now (used at start-up). False for an unknown name.
  static bool LoadScene(const std::string& name);
  // Starts a background load; nullptr for an unknown name.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static const std::string& activeSceneName();

  static void CompletePendingLoad();
  static void Reset();
};

}  // namespace engine
