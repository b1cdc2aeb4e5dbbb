// Files the services read and write, under the same rules as the settings store: only regular
// files, opened without waiting (a FIFO or a device in a file's place can hold nothing up), and
// never more than a set size, so no start can hang or fill memory on what sits at a path.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

class RegularFile {
 public:
  // The contents of the regular file at `path`, of at most `maxBytes`; otherwise nullopt and
  // `why` says what stood in the way. A path that names a link is followed (it was given).
  static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes, std::string& why);

  // Appends `text` to the regular file at `path` (made when missing) in one write. A link, a
  // FIFO or a device at the path is refused. A file that would grow past `maxBytes` is first
  // moved aside to `path` + ".1" (replacing the older one), so a log never grows without end.
  static bool Append(const std::string& path, std::string_view text, std::size_t maxBytes, std::string& why);
};

}  // namespace sdk
