#pragma once

// A message as a plain JSON object, the form in which it is stored on the device:
//
//   {"Hash":"a1","UpdatedAt":{"Seconds":1700000000,"Nanos":0}}
//
// Every field is there, in declaration order and under its name in PascalCase. Enumerations and
// 64-bit integers are numbers, an absent sub-message is null, and a float that JSON has no number
// for is "NaN", "Infinity" or "-Infinity". Unknown fields are left out.

#include <string>
#include <string_view>

#include "protocol/messages/message.h"

namespace Plovik {

std::string ToPlainJson(const Message& message);

// Replaces the message. A member without a field is ignored, and a field without a member keeps its
// default. Throws a DecodingError that names the member, and then leaves the message as it was.
void ParsePlainJsonInto(std::string_view text, Message& message);

template <class T>
T ParsePlainJson(std::string_view text) {
  T message;
  ParsePlainJsonInto(text, message);
  return message;
}

}  // namespace Plovik
