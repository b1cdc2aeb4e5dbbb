/*
 * Turns text lines into engine work and JSON replies. Run reads a line, Execute splits it, looks
 * up the command, checks the argument count and calls the handler, and Run writes the reply before
 * it reads on. Handlers that advance the game go through Step or Wait, which call the frame
 * function from the options. `_finished` is shared by these loops: once it is set, no further
 * frame starts and no further line is read.
 */
#include "engine/platform/headless/Driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <istream>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/FloatText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#ifndef __EMSCRIPTEN__
#include <signal.h>
#include <unistd.h>
#endif

namespace engine {

using json = Json;

namespace {

// The keys of `state`, in the documented order; any nobody supplies answers null.
const char* const kStateKeys[] = {"scene",   "timeScale", "data", "level", "bottles", "actions", "current",
                                  "dialogs", "ads",       "app",  "audio", "links",   "review",  "notifications"};

// Walks upwards, so the names are matched from the last ancestor name back to the first. Levels
// may be skipped: A/C finds C under A/B/C. A single name has no ancestors to match and passes at
// once.
bool MatchesAncestors(const GameObject* object, const std::vector<std::string>& names) {
  // names[0..n-2] must appear among the ancestors, outermost first, in that order.
  int want = static_cast<int>(names.size()) - 2;
  for (const GameObject* p = object->parent(); p && want >= 0; p = p->parent())
    if (p->name() == names[want]) want--;
  return want < 0;
}

// Depth first, an object before its children, so the first match in hierarchy order wins. An
// object with the right name but the wrong ancestors does not stop the search below it. `names`
// must not be empty.
GameObject* FindIn(GameObject* object, const std::vector<std::string>& names) {
  if (object->name() == names.back() && MatchesAncestors(object, names)) return object;
  for (auto& child : object->children())
    if (GameObject* found = FindIn(child.get(), names)) return found;
  return nullptr;
}

}  // namespace

Driver::Driver(Options options) : _options(std::move(options)) {
  if (!_options.frame) _options.frame = [](float dt) { Engine::Frame(dt); };
  // The bounds as float: a length written as 0.0001 reaches here as the float nearest to it.
  float frame = _options.frameSeconds;
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(frame >= static_cast<float>(MIN_FRAME_SECONDS) && frame <= static_cast<float>(MAX_FRAME_SECONDS))) {
    _optionsError = "--frame must be from " + DoubleToText(MIN_FRAME_SECONDS) + " to " +
                    DoubleToText(MAX_FRAME_SECONDS) + " seconds, got " + Quote(FloatToText(_options.frameSeconds));
    // Replaced only after the message has quoted the refused value. Wait relies on a usable
    // length: frames of zero seconds would not bring its end nearer.
    _options.frameSeconds = 1.0f / 60.0f;
  }
  AddCoreCommands();
}

// A word of 70 bytes comes out as its first 64, then ...' (70 bytes). The cut counts bytes and may
// split a UTF-8 character, which the dump in Execute tolerates.
std::string Driver::Quote(std::string_view word) {
  std::string out(1, '\'');
  out.append(word.substr(0, MAX_ECHO_BYTES));
  if (word.size() <= MAX_ECHO_BYTES) return out += '\'';
  return out.append("...' (").append(std::to_string(word.size())).append(" bytes)");
}

// Bytes past the limit are still consumed up to the newline, so the next call starts on a fresh
// line while memory stays bounded. A last line without a newline still counts as a line; false
// means that nothing at all was left.
bool Driver::ReadLine(std::istream& in, std::string& line, std::size_t limit, bool& cut) {
  line.clear();
  cut = false;
  std::streambuf* buf = in.rdbuf();
  bool any = false;
  for (;;) {
    int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return any;
    }
    any = true;
    if (c == '\n') return true;
    if (line.size() < limit)
      line.push_back(static_cast<char>(c));
    else
      cut = true;
  }
}

// Splits at spaces, tabs and carriage returns, so lines ending in CRLF work. There is no quoting:
// an argument cannot contain a blank.
std::vector<std::string> Driver::Split(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) i++;
    if (i >= line.size()) break;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') i++;
    words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

std::optional<double> Driver::Number(const std::string& text) { return ParseNumber(text); }

GameObject* Driver::FindPath(std::string_view path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    // Empty parts are dropped, so /A//B/ means the same as A/B.
    if (end > start) names.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  if (names.empty()) return nullptr;
  for (auto& root : World::Get().roots())
    if (GameObject* found = FindIn(root.get(), names)) return found;
  return nullptr;
}

