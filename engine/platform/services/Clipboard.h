// Copying a text for the player to paste elsewhere: the browser's clipboard on the web, the
// window's clipboard on desktop (the window installs it). Every copy is recorded, so the headless
// driver and the tests see what the game copied.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Clipboard {
 public:
  // Records the text and hands it to the system's clipboard where there is one.
  static void Copy(const std::string& text);
  // The last text copied in this run, empty when none.
  static const std::string& last();

  // The windowed platform installs the system's clipboard; none only records.
  using SystemCopy = std::function<void(const std::string&)>;
  static void SetSystemCopy(SystemCopy copy);
};

}  // namespace engine
