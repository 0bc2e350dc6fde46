#pragma once

#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace Plovik::Rpc {

// The kinds of call, with the numbers that gRPC gives them.
enum class MethodType { Unary = 0, ClientStreaming = 1, ServerStreaming = 2 };

// Appends the payload of a message to `buffer`.
void SerializeMessage(const google::protobuf::Message& message, std::string& buffer);
// Throws an RpcException when the payload is not a message of that type.
void DeserializeMessage(std::string_view payload, google::protobuf::Message& message);

// Turns messages of one type into payloads and back.
template <class T>
struct Marshaller {
  void Serialize(const T& message, std::string& buffer) const { SerializeMessage(message, buffer); }

  T Deserialize(std::string_view payload) const {
    T message;
    DeserializeMessage(payload, message);
    return message;
  }
};

// Names one call of a service.
struct MethodDescriptor {
  MethodType type;
  std::string_view serviceName;
  std::string_view name;

  // The path on the wire, such as "/plovik.MailService/GetMails".
  std::string FullName() const;
};

// A call together with the types that it carries.
template <class Request, class Reply>
struct Method : MethodDescriptor {
  Marshaller<Request> requestMarshaller;
  Marshaller<Reply> replyMarshaller;
};

}  // namespace Plovik::Rpc