// A name already registered is replaced in its place, so a module can override a core command.
void Driver::AddCommand(std::string name, int minArgs, int maxArgs, std::string usage, Handler handler) {
  for (auto& [n, c] : _commands)
    if (n == name) {
      c = Command{minArgs, maxArgs, std::move(usage), std::move(handler)};
      return;
    }
  _commands.emplace_back(std::move(name), Command{minArgs, maxArgs, std::move(usage), std::move(handler)});
}

// Unlike commands and state fields these add up: each function runs for each node, in the order of
// registration.
void Driver::AddNodeFields(std::function<void(GameObject*, json&)> describe) {
  _nodeFields.push_back(std::move(describe));
}

void Driver::AddStateField(std::string name, std::function<json()> value) {
  for (auto& [n, fn] : _stateFields)
    if (n == name) {
      fn = std::move(value);
      return;
    }
  _stateFields.emplace_back(std::move(name), std::move(value));
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames && !_finished; ++i) _options.frame(_options.frameSeconds);
}

void Driver::Wait(float seconds) {
  double end = Time::unscaledTimeAsDouble() + seconds;
  // A tolerance of a thousandth of a frame keeps float steps from adding one frame too many.
  double eps = _options.frameSeconds * 1e-3;
  while (Time::unscaledTimeAsDouble() + eps < end && !_finished) _options.frame(_options.frameSeconds);
}

json Driver::Node(GameObject* object) {
  json node = {{"path", object->path()}, {"active", object->activeInHierarchy()}};
  for (auto& describe : _nodeFields) describe(object, node);
  return node;
}

// Appends to one flat list, a parent before its children; the nesting shows only in each node's
// path.
void Driver::Tree(GameObject* object, json& out) {
  out.push_back(Node(object));
  for (auto& child : object->children()) Tree(child.get(), out);
}

void Driver::AddCoreCommands() {
  auto clock = [] {
    // Through text and back, so that the reply carries the decimal FloatToText writes and not the
    // digits of a widened float: 0.1f as a double prints as 0.10000000149011612.
    double time = ParseNumber(FloatToText(Time::unscaledTime())).value_or(0);
    return json{{"frame", Time::frameCount()}, {"time", time}};
  };
  AddCommand("step", 0, 1, "step [N]", [this, clock](const Args& a) {
    double n = 1;
    if (!a.empty()) {
      auto v = Number(a[0]);
      // Everything is checked before the cast to int below. NaN fails the comparison with its
      // floor, and infinity fails the upper bound. 0 is allowed and just reports the clock.
      if (!v || *v < 0 || *v != std::floor(*v) || *v > MAX_FRAMES)
        return DriverReply::Error("step: N must be a whole number of frames from 0 to " + std::to_string(MAX_FRAMES) +
                                  ", got " + Quote(a[0]));
      n = *v;
    }
    Step(static_cast<int>(n));
    return DriverReply::Ok(clock());
  });
  AddCommand("wait", 1, 1, "wait S", [this, clock](const Args& a) {
    auto v = Number(a[0]);
    // The same limit as for step, in seconds: about 600 at 1/60 s a frame.
    double most = MAX_FRAMES * static_cast<double>(frameSeconds());
    if (!v || !(*v >= 0 && *v <= most))
      return DriverReply::Error("wait: S must be a number of seconds from 0 to " +
                                FloatToText(static_cast<float>(most)) + " (" + std::to_string(MAX_FRAMES) +
                                " frames), got " + Quote(a[0]));
    Wait(static_cast<float>(*v));
    return DriverReply::Ok(clock());
  });
  AddCommand("pause", 0, 0, "pause", [](const Args&) {
    Engine::Pause(true);
    return DriverReply::Ok();
  });
  AddCommand("resume", 0, 0, "resume", [](const Args&) {
    Engine::Pause(false);
    return DriverReply::Ok();
  });
  AddCommand("quit", 0, 0, "quit", [this](const Args&) {
    Engine::Quit();
    // Tells Run to stop reading and not to call Engine::Quit a second time. The reply to this
    // command is still written.
    _finished = true;
    return DriverReply::Ok();
  });
  AddCommand("seed", 1, 1, "seed N", [](const Args& a) {
    auto v = Number(a[0]);
    if (!v || *v != std::floor(*v) || *v < 0 || *v > 4294967295.0)
      return DriverReply::Error("seed: N must be a whole number from 0 to 4294967295, got " + Quote(a[0]));
    Random::InitState(static_cast<std::uint32_t>(*v));
    return DriverReply::Ok();
  });
  AddCommand("tree", 0, 1, "tree [PATH]", [this](const Args& a) {
    json nodes = json::array();
    if (a.empty()) {
      for (auto& root : World::Get().roots()) Tree(root.get(), nodes);
    } else {
      GameObject* object = FindPath(a[0]);
      if (!object) return DriverReply::Error("tree: no object at path " + Quote(a[0]));
      Tree(object, nodes);
    }
    return DriverReply::Ok({{"nodes", std::move(nodes)}});
  });
  AddCommand("state", 0, 0, "state", [this](const Args&) {
    json state = json::object();
    // Inserting all keys first fixes their order, since a later assignment keeps a key's place.
    // Supplied fields come last, so they can override scene and timeScale, and names not in the
    // list go to the end.
    for (const char* key : kStateKeys) state[key] = nullptr;
    state["scene"] = SceneManager::activeSceneName();
    state["timeScale"] = Time::timeScale();
    for (auto& [name, fn] : _stateFields) state[name] = fn();
    return DriverReply::Ok({{"state", std::move(state)}});
  });
}

