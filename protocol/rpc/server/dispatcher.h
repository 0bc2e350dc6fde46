#pragma once

#include <map>
#include <string>

#include "protocol/rpc/server/service_binder.h"
#include "protocol/rpc/wire/http.h"

namespace Plovik::Rpc {

// The server's end of gRPC-Web in binary mode: a POST goes in and its response comes out.
//
//   dispatcher.AddService(MailService::BindService(mail));
//
// Once the services are added, any number of threads may dispatch.
class Dispatcher final : public ServiceBinder {
 public:
  void AddService(const ServerServiceDefinition& service);
  // Takes the place of an earlier handler of the method.
  void AddMethod(const MethodDescriptor& method, MethodHandler handler) override;

  // An RpcException of the handler becomes the status of the call, with the pushback that it
  // carries. Any other exception is logged and answered as Unknown, without its text.
  HttpResponse Dispatch(const HttpRequest& request) const;

 private:
  void Run(ServerCall& call) const;

  std::map<std::string, MethodHandler> handlers_;
};

// The response that sends the frames in `replies` and then ends the call with `status`; a failure
// without replies is sent in headers alone.
HttpResponse MakeResponse(const Status& status, std::string replies = {});

}  // namespace Plovik::Rpc
