#pragma once

#include "base/log.h"

namespace PZ::Log {

// Makes Qt's own messages, QML warnings among them, lines of this log.
void CaptureQtMessages();

}  // namespace PZ::Log
