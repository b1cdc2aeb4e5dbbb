// Packaged resources by path without extension ("Levels/Lv_12", "Audios/Effect/ting").
// Files live under one root folder (the build's assets, or the web bundle); tests may add
// in-memory texts. A missing resource is an empty result, never a crash.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  static void SetRoot(std::string root);
  static const std::string& root();
  // The text of the first existing file among path + ".json", ".txt", ".xml", or path itself.
  static std::optional<std::string> LoadText(std::string_view path);
  // The bytes of path + one of `extensions`, for binary loaders (images, sounds).
  static std::optional<std::string> LoadBytes(std::string_view path, const std::vector<std::string>& extensions);
  // The file path a resource resolves to, or empty when it does not exist.
  static std::string Locate(std::string_view path, const std::vector<std::string>& extensions);
  // Shadows a text resource (for tests); an empty optional makes it missing.
  static void Override(std::string path, std::optional<std::string> text);
  static void ClearOverrides();
  // The whole file at a file system path, read in bulk; empty when it cannot be read.
  static std::optional<std::string> ReadFile(const std::string& file);
  // A resource path is relative, with no "..", no backslash and no NUL.
  static bool IsSafePath(std::string_view path);
  // Asks for the resources whose paths start with `prefix` that the platform keeps away and
  // fetches when first needed (the browser's pictures of other themes, its fonts of other
  // scripts); they come later, when the platform says they arrived. Nothing where every resource
  // is at hand (no handler set).
  static void Want(const std::string& prefix);
  static void SetWantHandler(void (*handler)(const std::string& prefix));
  // Said by the platform when resources kept away have arrived (wanted ones, or the browser's
  // bundles fetched after the first frame); Arrivals() counts it, so a reader that cached a
  // missing resource knows to look again.
  static void NoteArrival() { ++arrivals; }
  static unsigned Arrivals() { return arrivals; }
  // Whether the platform is still fetching resources the first screens need (the browser's
  // pictures of the board and its sounds, fetched after its first frame), so the loading cover
  // stays up until they are here. False where every resource is at hand (no handler set).
  static bool Awaiting() { return awaitHandler && awaitHandler(); }
  static void SetAwaitHandler(bool (*handler)()) { awaitHandler = handler; }

 private:
  static inline unsigned arrivals = 0;
  static inline bool (*awaitHandler)() = nullptr;
};

}  // namespace engine
