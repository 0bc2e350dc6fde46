#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Plovik::Backend {

// The three configuration files that the client fetches before it signs in: the defaults of
// assets/tables/cdn, each under the keys of a file of the same name in `overrideDir`.
class ContentHost {
 public:
  explicit ContentHost(std::filesystem::path overrideDir) : overrideDir_(std::move(overrideDir)) {}

  // The file at a URL's path, naming `serverAddress` as both servers. Throws when its override is
  // no JSON object, or no plain file of at most a megabyte.
  std::optional<std::string> Get(const std::string& path, const std::string& serverAddress) const;

 private:
  std::filesystem::path overrideDir_;
};

}  // namespace Plovik::Backend
