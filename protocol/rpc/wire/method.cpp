#include "protocol/rpc/wire/method.h"

#include "protocol/messages/message.h"
#include "protocol/rpc/wire/status.h"

namespace Plovik::Rpc {

void SerializeMessage(const Message& message, std::string& buffer) { WriteTo(message, buffer); }

void DeserializeMessage(std::string_view payload, Message& message) {
  try {
    ParseInto(payload, message);
  } catch (const DecodingError& error) {
    throw RpcException(StatusCode::Internal, error.what());
  }
}

std::string MethodDescriptor::FullName() const {
  return std::string("/").append(serviceName).append("/").append(name);
}

}  // namespace Plovik::Rpc
