#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <utility>

namespace PZ {

// A sequence of steps that a host resumes frame by frame.
//
//   Routine Blink() {
//     co_await FadeOut();    // Another routine, run to its end.
//     co_await NextFrame();  // The end of this step.
//     co_await FadeIn();
//   }
//
// Nothing runs before the first Resume. An awaited routine starts at once, and its caller goes on
// at once when it ends; an exception passes from it to its caller.
//
// A routine may be stopped or destroyed at any moment, even by its own code. The code that is
// running then goes on to its next co_await or its end, and neither it nor a caller runs again.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() noexcept { ++liveCount; }
    ~promise_type() { --liveCount; }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    Handle caller;  // The routine that awaits this one.
    Handle callee;  // The routine that this one awaits.
    std::exception_ptr failure;
    bool running = false;    // Resume is on the stack, so the frame must outlive its Routine.
    bool abandoned = false;  // Stopped while running: Resume frees the frame.

    static inline std::atomic<int> liveCount = 0;
  };

  // How many routines exist, started or not, running or awaited: what a test of leaks counts.
  static int LiveCount() noexcept { return promise_type::liveCount; }

  // A routine that has already ended.
  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine() { Stop(); }

  // Runs one step, and tells whether there are more. Throws what the routine did not catch.
  bool Resume();
  void Stop() noexcept;
  bool IsDone() const noexcept { return !handle_ || handle_.done(); }

  bool await_ready() const noexcept { return IsDone(); }
  void await_suspend(Handle caller) const noexcept;
  void await_resume() const;

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Ends the current step of a routine.
inline std::suspend_always NextFrame() { return {}; }

}  // namespace PZ
