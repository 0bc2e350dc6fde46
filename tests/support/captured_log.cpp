/*
 * Collects the log through a redirect that the constructor sets, and judges it in the destructor.
 * The redirect and the reading methods take the same mutex, so a line can be logged on one thread
 * while another counts.
 */
#include "tests/support/captured_log.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace PZ {
namespace {

bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

CapturedLog::CapturedLog() {
  Log::Redirect([this](Log::Level level, std::string_view text) {
    const std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
  });
}

CapturedLog::~CapturedLog() {
  // The callback points to this object, so it has to be gone before the lines are judged and
  // destroyed.
  Log::Redirect({});
  for (const Line& line : lines_) {
    const auto allows = [&](const std::string& part) { return Holds(line.text, part); };
    if (line.level >= Log::Level::Warning && std::ranges::none_of(allowed_, allows)) {
      // Does not stop at the first line, so a test reports every warning that was not allowed.
      ADD_FAILURE() << "In the log: " << line.text;
    }
  }
}

int CapturedLog::Count(std::string_view part) const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::ranges::count_if(lines_, [&](const Line& line) { return Holds(line.text, part); }));
}

std::optional<Log::Level> CapturedLog::LevelOf(std::string_view part) const {
  const std::lock_guard lock(mutex_);
  const auto found =
      std::ranges::find_if(lines_, [&](const Line& line) { return Holds(line.text, part); });
  if (found == lines_.end()) return std::nullopt;
  return found->level;
}

std::string CapturedLog::Text() const {
  const std::lock_guard lock(mutex_);
  std::string text;
  for (const Line& line : lines_) text += line.text + '\n';
  return text;
}

}  // namespace PZ
