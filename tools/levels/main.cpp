// plovik-levels, the level designer's tool.

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <thread>

#include <CLI/CLI.hpp>

#include "puzzle/plovik_world.h"
#include "tools/levels/generator.h"
#include "tools/levels/replay.h"
#include "tools/levels/solver.h"
#include "tools/levels/verifier.h"

namespace PZ::Levels {
namespace {

// Kept apart from EXIT_FAILURE, so that a script can tell a wrong call from work that failed.
constexpr int kBadArguments = 2;

// Writes to standard error, so that standard output carries results alone, and hands the status
// back for the caller to return.
int Complain(std::string_view message, int status = EXIT_FAILURE) {
  std::cerr << "plovik-levels: " << message << '\n';
  return status;
}

int Solve() {
  const std::string level(std::istreambuf_iterator<char>(std::cin), {});
  // This world serves only the two checks below, which give a missing piece its own message before
  // any search starts.
  const Gameplays::Plovik::PZPlovikWorld world(level);
  if (!world.PlayerObject()) return Complain("the level has no player piece");
  if (!world.TargetObject()) return Complain("the level has no target");

  const Solver solver(level);
  if (solver.IsSolved()) {
    std::cout << solver.Steps() << '\n';
    return EXIT_SUCCESS;
  }
  // Any outcome but Unsolvable is reported as the limit, which leaves open whether a solution
  // exists.
  return Complain(solver.GetOutcome() == Solver::Outcome::Unsolvable
                      ? "the level is unsolvable"
                      : "the search limit was reached before a solution was found");
}

int Generate(const std::filesystem::path& folder, const GeneratorOptions& options) {
  // The whole pack is made before the first character is written, so a guide that cannot be read
  // or solved leaves standard output empty.
  WritePuzzles(GeneratePack(ReadPuzzles(folder / "guides.json"), options), std::cout);
  return EXIT_SUCCESS;
}

// Gathers the faults of both files before printing, so one run shows them all. A file that cannot
// be read throws instead and ends the run without a summary.
int Verify(const std::filesystem::path& folder) {
  const std::vector<Puzzle> pack = ReadPuzzles(folder / "pack.json");
  const std::vector<SandboxMap> maps = ReadSandboxMaps(folder / "sandbox.json");
  std::vector<std::string> faults = VerifyPack(pack);
  std::ranges::move(VerifySandbox(maps), std::back_inserter(faults));

  for (const std::string& fault : faults) std::cout << fault << '\n';
  std::cout << pack.size() << " puzzles, " << maps.size() << " sandbox maps, " << faults.size()
            << " faults\n";
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(int argc, char** argv) {
  std::string folder = PLOVIK_PUZZLE_DIR;
  // hardware_concurrency may return 0 when the number is unknown, and with no jobs no slot would
  // be filled.
  GeneratorOptions options{.jobs = std::max<int>(1, std::thread::hardware_concurrency())};

  CLI::App app("Plays, solves, makes and checks Plovik's puzzles.", "plovik-levels");
  app.set_version_flag("--version", "plovik-levels " PLOVIK_VERSION);
  // No subcommand at all is let through here, and gets the message at the end of this function.
  app.require_subcommand(0, 1);
  const CLI::App* replay = app.add_subcommand(
      "replay", R"(Play each line {"level": TEXT, "steps": LETTERS} of standard input; Z undoes)");
  const CLI::App* solve =
      app.add_subcommand("solve", "Print a shortest solution of the level on standard input");
  CLI::App* generate = app.add_subcommand("generate", "Print a new pack, with the guides");
  generate->add_option("--seed", options.seed, "The same seed gives the same pack")
      ->capture_default_str();
  generate->add_option("--tier", options.tier, "Only this tier")->check(CLI::Range(1, kTiers));
  generate->add_option("--count", options.count, "Normal puzzles in each tier")
      ->check(CLI::Range(0, 200));
  generate->add_option("--jobs", options.jobs, "Threads")->check(CLI::Range(1, 256));
  CLI::App* verify = app.add_subcommand("verify", "Check the pack and the sandbox maps");
  // Both commands write to the same folder variable, which is harmless as at most one of them can
  // be given. The options are bound by reference, so their variables must outlive the parsing.
  for (CLI::App* command : {generate, verify}) {
    command->add_option("--dir", folder, "The folder of guides.json, pack.json and sandbox.json")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
  }

  try {
    // Success derives from ParseError in CLI11, so its handler must come first. Otherwise a
    // request for help or the version would end as a bad argument.
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    return Complain(error.what(), kBadArguments);
  }
  if (*replay) return Replay(std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
  if (*solve) return Solve();
  if (*generate) return Generate(folder, options);
  if (*verify) return Verify(folder);
  return Complain("expected replay, solve, generate or verify", kBadArguments);
}

}  // namespace
}  // namespace PZ::Levels

int main(int argc, char** argv) {
  // The tool writes no file and flushes each answer, so nothing is left to finish. The status says
  // that the work was not done.
  for (const int signal : {SIGINT, SIGTERM}) {
    // Ends at once with the shell's usual status for a signal: 130 for SIGINT, which is 2, and 143
    // for SIGTERM, which is 15. _Exit runs no destructors and does not wait for worker threads.
    std::signal(signal, [](int number) { std::_Exit(128 + number); });
  }
  try {
    const int status = PZ::Levels::Run(argc, argv);
    // Output may fail as late as this flush, for instance on a full disk, and a failed stream
    // stays failed. The check therefore overrides even a successful status.
    return std::cout.flush() ? status : PZ::Levels::Complain("cannot write to standard output");
  } catch (const std::exception& error) {
    return PZ::Levels::Complain(error.what());
  }
}
