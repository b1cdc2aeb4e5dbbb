// The automation driver: one command a line in, exactly one JSON object a line out.
// The core commands (step, wait, pause, resume, quit, tree, seed, state) live here; modules
// above add theirs (tap, screenshot, events, …) and contribute fields to `state` and `tree`.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

// Replies keep their keys in the order they were written.
using Json = nlohmann::ordered_json;

struct DriverReply {
  bool ok = true;
  Json fields = Json::object();
  std::string error;
  static DriverReply Ok(Json fields = Json::object()) { return {true, std::move(fields), {}}; }
  static DriverReply Error(std::string message) { return {false, nullptr, std::move(message)}; }
};

class Driver {
 public:
  using Args = std::vector<std::string>;
  using Handler = std::function<DriverReply(const Args&)>;

  struct Options {
    float frameSeconds = 1.0f / 60.0f;
    // Runs one frame; the windowed driver also draws it. Defaults to Engine::Frame.
    std::function<void(float)> frame;
  };

  explicit Driver(Options options);

  // Registers a command taking between minArgs and maxArgs words; `usage` is shown in errors.
  void AddCommand(std::string name, int minArgs, int maxArgs, std::string usage, Handler handler);
  // Adds fields to each node of `tree`.
  void AddNodeFields(std::function<void(GameObject*, Json&)> describe);
  // Supplies a field of `state`; fields nobody supplies are null.
  void AddStateField(std::string name, std::function<Json()> value);

  // Runs one line; empty for blank and comment lines, else one JSON object without newline.
  std::string Execute(std::string_view line);
  // Reads commands until `quit` or the end of input (which counts as quit); returns the exit code.
  int Run(std::istream& in, std::ostream& out);
  bool finished() const { return _finished; }

  void Step(int frames);
  void Wait(float seconds);
  float frameSeconds() const { return _options.frameSeconds; }

  // The first object in hierarchy order whose name is the last name of `path` and whose
  // ancestors include the earlier names in order.
  static GameObject* FindPath(std::string_view path);
  // A number argument, or an error reply naming the argument.
  static std::optional<double> Number(const std::string& text);
  static std::vector<std::string> Split(std::string_view line);

 private:
  struct Command {
    int minArgs, maxArgs;
    std::string usage;
    Handler handler;
  };
  void AddCoreCommands();
  Json Node(GameObject* object);
  void Tree(GameObject* object, Json& out);

  Options _options;
  std::vector<std::pair<std::string, Command>> _commands;
  std::vector<std::function<void(GameObject*, Json&)>> _nodeFields;
  std::vector<std::pair<std::string, std::function<Json()>>> _stateFields;
  bool _finished = false;
};

}  // namespace engine
