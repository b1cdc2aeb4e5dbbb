// The automation driver: one command a line in, exactly one JSON object a line out.
// The core commands (step, wait, pause, resume, quit, tree, seed, state) live here; modules
// above add theirs (tap, screenshot, events, …) and contribute fields to `state` and `tree`.
#pragma once

#include <functional>
#include <iostream>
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

  // One `step` or `wait` runs at most this many frames (10 minutes at 60 frames a second): no
  // single command may run for minutes that cannot be stopped.
  static constexpr int MAX_FRAMES = 36000;
  // The frame length the driver accepts, in seconds.
  static constexpr double MIN_FRAME_SECONDS = 1e-4;
  static constexpr double MAX_FRAME_SECONDS = 1.0;
  // A longer input line is refused whole (and read no further than its end).
  static constexpr std::size_t MAX_LINE_BYTES = 1 << 20;
  // Words echoed in an error reply are cut to this many bytes, and a whole error text to MAX_ERROR_BYTES.
  static constexpr std::size_t MAX_ECHO_BYTES = 64;
  static constexpr std::size_t MAX_ERROR_BYTES = 512;

  struct Options {
    float frameSeconds = 1.0f / 60.0f;
    // Runs one frame; the windowed driver also draws it. Defaults to Engine::Frame.
    std::function<void(float)> frame;
  };

  // A frame length outside MIN_FRAME_SECONDS .. MAX_FRAME_SECONDS makes `optionsError` say so:
  // Run then reads no command and ends with status 2 (a usage error), and Execute answers that error.
  explicit Driver(Options options);
  const std::string& optionsError() const { return _optionsError; }

  // Registers a command taking between minArgs and maxArgs words; `usage` is shown in errors.
  void AddCommand(std::string name, int minArgs, int maxArgs, std::string usage, Handler handler);
  // Adds fields to each node of `tree`.
  void AddNodeFields(std::function<void(GameObject*, Json&)> describe);
  // Supplies a field of `state`; fields nobody supplies are null.
  void AddStateField(std::string name, std::function<Json()> value);

  // Runs one line; empty for blank and comment lines, else one JSON object without newline.
  std::string Execute(std::string_view line);
  // Reads commands until `quit` or the end of input (which counts as quit); returns the exit code.
  // Problems with the driver's own options go to `err` (standard error by default; inline, so
  // that only a program which runs the driver on standard streams links them).
  int Run(std::istream& in, std::ostream& out) { return Run(in, out, std::cerr); }
  int Run(std::istream& in, std::ostream& out, std::ostream& err);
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
  // `word` as an error reply echoes it: quoted, and cut to MAX_ECHO_BYTES with "..." after.
  static std::string Quote(std::string_view word);
  // Reads one line (without its newline) into `line`, keeping at most `limit` bytes of it; false
  // at the end of input. `cut` tells whether the line was longer than `limit`.
  static bool ReadLine(std::istream& in, std::string& line, std::size_t limit, bool& cut);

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
  std::string _optionsError;
};

}  // namespace engine
