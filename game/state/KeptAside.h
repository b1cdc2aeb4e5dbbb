// A stored text that cannot be read is kept aside before anything is written over it: under the
// first of the keys BASE_backup, BASE_backup2, … that already holds it or is free; when every one
// is taken, the oldest makes room (each later one moves down a number, so a higher number always
// holds a newer text).
#pragma once

#include <string>

struct KeptAside {
  std::string key;       // where the text is kept; empty when it could not be written
  bool already = false;  // it was kept there before
  bool dropped = false;  // the oldest backup made room for it

  static std::string Key(const std::string& base, int index);
  static KeptAside Keep(const std::string& base, int count, const std::string& text);
};
