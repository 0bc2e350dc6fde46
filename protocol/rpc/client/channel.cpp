#include "protocol/rpc/client/channel.h"

#include <thread>
#include <utility>

#include "protocol/rpc/client/reply_queue.h"
#include "protocol/rpc/client/reply_reader.h"
#include "protocol/rpc/wire/wire_headers.h"

namespace Plovik::Rpc {
namespace {

StatusCode CodeOf(HttpsClient::Outcome outcome) {
  switch (outcome) {
    case HttpsClient::Outcome::Completed:
      return StatusCode::OK;
    case HttpsClient::Outcome::Cancelled:
      return StatusCode::Cancelled;
    case HttpsClient::Outcome::DeadlineExceeded:
      return StatusCode::DeadlineExceeded;
    case HttpsClient::Outcome::Refused:
      return StatusCode::Internal;
    case HttpsClient::Outcome::Failed:
      break;
  }
  return StatusCode::Unavailable;
}

}  // namespace

// What a channel and its calls own together.
struct Channel::Shared {
  Shared(std::string host, ChannelOptions chosen)
      : address(std::move(host)), options(std::move(chosen)), https(options.https) {}

  const std::string address;
  const ChannelOptions options;
  HttpsClient https;
  std::stop_source shutdown;
};

// One call with all its attempts, which run on a thread of its own.
class Channel::Call final : public ClientCall {
 public:
  Call(std::shared_ptr<Shared> channel, std::string path, CallOptions options)
      : channel_(std::move(channel)),
        path_(std::move(path)),
        options_(std::move(options)),
        replies_(options_.deadline),
        onCancellation_(options_.cancellation, Canceller{this}),
        onShutdown_(channel_->shutdown.get_token(), Canceller{this}) {}

  ~Call() override { Cancel(); }

  void Send(std::string body) override {
    thread_ = std::jthread([this, body = std::move(body)] {
      std::exception_ptr failure;
      try {
        Run(body);
      } catch (...) {
        failure = std::current_exception();
      }
      replies_.Close(std::move(failure));
    });
  }

  std::optional<std::string> Receive() override { return replies_.Pop(); }

  void Cancel() override {
    replies_.Close(
        std::make_exception_ptr(RpcException(StatusCode::Cancelled, "The call was cancelled.")));
    stop_.request_stop();
  }

 private:
  struct Canceller {
    Call* call;
    void operator()() const { call->Cancel(); }
  };

  void Run(std::string_view body) {
    if (!IsHttpsUrl(channel_->address)) {
      // The address may be of any length, and the message is logged at each try.
      constexpr std::size_t kShownLength = 100;
      std::string shown = channel_->address.substr(0, kShownLength);
      if (shown.size() < channel_->address.size()) shown += "...";
      throw RpcException(StatusCode::FailedPrecondition,
                         "The server's address is not a usable https URL: " + shown);
    }
    replies_.Pause({});  // A call that is over before it began asks for no credentials.

    const RetryPolicy& policy = channel_->options.retryPolicy;
    bool isRenewed = false;
    Metadata credentials = Credentials({});
    for (int attemptsMade = 0, backoffs = 0;;) {
      const Clock::time_point start = Clock::now();
      const Attempted attempt = Attempt(body, HeadersOfAttempt(credentials, attemptsMade++));
      const Status& status = attempt.ending.status;
      if (status.code == StatusCode::OK) return;

      // Refused credentials may only be old, as when the server has revoked them before their
      // time or the device's clock is late; the server did nothing with the call. The same ones
      // again would only be refused again.
      if (status.code == StatusCode::Unauthenticated && !attempt.committed && !isRenewed &&
          channel_->options.credentials) {
        isRenewed = true;
        Metadata renewed = Credentials(start);
        if (renewed == credentials) throw RpcException(status);
        credentials = std::move(renewed);
        continue;
      }

      // A wait for longer than the call may last ends it now, with what the server said and the
      // wait that it asks of whoever sends the call again.
      const auto pushback = FindRetryPushback(attempt.ending.trailers);
      if (attempt.committed || !policy.AllowsRetry(attemptsMade, status.code) ||
          (pushback && (pushback->count() < 0 ||
                        (options_.deadline && Clock::now() + *pushback >= *options_.deadline)))) {
        throw RpcException(status, pushback);
      }
      // The server's pushback takes the place of the backoff, which then grows from the start.
      if (pushback) {
        backoffs = 0;
        replies_.Pause(*pushback);
      } else {
        replies_.Pause(std::chrono::duration_cast<Clock::duration>(policy.Backoff(++backoffs)));
      }
      // Each attempt asks for credentials anew, so that a retry after a long pause sends a token
      // that is still good.
      credentials = Credentials({});
    }
  }

  // The caller's headers with what the credential step adds.
  Metadata Credentials(std::optional<Clock::time_point> refusedAttemptStart) const {
    Metadata headers = options_.headers;
    if (const CallCredentials& credentials = channel_->options.credentials) {
      credentials({path_, stop_.get_token(), refusedAttemptStart}, headers);
    }
    return headers;
  }

  Metadata HeadersOfAttempt(Metadata headers, int attemptsMade) const {
    headers.Add("content-type", kContentType);
    headers.Add("accept", kContentType);
    headers.Add("x-grpc-web", "1");
    if (options_.deadline) {
      headers.Add("grpc-timeout", FormatTimeout(*options_.deadline - Clock::now()));
    }
    if (attemptsMade > 0) headers.Add("grpc-previous-rpc-attempts", std::to_string(attemptsMade));
    return headers;
  }

  struct Attempted {
    ReplyReader::Ending ending;
    // As in gRPC, an attempt whose reply has begun is final. A failure before any response, an
    // answer from something on the way, or a status before any message (in the headers, or in a
    // body of one trailer frame) may be tried again.
    bool committed = false;
  };

  Attempted Attempt(std::string_view body, Metadata headers) {
    ReplyReader reader([this](std::string payload) { replies_.Push(std::move(payload)); });
    try {
      const HttpsClient::Result result = channel_->https.Send(
          {.url = channel_->address + path_,
           .body = body,
           .options = {std::move(headers), options_.deadline, stop_.get_token()},
           .onBody = std::bind_front(&ReplyReader::Feed, &reader)});
      // Once the server has said how the call ended, a connection that breaks changes nothing.
      if (result.outcome == HttpsClient::Outcome::Completed || reader.HasTrailers()) {
        return {reader.Finish(result.response), reader.HasBegun()};
      }
      return {{{CodeOf(result.outcome), result.error}}, reader.HasBegun()};
    } catch (const RpcException& failure) {
      return {{failure.status()}, reader.HasBegun()};
    }
  }

  const std::shared_ptr<Shared> channel_;
  const std::string path_;
  const CallOptions options_;
  ReplyQueue replies_;
  std::stop_source stop_;
  std::stop_callback<Canceller> onCancellation_;
  std::stop_callback<Canceller> onShutdown_;
  std::jthread thread_;  // Last, so that it is joined while the rest still stands.
};

Channel::Channel(std::string address, ChannelOptions options) {
  while (address.ends_with('/')) address.pop_back();
  shared_ = std::make_shared<Shared>(std::move(address), std::move(options));
}

std::unique_ptr<ClientCall> Channel::CreateCall(const MethodDescriptor& method,
                                                std::string_view host, const CallOptions& options) {
  CallOptions own = options;
  if (!host.empty()) own.headers.Add("host", host);
  return std::make_unique<Call>(shared_, method.FullName(), std::move(own));
}

void Channel::Shutdown() { shared_->shutdown.request_stop(); }

}  // namespace Plovik::Rpc
