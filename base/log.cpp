#include "base/log.h"

#include <array>
#include <mutex>
#include <string>

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace PZ::Log {
namespace {

std::mutex sinkMutex;
std::function<void(Level, std::string_view)> redirection;

spdlog::logger& Console() {
  static const auto logger = [] {
    spdlog::cfg::load_env_levels();
    auto console = spdlog::stderr_color_st("plovik");
    console->set_pattern("%T.%e %^%l%$ %v");
    return console;
  }();
  return *logger;
}

// Far above any line of the game's own, so that only a text from outside is ever cut.
constexpr std::size_t kMostLineBytes = 64 << 10;

// The line, or its start up to the bound, and no part of a letter, with how much was left out.
std::string_view Bounded(std::string_view line, std::string& cut) {
  if (line.size() <= kMostLineBytes) return line;
  std::size_t end = kMostLineBytes;
  while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
  cut = fmt::format("{}... ({} bytes more)", line.substr(0, end), line.size() - end);
  return cut;
}

}  // namespace

void Write(Level level, std::string_view whole) {
  std::string cut;
  const std::string_view line = Bounded(whole, cut);
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                               spdlog::level::err};
  const std::lock_guard lock(sinkMutex);
  if (redirection) {
    redirection(level, line);
  } else {
    Console().log(kLevels.at(static_cast<std::size_t>(level)), line);
  }
}

void Exception(const std::exception& exception, std::string_view context) {
  Error("Exception in {}: {}", context, exception.what());
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
  const std::lock_guard lock(sinkMutex);
  redirection = std::move(sink);
}

}  // namespace PZ::Log
