/*
 * Finds an enumeration's value by number and shortens its schema name for display.
 */
#include "protocol/messages/enums.h"

#include <google/protobuf/descriptor.h>

#include "protocol/messages/message.h"

namespace Plovik {

std::string MemberName(const google::protobuf::EnumDescriptor& enumeration, int number) {
  const auto* member = enumeration.FindValueByNumber(number);
  if (!member) return std::to_string(number);
  // The cut goes by length alone, so value names must begin with the enumeration's name:
  // "ResultTypesOk" less the 11 letters of "ResultTypes" gives "Ok".
  return ToPascalCase(member->name()).substr(enumeration.name().size());
}

}  // namespace Plovik
