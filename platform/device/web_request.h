#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <future>
#include <optional>
#include <stop_token>
#include <string>

#include "base/routine.h"
#include "protocol/rpc/client/https_client.h"

namespace PZ {

// One HTTPS GET, which runs on a thread of its own from its creation. Destroying it cancels it.
class WebRequest {
 public:
  static constexpr std::size_t kMaxTextBytes = 16 << 20;

  struct Options {
    std::string url;
    std::optional<std::chrono::seconds> timeout;
    // Takes the body in place of Result::text, whole or not at all, and never through a link.
    // Either holds at most 16 MiB.
    std::optional<std::filesystem::path> file;
    // A longer text fails the request as soon as it shows, and is read no further.
    std::size_t maxTextBytes = kMaxTextBytes;
  };

  struct Result {
    bool succeeded = false;
    std::string text;
    std::string error;
  };

  explicit WebRequest(Options options);
  ~WebRequest() { cancellation_.request_stop(); }

  Routine Finished() const;
  // Waits, unless the request has finished.
  const Result& result() const { return result_.get(); }
  // From 0 to 1. It stays at 0 until the end if the server does not tell the size.
  float progress() const { return progress_; }

 private:
  std::string Fetch(const Options& options, const Plovik::Rpc::HttpsOptions& https);

  std::stop_source cancellation_;
  std::atomic<float> progress_ = 0;
  std::shared_future<Result> result_;  // Last, since its end waits for the thread.
};

}  // namespace PZ
