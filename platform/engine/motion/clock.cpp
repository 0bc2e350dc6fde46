#include "platform/engine/motion/clock.h"

#include "platform/engine/engine.h"

namespace PZ {

double Time::Now() { return Engine::Get().time().game; }
double Time::RealNow() { return Engine::Get().time().real; }
float Time::Delta() { return Engine::Get().time().delta; }
std::int64_t Time::Frame() { return Engine::Get().time().frame; }
std::chrono::system_clock::time_point Time::UtcNow() { return Engine::Get().UtcNow(); }

Routine Seconds(double seconds) {
  // Sixty steps of 1/60 s must make a second, whatever the rounding of their sum.
  constexpr double kTolerance = 1e-6;
  const double end = Time::Now() + seconds - kTolerance;
  do {
    co_await NextFrame();
  } while (Time::Now() < end);
}

}  // namespace PZ
