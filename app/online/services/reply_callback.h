#pragma once

#include <functional>

#include "protocol/messages/forward.h"

namespace PZ {

// Runs on the main thread when a call has been answered, whatever the reply's result code.
// May be empty.
template <class Rep>
using ReplyCallback = std::function<void(const Rep&)>;

// Runs on the main thread when a call that does not wait got no reply. May be empty.
using FailureCallback = std::function<void()>;

}  // namespace PZ
