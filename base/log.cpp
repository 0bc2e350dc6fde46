#include "base/log.h"

#include <array>
#include <mutex>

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

}  // namespace

void Write(Level level, std::string_view line) {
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
