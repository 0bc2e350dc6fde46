#pragma once

// The text of the generated files. A name between two dollar signs is filled in.

namespace Plovik::StubTemplates {

// What one kind of call looks like.
struct CallKind {
  const char* methodType;
  const char* serverResult;
  const char* serverParameters;
};

inline constexpr CallKind kUnary = {"Unary", "$Reply$", "const $Request$&"};
inline constexpr CallKind kServerStreaming = {
    "ServerStreaming", "void", "const $Request$&, Rpc::ServerStreamWriter<$Reply$>&"};
inline constexpr CallKind kClientStreaming = {"ClientStreaming", "$Reply$",
                                              "Rpc::ServerStreamReader<$Request$>&"};

// One way to make a call. The client has it twice: with the options one by one, and in one piece.
struct CallForm {
  const char* suffix;
  const char* result;
  const char* invoke;
};

inline constexpr CallForm kBlockingForm = {"", "$Reply$", "BlockingUnaryCall"};
inline constexpr CallForm kAsyncForm = {"Async", "Rpc::AsyncUnaryCall<$Reply$>", "StartUnaryCall"};
inline constexpr CallForm kServerStreamingForm = {"", "Rpc::AsyncServerStreamingCall<$Reply$>",
                                                  "StartServerStreamingCall"};
inline constexpr CallForm kClientStreamingForm = {
    "", "Rpc::AsyncClientStreamingCall<$Request$, $Reply$>", "StartClientStreamingCall"};

inline constexpr char kForwardHeader[] = R"(// Generated from the schema. Do not edit.
#pragma once

namespace plovik {
$declarations$}  // namespace plovik

namespace Plovik {
using namespace ::plovik;
}
)";

inline constexpr char kHeader[] = R"(// Generated from $file$. Do not edit.
#pragma once

#include "protocol/messages/enums.h"
#include "protocol/rpc/client/client_base.h"
#include "protocol/rpc/server/service_binder.h"
#include "protocol/schema/$stem$.pb.h"

namespace Plovik {

struct $stem$Reflection {
  static const google::protobuf::FileDescriptor& Descriptor();
};

class $Service$ {
 public:
  $Service$() = delete;

  static constexpr std::string_view ServiceName = "$fullName$";

$marshallers$
$methods$
  static const google::protobuf::ServiceDescriptor& Descriptor();

  // An operation that is not overridden answers Unimplemented.
  class $Service$Base {
   public:
    virtual ~$Service$Base() = default;

$serverDeclarations$
   protected:
    $Service$Base() = default;
  };

  class $Service$Client : public Rpc::ClientBase<$Service$Client> {
   public:
    // Over a channel, or any other invoker.
    explicit $Service$Client(std::shared_ptr<Rpc::CallInvoker> invoker);

$clientDeclarations$
   protected:
    $Service$Client();
    explicit $Service$Client(Rpc::ClientBaseConfiguration configuration);

    std::unique_ptr<$Service$Client> NewInstance(
        Rpc::ClientBaseConfiguration configuration) const override;
  };

  static Rpc::ServerServiceDefinition BindService($Service$Base& service);
  // Without a service, the methods are added without handlers.
  static void BindService(Rpc::ServiceBinder& binder, $Service$Base* service);
};

}  // namespace Plovik
)";

inline constexpr char kSource[] = R"(// Generated from $file$. Do not edit.
#include "$path$.h"

#include <google/protobuf/descriptor.h>

namespace Plovik {

using Base = $Service$::$Service$Base;
using Client = $Service$::$Service$Client;

const google::protobuf::FileDescriptor& $stem$Reflection::Descriptor() {
  return *google::protobuf::DescriptorPool::generated_pool()->FindFileByName("$file$");
}

const google::protobuf::ServiceDescriptor& $Service$::Descriptor() {
  return *$stem$Reflection::Descriptor().service(0);
}

Rpc::ServerServiceDefinition $Service$::BindService(Base& service) {
  Rpc::ServerServiceDefinition definition;
  BindService(definition, &service);
  return definition;
}

void $Service$::BindService(Rpc::ServiceBinder& binder, Base* service) {
$bindings$}
$serverDefinitions$
Client::$Service$Client() : ClientBase(Rpc::ClientBaseConfiguration()) {}

Client::$Service$Client(std::shared_ptr<Rpc::CallInvoker> invoker)
    : ClientBase(Rpc::ClientBaseConfiguration{std::move(invoker), {}}) {}

Client::$Service$Client(Rpc::ClientBaseConfiguration configuration)
    : ClientBase(std::move(configuration)) {}

std::unique_ptr<Client> Client::NewInstance(Rpc::ClientBaseConfiguration configuration) const {
  return std::unique_ptr<Client>(new Client(std::move(configuration)));
}
$clientDefinitions$
}  // namespace Plovik
)";

inline constexpr char kMarshaller[] =
    "  static constexpr Rpc::Marshaller<$Type$> $marshaller${};\n";

inline constexpr char kMethod[] =
    R"(  static constexpr Rpc::Method<$Request$, $Reply$> Method_$Call${
      {Rpc::MethodType::$methodType$, ServiceName, "$Call$"},
      $requestMarshaller$, $replyMarshaller$};
)";

inline constexpr char kBinding[] = "  binder.Bind(Method_$Call$, service, &Base::$Call$);\n";

inline constexpr char kServerDeclaration[] =
    "    virtual $serverResult$ $Call$($serverParameters$, Rpc::ServerCallContext&);\n";

inline constexpr char kServerDefinition[] = R"(
$serverResult$ Base::$Call$($serverParameters$, Rpc::ServerCallContext&) {
  throw Rpc::RpcException(Rpc::StatusCode::Unimplemented, "");
}
)";

inline constexpr char kClientDeclaration[] = R"(    virtual $result$ $Form$(
        $requestParameter$const Rpc::Metadata& headers = {}, Rpc::Deadline deadline = {},
        std::stop_token cancellation = {}) const;
    virtual $result$ $Form$(
        $requestParameter$const Rpc::CallOptions& options) const;
)";

inline constexpr char kClientDefinition[] = R"(
$result$ Client::$Form$(
    $requestParameter$const Rpc::Metadata& headers, Rpc::Deadline deadline,
    std::stop_token cancellation) const {
  return $Form$($requestFirst$Rpc::CallOptions{headers, deadline, std::move(cancellation)});
}

$result$ Client::$Form$(
    $requestParameter$const Rpc::CallOptions& options) const {
  return invoker().$invoke$(Method_$Call$, {}, options$requestLast$);
}
)";

}  // namespace Plovik::StubTemplates
