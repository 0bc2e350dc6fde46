#pragma once

#include <chrono>
#include <filesystem>

namespace Plovik::Backend {

// The PEM files with which a server proves who it is.
struct Certificate {
  std::filesystem::path certificateFile;  // What a client takes as its CA file.
  std::filesystem::path keyFile;
};

// The self-signed certificate for "localhost" and 127.0.0.1 in `directory`, which is made if need
// be and closed to all but its owner. A pair that is missing, damaged or within a month of its end
// is made anew, to last for `lifetime`. Throws std::runtime_error.
Certificate EnsureLocalhostCertificate(const std::filesystem::path& directory,
                                       std::chrono::days lifetime = std::chrono::days(825));

}  // namespace Plovik::Backend
