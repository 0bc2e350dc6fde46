#pragma once

// The server's side of a call, and how a service's operations are tied to their methods.

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "protocol/rpc/wire/call_options.h"
#include "protocol/rpc/wire/frame.h"
#include "protocol/rpc/wire/method.h"
#include "protocol/rpc/wire/status.h"

namespace Plovik::Rpc {

// What an operation knows of its call besides the messages.
struct ServerCallContext {
  std::string method;  // The path, such as "/plovik.MailService/GetMails".
  Metadata requestHeaders;
  Deadline deadline;
  std::stop_token cancellation;  // Set when the server stops.
};

// One call, in bytes.
struct ServerCall {
  ServerCallContext context;
  std::string_view unreadBody;
  std::string replyBody;

  // The payload of the next request; nothing after the last. Throws an RpcException for a bad body.
  std::optional<std::string> Receive();
  // The payload of a call that has exactly one request.
  std::string ReceiveOnly();
};

// The requests of a client-streaming call.
template <class Request>
class ServerStreamReader {
 public:
  ServerStreamReader(ServerCall& call, Marshaller<Request> marshaller)
      : call_(call), marshaller_(marshaller) {}

  // The next request; nothing after the last.
  std::optional<Request> Read() {
    const std::optional<std::string> payload = call_.Receive();
    if (!payload) return std::nullopt;
    return marshaller_.Deserialize(*payload);
  }

 private:
  ServerCall& call_;
  Marshaller<Request> marshaller_;
};

// The replies of a server-streaming call.
template <class Reply>
class ServerStreamWriter {
 public:
  ServerStreamWriter(ServerCall& call, Marshaller<Reply> marshaller)
      : call_(call), marshaller_(marshaller) {}

  void Write(const Reply& reply) { AppendMessage(call_.replyBody, marshaller_, reply); }

 private:
  ServerCall& call_;
  Marshaller<Reply> marshaller_;
};

using MethodHandler = std::function<void(ServerCall&)>;

// Takes the methods of a service. The service must outlive the handlers.
class ServiceBinder {
 public:
  virtual ~ServiceBinder() = default;

  // The handler is empty when the service has no implementation.
  virtual void AddMethod(const MethodDescriptor& method, MethodHandler handler) = 0;

  // Unary.
  template <class Service, class Request, class Reply>
  void Bind(const Method<Request, Reply>& method, Service* service,
            Reply (Service::*operation)(const Request&, ServerCallContext&)) {
    AddMethod(
        method, !service ? MethodHandler() : [=](ServerCall& call) {
          const Request request = method.requestMarshaller.Deserialize(call.ReceiveOnly());
          AppendMessage(call.replyBody, method.replyMarshaller,
                        (service->*operation)(request, call.context));
        });
  }

  // Server-streaming.
  template <class Service, class Request, class Reply>
  void Bind(const Method<Request, Reply>& method, Service* service,
            void (Service::*operation)(const Request&, ServerStreamWriter<Reply>&,
                                       ServerCallContext&)) {
    AddMethod(
        method, !service ? MethodHandler() : [=](ServerCall& call) {
          const Request request = method.requestMarshaller.Deserialize(call.ReceiveOnly());
          ServerStreamWriter<Reply> replies(call, method.replyMarshaller);
          (service->*operation)(request, replies, call.context);
        });
  }

  // Client-streaming.
  template <class Service, class Request, class Reply>
  void Bind(const Method<Request, Reply>& method, Service* service,
            Reply (Service::*operation)(ServerStreamReader<Request>&, ServerCallContext&)) {
    AddMethod(
        method, !service ? MethodHandler() : [=](ServerCall& call) {
          ServerStreamReader<Request> requests(call, method.requestMarshaller);
          AppendMessage(call.replyBody, method.replyMarshaller,
                        (service->*operation)(requests, call.context));
        });
  }
};

// The methods of one service with their handlers, in declaration order.
struct ServerServiceDefinition final : ServiceBinder {
  struct Entry {
    MethodDescriptor method;
    MethodHandler handler;
  };

  void AddMethod(const MethodDescriptor& method, MethodHandler handler) override;

  std::vector<Entry> methods;
};

}  // namespace Plovik::Rpc
