#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/log.h"

namespace PZ {

// Keeps the game's log while it exists, and fails the test for the warnings and errors in it.
class CapturedLog {
 public:
  CapturedLog();
  ~CapturedLog();

  // Lets warnings and errors pass that contain this text.
  void Allow(std::string_view part) { allowed_.emplace_back(part); }
  // The number of lines that contain this text.
  int Count(std::string_view part) const;
  bool Contains(std::string_view part) const { return Count(part) > 0; }
  // The level of the first line that contains this text.
  std::optional<Log::Level> LevelOf(std::string_view part) const;
  std::string Text() const;

 private:
  struct Line {
    Log::Level level;
    std::string text;
  };

  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  std::vector<std::string> allowed_;
};

}  // namespace PZ
