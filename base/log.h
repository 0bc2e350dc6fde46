#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/core.h>

// The game's log. Any thread may write to it.
namespace PZ::Log {

enum class Level { Debug, Info, Warning, Error };

// Every entry is one line: its control characters, and the letters that some viewers break lines
// at, are written as escapes ("\n", "\x1b", "\u2028"), whoever's text holds them. A line longer
// than 64 KiB is cut, as one that carries a text from outside may be.
void Write(Level level, std::string_view line);

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// An error line for an exception that was caught in `context`.
void Exception(const std::exception& exception, std::string_view context);

// Runs `action`. What it throws is logged and goes no further. The context is a text, or what
// gives one, which is then asked only when something was thrown.
template <typename Context, typename Action>
void Guard(Context&& context, Action&& action) noexcept {
  const auto name = [&]() -> std::string_view {
    if constexpr (std::is_invocable_v<Context>) {
      return context();
    } else {
      return context;
    }
  };
  try {
    std::forward<Action>(action)();
  } catch (const std::exception& exception) {
    Exception(exception, name());
  } catch (...) {
    Error("Unknown exception in {}", name());
  }
}

// Sends every line to `sink`, one at a time, in place of standard error. An empty sink undoes that.
void Redirect(std::function<void(Level, std::string_view)> sink);

}  // namespace PZ::Log
