#pragma once

#include "protocol/messages/forward.h"

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

namespace PZ {

// A repeated field of a message, for headers that do without the messages' definitions.
template <class Dto>
using DtoList = google::protobuf::RepeatedPtrField<Dto>;

}  // namespace PZ
