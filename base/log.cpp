#include "base/log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <string>

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "base/text.h"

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

// The code point of the C1 control or the line or paragraph separator that starts the text, in
// UTF-8, or 0: these break lines in some viewers as a line feed does.
char32_t BreakingLetterAt(std::string_view text) {
  const auto byte = [&](std::size_t at) {
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0U;
  };
  if (byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) return byte(1);
  if (byte(0) == 0xE2 && byte(1) == 0x80 && (byte(2) == 0xA8 || byte(2) == 0xA9)) {
    return 0x2000 + byte(2) - 0x80;
  }
  return 0;
}

// The line with its control characters written as escapes, so that no text from outside can
// break an entry into lines of its own, forge one, or steer a terminal: one entry, one line.
std::string_view Escaped(std::string_view line, std::string& escaped) {
  const auto isPlain = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte != 0x7F && byte != 0xC2 && byte != 0xE2;
  };
  if (std::ranges::all_of(line, isPlain)) return line;
  escaped.reserve(line.size() + 16);
  for (std::size_t at = 0; at < line.size();) {
    const char c = line[at];
    const auto byte = static_cast<unsigned char>(c);
    if (const char32_t letter = BreakingLetterAt(line.substr(at))) {
      escaped += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(letter));
      at += letter < 0x100 ? 2 : 3;
      continue;
    }
    if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      escaped += fmt::format("\\x{:02x}", byte);
    } else {
      escaped += c;
    }
    ++at;
  }
  return escaped;
}

// Far above any line of the game's own, so that only a text from outside is ever cut.
constexpr std::size_t kMostLineBytes = 64 << 10;

// The line, or its start up to the bound, and no part of a letter, with how much was left out.
std::string_view Bounded(std::string_view line, std::string& cut) {
  if (line.size() <= kMostLineBytes) return line;
  const std::size_t end = Utf8CutAt(line, kMostLineBytes);
  cut = fmt::format("{}... ({} bytes more)", line.substr(0, end), line.size() - end);
  return cut;
}

}  // namespace

void Write(Level level, std::string_view whole) {
  std::string escaped;
  std::string cut;
  const std::string_view line = Bounded(Escaped(whole, escaped), cut);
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
