#pragma once

// The enumerations of the protocol, in namespace Plovik.

#include <string>

#include "protocol/messages/forward.h"
#include "protocol/schema/Enums.pb.h"

namespace Plovik {

std::string MemberName(const google::protobuf::EnumDescriptor& enumeration, int number);

// The short name of a value: "PlayerNotFound" for RESULT_TYPES_PLAYER_NOT_FOUND. A number that has
// no member gives its digits.
template <class Enum>
requires google::protobuf::is_proto_enum<Enum>::value std::string MemberName(Enum value) {
  return MemberName(*google::protobuf::GetEnumDescriptor<Enum>(), value);
}

}  // namespace Plovik
