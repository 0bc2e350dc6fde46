/*
 * Runs one HTTPS GET on a thread of its own and turns its outcome into a Result. The constructor
 * starts Fetch, which sends through SendUntilAnswered and gathers the body in a callback, piece by
 * piece. Failures are thrown, and the thread's lambda turns them into the result's error.
 * Meanwhile the owner can read progress_, request a stop, or poll the future once a frame in
 * Finished.
 */
#include "platform/device/web_request.h"

#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

#include "base/private_files.h"
#include "platform/device/device.h"
#include "protocol/rpc/client/https_client.h"

namespace PZ {
namespace {

using Plovik::Rpc::HttpResponse;
using Plovik::Rpc::HttpsClient;

constexpr int kMaxRedirects = 5;
constexpr std::size_t kMaxIgnoredBytes = 64 << 10;

bool IsSuccess(const HttpResponse& response) { return response.status / 100 == 2; }

// Follows redirects, which is safe as the request carries no credentials and stays on HTTPS.
void SendUntilAnswered(HttpsClient& client, HttpsClient::Request request) {
  for (int redirects = 0;; ++redirects) {
    const auto [outcome, error, response] = client.Send(request);
    if (outcome != HttpsClient::Outcome::Completed) throw std::runtime_error(error);
    if (IsSuccess(response)) return;

    const auto location = response.headers.Get("location");
    // Five redirects are followed, so at most six requests go out; the next redirect fails with
    // its own status, as does one without a location.
    if (response.status / 100 != 3 || !location || redirects == kMaxRedirects) {
      throw std::runtime_error(fmt::format("HTTP status {}", response.status));
    }
    const QUrl base(QString::fromStdString(request.url));
    request.url = base.resolved(QUrl(QString::fromUtf8(*location))).toEncoded().toStdString();
  }
}

// What the server says, or 0.
double SizeOf(const HttpResponse& response) {
  return std::atof(std::string(response.headers.Get("content-length").value_or("")).c_str());
}

float ShareOf(const HttpResponse& response, std::size_t received) {
  // With 512 of 2048 bytes the share is 0.25; the cap holds it at 1 if more arrives than was
  // announced.
  const double size = SizeOf(response);
  return size > 0 ? static_cast<float>(std::min(1.0, static_cast<double>(received) / size)) : 0;
}

}  // namespace

WebRequest::WebRequest(Options options) {
  // The settings are copied here, on the caller's thread, so the worker never touches the Device.
  auto run = [this, options = std::move(options), https = Device::Get().deployment().https()] {
    try {
      return Result{.succeeded = true, .text = Fetch(options, https)};
    } catch (const std::exception& failure) {
      return Result{.error = failure.what()};
    }
  };
  result_ = std::async(std::launch::async, std::move(run));
}

Routine WebRequest::Finished() const {
  do {
    co_await NextFrame();
  } while (result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
}

std::string WebRequest::Fetch(const Options& options, const Plovik::Rpc::HttpsOptions& https) {
  HttpsClient::Request request{.url = options.url};
  request.options.cancellation = cancellation_.get_token();
  if (options.timeout) request.options.deadline = Plovik::Rpc::DeadlineAfter(*options.timeout);
  std::string text;
  std::size_t ignored = 0;
  request.onBody = [&](const HttpResponse& response, std::string_view piece) {
    if (!IsSuccess(response)) {
      // A page that says why is not read to its end, should it have none.
      ignored += piece.size();
      // The count runs on across redirects, so all their pages together share the 64 KiB.
      if (ignored > kMaxIgnoredBytes) {
        throw std::runtime_error(fmt::format("HTTP status {}", response.status));
      }
      return;
    }
    // The announced size is checked too, so a body that is too long fails at its first piece.
    if (text.size() + piece.size() > options.maxTextBytes ||
        SizeOf(response) > static_cast<double>(options.maxTextBytes)) {
      throw std::runtime_error(
          fmt::format("The text is longer than {} bytes.", options.maxTextBytes));
    }
    text += piece;
    progress_ = ShareOf(response, text.size());
  };

  HttpsClient client(https);
  SendUntilAnswered(client, std::move(request));
  if (options.file) {
    // Reached only after a full success, so a failed request leaves an existing file as it was.
    WriteWholeFile(*options.file, text);
    text.clear();
  }
  progress_ = 1;
  return text;
}

}  // namespace PZ
