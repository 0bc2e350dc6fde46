#pragma once

#include <filesystem>
#include <string>

namespace PZ {

// While it exists, a crash leaves a stack trace in a file, and then takes its usual course.
class CrashReporter {
 public:
  struct Settings {
    std::string fileName = "crash.txt";
  };

  CrashReporter(const Settings& settings, const std::filesystem::path& folder);
  CrashReporter(const CrashReporter&) = delete;
  CrashReporter& operator=(const CrashReporter&) = delete;
  ~CrashReporter();
};

}  // namespace PZ
