/*
 * Works out resource paths from the running program's own location, which Linux gives as the
 * target of /proc/self/exe. When that cannot be read the folder is empty, and the functions that
 * build on it use their fallback.
 */
#include "game/util/InstallLayout.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string InstallLayout::ExecutableDirectory() {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) return {};
  return exe.parent_path().string();
}

std::vector<std::string> InstallLayout::AssetCandidates(const std::string& exeDir) {
  if (exeDir.empty()) return {};
  fs::path dir(exeDir);
  // For a program in /opt/game/bin these are /opt/game/share/tindalo and /opt/game/assets.
  return {(dir.parent_path() / "share" / "tindalo").string(), (dir.parent_path() / "assets").string()};
}

std::string InstallLayout::AssetDirectory(const std::string& exeDir, const std::string& fallback) {
  std::error_code error;
  for (const std::string& candidate : AssetCandidates(exeDir))
    if (fs::is_regular_file(fs::path(candidate) / "services.json", error)) return candidate;
  // Returned as given, without a look for services.json in it.
  return fallback;
}

std::string InstallLayout::FromExecutable(const std::string& relative) {
  std::string exeDir = ExecutableDirectory();
  if (exeDir.empty()) return relative;
  // "../assets" from /opt/game/bin becomes /opt/game/assets; this is done on the text alone, so
  // the folder need not exist.
  return (fs::path(exeDir) / relative).lexically_normal().string();
}
