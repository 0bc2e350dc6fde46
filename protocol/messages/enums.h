#pragma once

// The enumerations of the protocol, in namespace Plovik.

#include "protocol/schema/Enums.pb.h"

namespace Plovik {
using namespace ::plovik;
}
