#include "platform/device/crash_reporter.h"

#include <array>
#include <csignal>
#include <cstring>
#include <string_view>
#include <tuple>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace PZ {
namespace {

constexpr std::array kSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// All that the handler needs is made beforehand: it may not allocate.
std::string reportPath;
std::array<struct sigaction, kSignals.size()> previousActions;
std::array<void*, 64> frames;

void RestoreHandlers() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], &previousActions[i], nullptr);
  }
}

void OnCrash(int signal) {
  RestoreHandlers();
  // Made anew, as a link in its place might point to anyone's file.
  unlink(reportPath.c_str());
  const int file =
      open(reportPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (file >= 0) {
    for (const std::string_view text : {"Plovik crashed: ", sigdescr_np(signal), "\n"}) {
      std::ignore = write(file, text.data(), text.size());
    }
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
    close(file);
  }
  raise(signal);
}

}  // namespace

CrashReporter::CrashReporter(const Settings& settings, const std::filesystem::path& folder) {
  reportPath = folder / settings.fileName;
  backtrace(frames.data(), 1);  // Loads the unwinder.

  struct sigaction action {};
  action.sa_handler = OnCrash;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], &action, &previousActions[i]);
  }
}

CrashReporter::~CrashReporter() { RestoreHandlers(); }

}  // namespace PZ
