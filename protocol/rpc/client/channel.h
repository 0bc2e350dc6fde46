#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "protocol/rpc/client/call_invoker.h"
#include "protocol/rpc/client/https_client.h"
#include "protocol/rpc/client/retry_policy.h"

namespace Plovik::Rpc {

// What a credential step knows of the call that it serves.
struct CallCredentialsContext {
  std::string method;  // The path, such as "/plovik.MailService/GetMails".
  // Set when the call has been given up. The call's handle waits for the step when it is destroyed,
  // so a step that makes a call of its own should pass this on.
  std::stop_token cancellation;
  // Set when the server refused the credentials of the attempt before, as Unauthenticated: when
  // that attempt set out. The step may renew them; new ones from after that moment serve as well.
  std::optional<Clock::time_point> refusedAttemptStart;
};

// Adds to the headers of a call. It runs on the call's own thread before each attempt, and may
// block. What it throws fails the call and reaches the caller unchanged.
//
// A call whose credentials are refused is sent again at once, once, with what the step gives then,
// unless that is what was refused.
using CallCredentials = std::function<void(const CallCredentialsContext&, Metadata& headers)>;

struct ChannelOptions {
  HttpsOptions https;
  CallCredentials credentials;
  RetryPolicy retryPolicy;
};

// The client's end of gRPC-Web in binary mode, to one server. Any number of threads may call at
// once, and a running call outlives its channel.
//
//   const MailService::MailServiceClient mail(std::make_shared<Channel>("https://example.org"));
//   GetMailsRep reply = mail.GetMails(GetMailsReq(), {.deadline = DeadlineAfter(5s)});
class Channel final : public CallInvoker {
 public:
  // Connects at the first call. With an address that is not https, every call fails as
  // FailedPrecondition before its credentials are asked for.
  explicit Channel(std::string address, ChannelOptions options = {});

  std::unique_ptr<ClientCall> CreateCall(const MethodDescriptor& method, std::string_view host,
                                         const CallOptions& options) override;

  // Cancels every running call, and every later one.
  void Shutdown();

 private:
  struct Shared;
  class Call;

  std::shared_ptr<Shared> shared_;
};

}  // namespace Plovik::Rpc
