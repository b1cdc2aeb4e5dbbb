// A secret setting (an SDK key): it can be handed to the service that needs it, but it has no
// stream or text conversion, so it cannot end up in a log line or on screen by accident.
#pragma once

#include <string>
#include <utility>

namespace sdk {

class SecretString {
 public:
  SecretString() = default;
  explicit SecretString(std::string value) : _value(std::move(value)) {}

  // The only way to the text: for the service that consumes it, never for printing.
  const std::string& Reveal() const { return _value; }
  bool empty() const { return _value.empty(); }
  std::size_t size() const { return _value.size(); }
  friend bool operator==(const SecretString& a, const SecretString& b) { return a._value == b._value; }

 private:
  std::string _value;
};

}  // namespace sdk
