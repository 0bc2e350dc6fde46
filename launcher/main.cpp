#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>
#include <pthread.h>
#include <sys/signalfd.h>

#include "backend/local_backend.h"
#include "base/private_files.h"
#include "base/text.h"
#include "launcher/cannot_start.h"
#include "launcher/game.h"
#include "platform/engine/window/game_window.h"

namespace {

constexpr int kBadArguments = 2;

// Without one the game would run offscreen, where no one sees it, unless that is asked for.
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// Turns SIGINT and SIGTERM into a readable descriptor. Threads inherit that, so it comes first.
int CatchStopSignals() {
  static sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigprocmask(SIG_BLOCK, &signals, nullptr);
  // So would the browser that a link starts, which then could not be stopped; nor should it
  // inherit the game's indifference to a file-size limit.
  pthread_atfork(nullptr, nullptr, [] {
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
    std::signal(SIGXFSZ, SIG_DFL);
  });
  return signalfd(-1, &signals, SFD_CLOEXEC);
}

int Play(char* program, PZ::GameOptions options, bool withLocalBackend) {
  const int stopSignals = CatchStopSignals();
  PZ::Engine::PrepareProcess();
  int argc = 1;
  QGuiApplication application(argc, &program);
  QGuiApplication::setApplicationName(QStringLiteral("plovik"));

  const QSocketNotifier stop(stopSignals, QSocketNotifier::Read);
  QObject::connect(&stop, &QSocketNotifier::activated, [] { QGuiApplication::exit(0); });

  if (options.dataDir.empty()) {
    options.dataDir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  }
  // The player may keep the data directory behind a link of their own; within it, no link is
  // followed. Resolved, it is also one folder to lock, however it was named.
  options.dataDir = std::filesystem::weakly_canonical(options.dataDir);
  // A second game would race the first for its records and its back end's certificate.
  PZ::MakePrivateFolder(options.dataDir);
  const auto lock = PZ::FolderLock::TryTake(options.dataDir);
  if (!lock) {
    throw std::runtime_error("The game is already running with the data directory " +
                             options.dataDir.string() + ".");
  }
  std::optional<Plovik::Backend::LocalBackend> backend;
  if (withLocalBackend) {
    // The player's alone: another user of the machine cannot reach it.
    backend.emplace(Plovik::Backend::LocalBackend::Options{.dataDir = options.dataDir / "backend",
                                                           .privateSocket = true});
    options.deployment.cdnHost = backend->cdnHost();
    options.deployment.caFile = backend->caFile();
    options.deployment.cdnSocket = backend->socketPath();
  }
  PZ::Game game(std::move(options));
  game.engine().window().setVisible(true);
  game.engine().Run();
  return QGuiApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit then fails the write that passes it, which is told as a full disk is, rather
  // than kill the game in the middle of it.
  std::signal(SIGXFSZ, SIG_IGN);
  PZ::GameOptions options;
  std::filesystem::path deploymentFile;
  CLI::App command("Plovik, a sliding puzzle on a frozen lake.", "plovik");
  command.set_version_flag("--version", PLOVIK_VERSION);
  command.add_option("--data-dir", options.dataDir, "Where the game keeps its data")
      ->type_name("DIR")
      ->check(CLI::Validator(
          [](const std::string& name) {
            return PZ::IsUtf8(name) ? "" : std::string("the folder's name is not UTF-8");
          },
          ""));
  command
      .add_option("--deployment", deploymentFile, "The back end to use, in place of the local one")
      ->type_name("FILE");

  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return command.exit(request);
  } catch (const std::exception& fault) {
    std::cerr << "plovik: " << fault.what() << '\n';
    return kBadArguments;
  }
  try {
    if (!deploymentFile.empty()) options.deployment = PZ::Deployment::Load(deploymentFile);
  } catch (const std::exception& fault) {
    PZ::SayCannotStart(fault.what());
    return kBadArguments;
  }

  if (!HasDisplay()) {
    std::cerr << "plovik: There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set. "
                 "QT_QPA_PLATFORM=offscreen runs the game unseen.\n";
    return EXIT_FAILURE;
  }
  try {
    return Play(argv[0], std::move(options), deploymentFile.empty());
  } catch (const std::exception& fault) {
    PZ::SayCannotStart(fault.what());
    return EXIT_FAILURE;
  }
}
