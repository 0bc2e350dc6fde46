#pragma once

#include <memory>
#include <string>
#include <utility>

#include "protocol/rpc/client/call_invoker.h"
#include "protocol/rpc/wire/status.h"

namespace Plovik::Rpc {

// All that a client is made of.
struct ClientBaseConfiguration {
  std::shared_ptr<CallInvoker> invoker;  // Without one, every call fails as Unimplemented.
  std::string host;                      // Empty for the host of the channel's address.

  // The invoker, made to name the host in every call.
  std::shared_ptr<CallInvoker> CreateDecoratedCallInvoker() const;
};

// The base of every generated client. A client never changes, so threads may share it, and it keeps
// its channel alive.
template <class Client>
class ClientBase {
 public:
  virtual ~ClientBase() = default;

  // A client like this one whose calls name another host.
  std::unique_ptr<Client> WithHost(std::string host) const {
    return NewInstance({configuration_.invoker, std::move(host)});
  }

 protected:
  explicit ClientBase(ClientBaseConfiguration configuration)
      : configuration_(std::move(configuration)),
        invoker_(configuration_.CreateDecoratedCallInvoker()) {}

  virtual std::unique_ptr<Client> NewInstance(ClientBaseConfiguration configuration) const = 0;

  CallInvoker& invoker() const { return *invoker_; }

 private:
  ClientBaseConfiguration configuration_;
  std::shared_ptr<CallInvoker> invoker_;
};

}  // namespace Plovik::Rpc
