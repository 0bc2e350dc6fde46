#pragma once

#include <stdexcept>
#include <string>

namespace PZ::Gameplays::GridSystem {

// An argument that is no member of its enumeration.
class ArgumentOutOfRangeError : public std::out_of_range {
 public:
  ArgumentOutOfRangeError(const char* paramName, int value)
      : std::out_of_range("Unexpected value: " + std::to_string(value)), ParamName(paramName) {}

  const char* ParamName;
};

// A state that the rules rule out.
class InvalidOperationError : public std::logic_error {
 public:
  explicit InvalidOperationError(const std::string& message) : std::logic_error(message) {}
};

// A combination for which there is no rule.
class NotImplementedError : public std::logic_error {
 public:
  explicit NotImplementedError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace PZ::Gameplays::GridSystem
