#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "backend/local_backend.h"
#include "base/text.h"

namespace {

constexpr int kBadArguments = 2;

// Serves until SIGINT or SIGTERM.
void Serve(const Plovik::Backend::LocalBackend::Options& options) {
  // Blocked before the server's threads start, so that they leave both signals to this one.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const Plovik::Backend::LocalBackend backend(options);
  std::cout << "ready " << backend.address() << std::endl;
  int received = 0;
  sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit then fails the write that passes it, which is told as a full disk is, rather
  // than kill the server in the middle of it.
  std::signal(SIGXFSZ, SIG_IGN);
  Plovik::Backend::LocalBackend::Options options;
  CLI::App app("Plovik's local back end, which serves one device on 127.0.0.1.", "plovik-backend");
  app.set_version_flag("--version", PLOVIK_VERSION);
  app.add_option("--data-dir", options.dataDir,
                 "Where the accounts, the certificate and deployment.json are kept")
      ->type_name("DIR")
      ->required()
      ->check(CLI::Validator(
          [](const std::string& name) {
            return PZ::IsUtf8(name) ? "" : std::string("the folder's name is not UTF-8");
          },
          ""));
  app.add_option("--port", options.port, "The port to listen on; a free one by default")
      ->check(CLI::Range(0, 65535));

  try {
    app.parse(argc, argv);
    // The operator may keep the data directory behind a link; within it, no link is followed.
    options.dataDir = std::filesystem::weakly_canonical(options.dataDir);
    Serve(options);
  } catch (const CLI::Success& answered) {
    return app.exit(answered);
  } catch (const std::exception& error) {
    std::cerr << "plovik-backend: " << error.what() << '\n';
    return dynamic_cast<const CLI::ParseError*>(&error) ? kBadArguments : EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
