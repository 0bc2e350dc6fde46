#pragma once

#include <chrono>
#include <string>

namespace Plovik::Models {

// Which version of the game tables this is.
struct ConfigMetadata {
  std::string Hash;
  std::chrono::system_clock::time_point UpdatedAt = std::chrono::system_clock::time_point::min();
};

}  // namespace Plovik::Models