std::string Driver::Execute(std::string_view line) {
  json reply;
  // Tested before the split, so even an overlong comment gets this error, while a blank or comment
  // line of normal length gets no reply even when the options are bad.
  if (line.size() > MAX_LINE_BYTES) {
    reply = {{"ok", false},
             {"error", "the line is longer than " + std::to_string(MAX_LINE_BYTES) + " bytes: refused unread"}};
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
  }
  auto words = Split(line);
  if (words.empty() || words[0][0] == '#') return {};
  if (!_optionsError.empty()) {
    reply = {{"ok", false}, {"error", _optionsError}};
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
  }
  std::string name = words[0];
  Args args(words.begin() + 1, words.end());
  auto it = std::find_if(_commands.begin(), _commands.end(), [&](auto& c) { return c.first == name; });
  if (it == _commands.end()) {
    reply = {{"ok", false}, {"error", "unknown command " + Quote(name)}};
  } else if (static_cast<int>(args.size()) < it->second.minArgs || static_cast<int>(args.size()) > it->second.maxArgs) {
    reply = {{"ok", false},
             {"error", name + ": expected " + it->second.usage + ", got " + std::to_string(args.size()) + " argument" +
                           (args.size() == 1 ? "" : "s")}};
  } else {
    DriverReply r = it->second.handler(args);
    if (r.ok) {
      // Written first so that `ok` leads the reply; the handler's fields follow in their own
      // order.
      reply = json::object();
      reply["ok"] = true;
      if (r.fields.is_object())
        for (auto& [k, v] : r.fields.items()) reply[k] = v;
    } else {
      // Whatever a module's handler echoes, an error stays one short line.
      if (r.error.size() > MAX_ERROR_BYTES) r.error = r.error.substr(0, MAX_ERROR_BYTES) + "...";
      reply = {{"ok", false}, {"error", r.error}};
    }
  }
  // No indent keeps the reply on one line, as line breaks inside strings are escaped. Invalid
  // UTF-8 from an echoed word is replaced; the default handler would throw.
  return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

namespace {

#ifndef __EMSCRIPTEN__
volatile std::sig_atomic_t stopSignalled = 0;

// A stop asked by the system (kill, the terminal gone) ends the run as a quit does: the command
// under way finishes, no more is read (standard input is closed under a read that waits), and the
// quit handlers save. Installed for the length of one run, the old handlers put back after it.
class StopSignals {
 public:
  StopSignals() {
    // Cleared before the handlers go in, so a signal from an earlier run does not end this one.
    stopSignalled = 0;
    struct sigaction action {};
    action.sa_handler = [](int) {
      // Only a flag write and close, both allowed inside a signal handler.
      stopSignalled = 1;
      ::close(STDIN_FILENO);
    };
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a read that waits returns at once
    for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &action, &_previous[i]);
  }
  ~StopSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &_previous[i], nullptr);
  }
  static bool Stopped() { return stopSignalled != 0; }

 private:
  static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};
  std::array<struct sigaction, 3> _previous{};
};
#else
struct StopSignals {
  static bool Stopped() { return false; }
};
#endif

}  // namespace

int Driver::Run(std::istream& in, std::ostream& out, std::ostream& err) {
  // Lives until Run returns, so a further signal during Engine::Quit does not cut the quit
  // handlers short.
  [[maybe_unused]] StopSignals signals;
  if (!_optionsError.empty()) {
    err << "tindalo: " << _optionsError << '\n';
    _finished = true;
    return 2;
  }
  std::string line;
  bool cut = false;
  while (!_finished && !StopSignals::Stopped() && ReadLine(in, line, MAX_LINE_BYTES, cut)) {
    if (cut) line.push_back(' ');  // one byte past the limit: refused as too long
    std::string reply = Execute(line);
    if (reply.empty()) continue;
    out << reply << '\n';
    // Flushed for each reply, so a program that waits for the answer before sending its next
    // command does not hang.
    out.flush();
  }
  // End of input or a signal: quit here, as no quit command did.
  if (!_finished) {
    Engine::Quit();
    _finished = true;
  }
  return 0;
}

}  // namespace engine
