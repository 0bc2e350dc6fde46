#pragma once

// What every message can do beyond its generated members, or does otherwise than they do: messages
// compare and hash by value, and a float of -0.0 counts as unset when it is written or merged.

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace Plovik {

using google::protobuf::Message;

// Bytes or stored text that are not a message of the expected type.
class DecodingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Appends the binary encoding to `output`.
void WriteTo(const Message& message, std::string& output);
std::string ToBytes(const Message& message);
// The number of bytes that WriteTo appends.
size_t CalculateSize(const Message& message);

// Replaces the message. Throws a DecodingError, and then leaves it empty.
void ParseInto(std::string_view bytes, Message& message);

template <class T>
T Parse(std::string_view bytes) {
  T message;
  ParseInto(bytes, message);
  return message;
}

// What is set in `other` overwrites, its sub-messages are merged and its lists are appended. Both
// are of one type.
void MergeFrom(Message& message, const Message& other);

// The same type, the same values and the same unknown fields. Floats compare by their bits.
bool Equals(const Message& a, const Message& b);
size_t Hash(const Message& message);

// JSON by the proto3 mapping, without the fields that are at their defaults. For log lines.
std::string ToString(const Message& message);

// A name of the schema as a property or member name: "hint_limit_n" gives "HintLimitN".
std::string ToPascalCase(std::string_view name);

}  // namespace Plovik

namespace plovik {

template <std::derived_from<Plovik::Message> T>
bool operator==(const T& a, const T& b) {
  return Plovik::Equals(a, b);
}

}  // namespace plovik
