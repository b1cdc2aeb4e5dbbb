// An append-only log of JSON objects, one a line, in a file of the data directory (the browser
// console on the web). Each line is written with one append, so a crash never splits a line; a
// link, FIFO or device in a log's place is never written through.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace sdk {

class JsonLines {
 public:
  // A log this large is moved aside (to its name + ".1") before the next line starts a new one.
  static constexpr std::size_t MAX_FILE_BYTES = std::size_t{8} << 20;

  // Appends `line` to directory/fileName; an empty directory writes nothing. False (and one log
  // line per file) when the file cannot be written.
  static bool Append(const std::string& directory, const std::string& fileName, const nlohmann::ordered_json& line);
  // Whether anything would be written for `directory`, so callers can skip building the line.
  static bool Writes(const std::string& directory);
};

}  // namespace sdk
