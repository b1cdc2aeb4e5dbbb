#include "engine/core/Resources.h"

#include <cstdio>
#include <unordered_map>

namespace engine {
namespace {
std::string resourceRoot = "assets";
std::unordered_map<std::string, std::optional<std::string>> overrides;

// One read of the whole open file into a buffer sized from its length (a stream copy goes a
// character at a time through the stream buffer, which costs the browser's file system dearly).
// Closes `in`.
std::optional<std::string> ReadAndClose(std::FILE* in) {
  std::string bytes;
  if (std::fseek(in, 0, SEEK_END) == 0) {
    long size = std::ftell(in);
    if (size > 0) bytes.resize(static_cast<std::size_t>(size));
    std::rewind(in);
  }
  std::size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), in);
  bytes.resize(got);
  // A file that grew or reports no length (a pipe) is read on to its end.
  char chunk[65536];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) bytes.append(chunk, n);
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return std::nullopt;
  return bytes;
}

// The resource file at `path` with the first of `extensions` that opens, opened; null when none
// does or the path is unsafe. `file` receives its name.
std::FILE* OpenFirst(std::string_view path, const std::vector<std::string>& extensions, std::string& file) {
  if (!Resources::IsSafePath(path)) return nullptr;
  for (const auto& ext : extensions) {
    file = resourceRoot;
    file.append("/").append(path).append(ext);
    if (std::FILE* in = std::fopen(file.c_str(), "rb")) return in;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> Resources::ReadFile(const std::string& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return std::nullopt;
  return ReadAndClose(in);
}

void Resources::SetRoot(std::string root) { resourceRoot = std::move(root); }

namespace {
void (*wantHandler)(const std::string&) = nullptr;
}  // namespace

void Resources::Want(const std::string& prefix) {
  if (wantHandler) wantHandler(prefix);
}

void Resources::SetWantHandler(void (*handler)(const std::string& prefix)) { wantHandler = handler; }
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
  std::string file;
  std::FILE* in = OpenFirst(path, extensions, file);
  if (!in) return {};
  std::fclose(in);
  return file;
}

// Opened once: the file found is the file read.
std::optional<std::string> Resources::LoadBytes(std::string_view path, const std::vector<std::string>& extensions) {
  std::string file;
  std::FILE* in = OpenFirst(path, extensions, file);
  if (!in) return std::nullopt;
  return ReadAndClose(in);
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
