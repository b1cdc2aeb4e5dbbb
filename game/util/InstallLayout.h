// Where an installed or built program finds its packaged resources: beside the executable, never
// through the build tree's path, so an installed game runs from any working directory and prefix.
// Also names the game to the desktop (application id, window class, window icon).
#pragma once

#include <string>
#include <vector>

class InstallLayout {
 public:
  // The desktop entry's and metainfo's id; the window's class is its last word, lower case.
  static constexpr const char* APP_ID = "io.tindalo.Tindalo";
  static constexpr const char* WINDOW_CLASS = "io.tindalo.Tindalo";
  // The window icon's resource under the asset folder.
  static constexpr const char* WINDOW_ICON = "Icons/tindalo-128";

  // The folder of the running program; empty when the system cannot say.
  static std::string ExecutableDirectory();
  // The asset folders to try for a program in `exeDir`, in order: an install's share/tindalo,
  // then a build tree's assets folder.
  static std::vector<std::string> AssetCandidates(const std::string& exeDir);
  // The first candidate that holds the packaged resources (its services.json), else `fallback`.
  static std::string AssetDirectory(const std::string& exeDir, const std::string& fallback);
  // `relative` taken from the running program's folder (a tool finding the build tree's folders
  // without compiling one in); from the working directory when the system cannot say.
  static std::string FromExecutable(const std::string& relative);
};
