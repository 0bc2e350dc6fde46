#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/routine.h"

namespace PZ {

// Names a started routine without keeping it alive. An empty or stale handle does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Routine> routine) : routine_(std::move(routine)) {}

  bool IsRunning() const;
  void Stop();
  // Waits until the routine has ended or has been stopped.
  Routine Finished() const { return WaitFor(*this); }

 private:
  static Routine WaitFor(RoutineHandle handle);

  std::weak_ptr<Routine> routine_;
};

// Resumes every started routine once a frame, oldest first.
class Scheduler {
 public:
  // Runs the first step at once, and the second in the next frame. The handle is announced to
  // `handles` before that step, so that the step itself can already stop the routine through it.
  RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& handles);

  void BeginFrame() { dueCount_ = routines_.size(); }
  void ResumeAll();
  std::size_t Count() const { return routines_.size(); }

 private:
  std::vector<std::shared_ptr<Routine>> routines_;
  std::size_t dueCount_ = 0;  // Those that were started before this frame.
};

}  // namespace PZ
