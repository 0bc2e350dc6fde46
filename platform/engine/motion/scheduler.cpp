/*
 * Steps the started routines from one list, each under a guard that keeps an exception from
 * stopping the others. BeginFrame fixes how many are due and ResumeAll steps just those, so it
 * needs a BeginFrame before it in every frame.
 */
#include "platform/engine/motion/scheduler.h"

#include "platform/engine/log.h"

namespace PZ {
namespace {

void Step(Routine& routine) {
  Log::Guard("a routine", [&] { routine.Resume(); });
}

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto routine = routine_.lock();
  return routine && !routine->IsDone();
}

void RoutineHandle::Stop() {
  if (const auto routine = routine_.lock()) routine->Stop();
}

Routine RoutineHandle::WaitFor(RoutineHandle handle) {
  while (handle.IsRunning()) co_await NextFrame();
}

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& handles) {
  // A copy of the pointer, because the first step may start further routines and so reallocate the
  // vector.
  const auto started = routines_.emplace_back(std::make_shared<Routine>(std::move(routine)));
  std::erase_if(handles, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  handles.emplace_back(started);
  Step(*started);
  return RoutineHandle(started);
}

void Scheduler::ResumeAll() {
  // By index, since a step may start further routines.
  for (std::size_t i = 0; i < dueCount_; ++i) Step(*routines_[i]);
  // The erasure below makes the old count stale.
  dueCount_ = 0;
  std::erase_if(routines_, [](const auto& routine) { return routine->IsDone(); });
}

}  // namespace PZ
