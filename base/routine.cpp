#include "base/routine.h"

namespace PZ {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    Stop();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

bool Routine::Resume() {
  if (IsDone()) return false;

  // The step may move or destroy this object, so only the frame is used from here on.
  const Handle root = handle_;
  promise_type& state = root.promise();
  if (state.running) return true;

  Handle current = root;
  while (current.promise().callee) current = current.promise().callee;

  // Control comes back here between a caller and its callee: that is where a stop takes effect.
  state.running = true;
  while (current && !state.abandoned) {
    current.resume();
    if (current.done()) {
      current = current.promise().caller;
      if (current) current.promise().callee = {};
    } else {
      current = current.promise().callee;
    }
  }
  state.running = false;

  const std::exception_ptr failure = std::exchange(state.failure, {});
  const bool goesOn = !state.abandoned && !root.done();
  if (state.abandoned) root.destroy();
  if (failure) std::rethrow_exception(failure);
  return goesOn;
}

void Routine::Stop() noexcept {
  const Handle handle = std::exchange(handle_, {});
  if (!handle) return;
  if (handle.promise().running) {
    handle.promise().abandoned = true;
  } else {
    handle.destroy();
  }
}

void Routine::await_suspend(Handle caller) const noexcept {
  caller.promise().callee = handle_;
  handle_.promise().caller = caller;
}

void Routine::await_resume() const {
  if (handle_ && handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

}  // namespace PZ
