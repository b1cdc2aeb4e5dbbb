// The remote-configuration document: a JSON object of key → text. Numbers and booleans are taken
// as their JSON text; a body that is not a JSON object, or a nested value, is an error.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sdk {

struct RemoteDocument {
  bool ok = false;
  std::string error;
  std::map<std::string, std::string> values;

  static RemoteDocument Parse(std::string_view body);
};

}  // namespace sdk
