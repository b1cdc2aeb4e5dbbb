// Any bytes given to the driver, line by line, answer each line with nothing (a blank or comment
// line) or one JSON object on one line with an "ok" field; a refusal is a short error. An input
// that starts with byte 1 is repeated into one line past the longest the driver reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/headless/Driver.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// A small hierarchy for paths to find (or miss).
void BuildWorld() {
  engine::GameObject* dialog = engine::GameObject::Create("DialogShop");
  engine::GameObject* page = engine::GameObject::Create("Page", dialog->transform());
  engine::GameObject::Create("TubeItems3", page->transform());
  engine::GameObject::Create("..", dialog->transform());
}

void CheckReply(const std::string& reply) {
  if (reply.empty()) return;
  Check(reply.find('\n') == std::string::npos);
  auto json = nlohmann::json::parse(reply, nullptr, false);
  Check(json.is_object() && json.contains("ok") && json["ok"].is_boolean());
  if (!json["ok"].get<bool>()) {
    Check(json["error"].is_string());
    Check(json["error"].get_ref<const std::string&>().size() <= engine::Driver::MAX_ERROR_BYTES + 64);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  engine::Engine::Reset();
  BuildWorld();
  engine::Driver driver{engine::Driver::Options{}};
  if (!input.empty() && input[0] == '\x01') {
    std::string line;
    std::string_view unit = input.substr(1).empty() ? std::string_view("x") : input.substr(1);
    while (line.size() <= engine::Driver::MAX_LINE_BYTES) line.append(unit);
    std::string reply = driver.Execute(line);
    CheckReply(reply);
    Check(!reply.empty() && reply.find("\"ok\":false") != std::string::npos);
    return 0;
  }
  std::size_t start = 0;
  while (start <= input.size() && !driver.finished()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    CheckReply(driver.Execute(input.substr(start, end - start)));
    start = end + 1;
  }
  return 0;
}
