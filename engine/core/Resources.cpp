#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

namespace engine {
namespace {
std::string resourceRoot = "assets";
std::unordered_map<std::string, std::optional<std::string>> overrides;

std::optional<std::string> ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}
}  // namespace

void Resources::SetRoot(std::string root) { resourceRoot = std::move(root); }
const std::string& Resources::root() { return resourceRoot; }

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string Resources::Locate(std::string_view path, const std::vector<std::string>& extensions) {
  if (!IsSafePath(path)) return {};
  for (const auto& ext : extensions) {
    std::string file = resourceRoot + "/" + std::string(path) + ext;
    if (std::ifstream(file, std::ios::binary)) return file;
  }
  return {};
}

std::optional<std::string> Resources::LoadBytes(std::string_view path, const std::vector<std::string>& extensions) {
  std::string file = Locate(path, extensions);
  if (file.empty()) return std::nullopt;
  return ReadFile(file);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  if (auto it = overrides.find(std::string(path)); it != overrides.end()) return it->second;
  return LoadBytes(path, {".json", ".txt", ".xml", ""});
}

void Resources::Override(std::string path, std::optional<std::string> text) {
  overrides[std::move(path)] = std::move(text);
}

void Resources::ClearOverrides() { overrides.clear(); }

}  // namespace engine
