/*
 * Builds the typed forms of a call on one raw call that a subclass supplies. Calls with a single
 * request share one path, which encodes the request and sends it at once; the returned object then
 * takes over the call and the marshaller for the replies. A client-streaming call is only opened,
 * since its requests are still to come from the caller.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "protocol/rpc/client/client_call.h"
#include "protocol/rpc/wire/call_options.h"
#include "protocol/rpc/wire/method.h"

namespace Plovik::Rpc {

// What the generated clients make their calls through. An empty host leaves the choice to it.
class CallInvoker {
 public:
  virtual ~CallInvoker() = default;

  // Ownership passes to the caller. Send uses the result without a check, so an override must
  // return a call or throw, not give null.
  virtual std::unique_ptr<ClientCall> CreateCall(const MethodDescriptor& method,
                                                 std::string_view host,
                                                 const CallOptions& options) = 0;

  template <class Request, class Reply>
  Reply BlockingUnaryCall(const Method<Request, Reply>& method, std::string_view host,
                          const CallOptions& options, const Request& request) {
    // The temporary call object lives until Get has returned, so the call stays open during the
    // wait.
    return StartUnaryCall(method, host, options, request).Get();
  }

  template <class Request, class Reply>
  AsyncUnaryCall<Reply> StartUnaryCall(const Method<Request, Reply>& method, std::string_view host,
                                       const CallOptions& options, const Request& request) {
    return {Send(method, host, options, request), method.replyMarshaller};
  }

  template <class Request, class Reply>
  AsyncServerStreamingCall<Reply> StartServerStreamingCall(const Method<Request, Reply>& method,
                                                           std::string_view host,
                                                           const CallOptions& options,
                                                           const Request& request) {
    return {Send(method, host, options, request), method.replyMarshaller};
  }

  template <class Request, class Reply>
  AsyncClientStreamingCall<Request, Reply> StartClientStreamingCall(
      const Method<Request, Reply>& method, std::string_view host, const CallOptions& options) {
    // The whole method goes along, because this call has requests to encode as well as a reply to
    // decode.
    return {CreateCall(method, host, options), method};
  }

 private:
  template <class Request, class Reply>
  std::unique_ptr<ClientCall> Send(const Method<Request, Reply>& method, std::string_view host,
                                   const CallOptions& options, const Request& request) {
    std::string body;
    // Encoding comes before CreateCall, so if it throws, no call has been opened.
    AppendMessage(body, method.requestMarshaller, request);
    std::unique_ptr<ClientCall> call = CreateCall(method, host, options);
    call->Send(std::move(body));
    return call;
  }
};

}  // namespace Plovik::Rpc
