#pragma once

// The handles of running calls. One thread at a time uses a handle, but any thread may call Cancel.
// Destroying a handle cancels its call and waits for it to stop.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "protocol/rpc/wire/frame.h"
#include "protocol/rpc/wire/method.h"

namespace Plovik::Rpc {

// One call, in bytes: what a transport implements.
class ClientCall {
 public:
  virtual ~ClientCall() = default;

  // Hands over the frames of all requests, once, and returns at once. gRPC-Web is half duplex.
  virtual void Send(std::string body) = 0;
  // Waits for the payload of the next reply. Gives nothing once the call has ended well, and throws
  // once it has failed: an RpcException, or whatever its credentials threw.
  virtual std::optional<std::string> Receive() = 0;
  virtual void Cancel() = 0;

  // Waits for the end of a call that has exactly one reply.
  std::string ReceiveOnly();
};

// A running call that gives one reply.
template <class Reply>
class [[nodiscard]] AsyncUnaryCall {
 public:
  AsyncUnaryCall(std::unique_ptr<ClientCall> call, Marshaller<Reply> marshaller)
      : call_(std::move(call)), marshaller_(marshaller) {}

  // Waits for the reply, and can be asked once. Throws an RpcException when the call fails.
  Reply Get() { return marshaller_.Deserialize(call_->ReceiveOnly()); }
  void Cancel() { call_->Cancel(); }

 protected:
  ClientCall& call() { return *call_; }

 private:
  std::unique_ptr<ClientCall> call_;
  Marshaller<Reply> marshaller_;
};

// A running call that gives its replies as they arrive.
template <class Reply>
class [[nodiscard]] AsyncServerStreamingCall {
 public:
  AsyncServerStreamingCall(std::unique_ptr<ClientCall> call, Marshaller<Reply> marshaller)
      : call_(std::move(call)), marshaller_(marshaller) {}

  // Waits for the next reply; nothing after the last. Throws an RpcException when the call fails.
  std::optional<Reply> Read() {
    const std::optional<std::string> payload = call_->Receive();
    if (!payload) return std::nullopt;
    return marshaller_.Deserialize(*payload);
  }

  void Cancel() { call_->Cancel(); }

 private:
  std::unique_ptr<ClientCall> call_;
  Marshaller<Reply> marshaller_;
};

// A call that takes any number of requests and gives one reply: Write, Complete, then Get.
template <class Request, class Reply>
class [[nodiscard]] AsyncClientStreamingCall : private AsyncUnaryCall<Reply> {
 public:
  AsyncClientStreamingCall(std::unique_ptr<ClientCall> call, const Method<Request, Reply>& method)
      : AsyncUnaryCall<Reply>(std::move(call), method.replyMarshaller),
        marshaller_(method.requestMarshaller) {}

  // Throws std::bad_optional_access after Complete.
  void Write(const Request& request) { AppendMessage(unsent_.value(), marshaller_, request); }

  // Sends what has been written.
  void Complete() {
    if (unsent_) this->call().Send(*std::exchange(unsent_, std::nullopt));
  }

  // Completes the requests if need be, and waits for the reply.
  Reply Get() {
    Complete();
    return AsyncUnaryCall<Reply>::Get();
  }

  using AsyncUnaryCall<Reply>::Cancel;

 private:
  Marshaller<Request> marshaller_;
  std::optional<std::string> unsent_{std::in_place};
};

}  // namespace Plovik::Rpc
