// One numeric parameter of an analytics event: a name and a float value.
#pragma once

#include <string>

class EventParam {
 public:
  std::string ParamName;
  float Value = 0;

  EventParam(std::string paramName, float value) : ParamName(std::move(paramName)), Value(value) {}
};
