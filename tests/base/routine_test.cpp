/*
 * Checks how routines that await one another run under a host that calls Resume once a frame. A
 * Resume runs on through nested routines until one waits for a frame, and returns false once
 * nothing is left to run.
 */
#include "base/routine.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace PZ {
namespace {

Routine Write(std::string& trace, char letter, int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  trace += letter;
}

// The action is taken by value, so the coroutine keeps it until the body runs at a later Resume.
Routine Call(std::function<void()> action) {
  action();
  co_return;
}

Routine Both(Routine first, Routine second) {
  co_await first;
  co_await second;
}

TEST(Routine, StartsAtTheFirstResumeAndGoesOnAtOnceAfterANestedRoutine) {
  std::string trace;
  Routine routine = Both(Write(trace, 'a', 0), Both(Write(trace, 'b', 1), Write(trace, 'c', 0)));
  EXPECT_EQ(trace, "");
  EXPECT_TRUE(routine.Resume());
  EXPECT_EQ(trace, "a");
  EXPECT_FALSE(routine.Resume());
  EXPECT_FALSE(routine.Resume());
  EXPECT_EQ(trace, "abc");
}

TEST(Routine, DestroyedFromInsideANestedRoutineRunsNoFurtherStep) {
  std::string trace;
  auto routine = std::make_unique<Routine>();
  *routine = Both(Call([&] { routine.reset(); }), Write(trace, 'a', 0));
  // The nested action destroys the routine whose Resume is still running, and the write after it
  // must not happen.
  EXPECT_FALSE(routine->Resume());
  EXPECT_EQ(trace, "");
}

TEST(Routine, ReplacedFromInsideLeavesItsSuccessorIntact) {
  std::string trace;
  Routine routine;
  routine = Both(Call([&] { routine = Write(trace, 'b', 0); }), Write(trace, 'a', 0));
  routine.Resume();
  routine.Resume();
  EXPECT_EQ(trace, "b");
}

TEST(Routine, StoppingFreesWhatTheNestedRoutinesHold) {
  std::string trace;
  const auto held = std::make_shared<int>();
  const int alive = Routine::LiveCount();
  Routine routine = Both(Both(Write(trace, 'a', 1), Call([held] {})), Routine());
  // Two of Both, one Write and one Call make four; the empty Routine adds none.
  EXPECT_EQ(Routine::LiveCount(), alive + 4);
  routine.Resume();
  EXPECT_GT(held.use_count(), 1);
  routine.Stop();
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(Routine::LiveCount(), alive);
}

TEST(Routine, AnExceptionEndsTheCallersAndReachesTheHost) {
  std::string trace;
  Routine routine = Both(Call([] { throw std::runtime_error("thin ice"); }), Write(trace, 'a', 0));
  EXPECT_THROW(routine.Resume(), std::runtime_error);
  // The exception is thrown once, and the routine then counts as finished.
  EXPECT_FALSE(routine.Resume());
  EXPECT_EQ(trace, "");
}

}  // namespace
}  // namespace PZ
