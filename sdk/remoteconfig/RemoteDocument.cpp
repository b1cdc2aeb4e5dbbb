/*
 * Turns a body into a key-to-text map, all or nothing: the result is either ok with its entries,
 * or an error with no values.
 */
#include "sdk/remoteconfig/RemoteDocument.h"

#include <nlohmann/json.hpp>

namespace sdk {

RemoteDocument RemoteDocument::Parse(std::string_view body) {
  RemoteDocument doc;
  // The last argument turns parse exceptions off, so malformed text comes back as a discarded
  // value.
  auto root = nlohmann::ordered_json::parse(body.begin(), body.end(), nullptr, false);
  if (root.is_discarded()) {
    doc.error = "the body is not JSON";
    return doc;
  }
  if (!root.is_object()) {
    doc.error = "the body is not a JSON object";
    return doc;
  }
  for (auto& [key, value] : root.items()) {
    if (value.is_string()) {
      doc.values[key] = value.get<std::string>();
    } else if (value.is_number() || value.is_boolean()) {
      doc.values[key] = value.dump();
    } else {
      doc.error = "the value of '" + key + "' is not a text";
      doc.values.clear();
      return doc;
    }
  }
  doc.ok = true;
  return doc;
}

}  // namespace sdk
