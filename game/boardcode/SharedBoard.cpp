/*
 * Keeps at most one pending code in the engine's context: Request replaces it and Take empties it,
 * while FromFragment only parses text and stores nothing.
 */
#include "game/boardcode/SharedBoard.h"

#include "engine/core/Context.h"
#include "game/boardcode/BoardCode.h"

namespace {
struct PendingBoard {
  std::optional<std::string> code;
};
}  // namespace

void SharedBoard::Request(std::string code) { engine::Context::Get<PendingBoard>().code = std::move(code); }

std::optional<std::string> SharedBoard::Take() {
  std::optional<std::string> code;
  std::swap(code, engine::Context::Get<PendingBoard>().code);
  return code;
}

std::optional<std::string> SharedBoard::FromFragment(const std::string& fragment) {
  std::string_view rest(fragment);
  if (rest.size() > 4 * BoardCode::MAX_TEXT) return std::nullopt;
  if (!rest.empty() && rest.front() == '#') rest.remove_prefix(1);
  while (!rest.empty()) {
    const std::size_t end = rest.find('&');
    std::string_view part = rest.substr(0, end);
    // For "#x=1&b=AB" the first pass drops "x=1&" and the second returns "AB". A bare "b=" gives
    // an empty string, not none.
    if (part.substr(0, 2) == "b=") return std::string(part.substr(2));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return std::nullopt;
}
