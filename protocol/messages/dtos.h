#pragma once

// The records that the services share, in namespace Plovik.

#include "protocol/messages/enums.h"
#include "protocol/schema/Dtos.pb.h"
