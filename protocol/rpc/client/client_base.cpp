/*
 * Wraps a client's invoker in one that puts the configured host into each call and passes the rest
 * on unchanged.
 */
#include "protocol/rpc/client/client_base.h"

namespace Plovik::Rpc {
namespace {

// Puts a configuration into effect.
class ConfiguredInvoker final : public CallInvoker {
 public:
  explicit ConfiguredInvoker(ClientBaseConfiguration configuration)
      : configuration_(std::move(configuration)) {}

  // The host passed in is ignored, so where such invokers are nested the innermost configuration's
  // host wins.
  std::unique_ptr<ClientCall> CreateCall(const MethodDescriptor& method, std::string_view,
                                         const CallOptions& options) override {
    if (!configuration_.invoker) {
      throw RpcException(StatusCode::Unimplemented, "The client has no channel.");
    }
    return configuration_.invoker->CreateCall(method, configuration_.host, options);
  }

 private:
  ClientBaseConfiguration configuration_;
};

}  // namespace

std::shared_ptr<CallInvoker> ClientBaseConfiguration::CreateDecoratedCallInvoker() const {
  // The copy shares ownership of the invoker, so the result may outlive this configuration.
  return std::make_shared<ConfiguredInvoker>(*this);
}

}  // namespace Plovik::Rpc
