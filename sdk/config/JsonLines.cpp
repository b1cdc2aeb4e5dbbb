#include "sdk/config/JsonLines.h"

#include <set>

#include "engine/core/Context.h"
#include "engine/core/Log.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/console.h>
#include <emscripten/emscripten.h>
#else
#include "sdk/config/RegularFile.h"
#endif

namespace sdk {
namespace {

// The log files whose failure this run has told (once each).
struct ReportedLogs {
  std::set<std::string> paths;
};

}  // namespace

// The browser writes every line to its console: it has no directory.
bool JsonLines::Writes([[maybe_unused]] const std::string& directory) {
#if defined(__EMSCRIPTEN__)
  return true;
#else
  return !directory.empty();
#endif
}

bool JsonLines::Append([[maybe_unused]] const std::string& directory, const std::string& fileName,
                       const nlohmann::ordered_json& line) {
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
#if defined(__EMSCRIPTEN__)
  std::string message = fileName + " " + text;
  emscripten_console_log(message.c_str());
  return true;
#else
  if (directory.empty()) return true;
  text += '\n';
  std::string path = directory + "/" + fileName, why;
  bool ok = RegularFile::Append(path, text, MAX_FILE_BYTES, why);
  if (!ok) {
    if (engine::Context::Get<ReportedLogs>().paths.insert(path).second)
      engine::Debug::LogWarning("service log: " + why);
  }
  return ok;
#endif
}

}  // namespace sdk
