/*
 * Measures start-up times, frame times, memory and idle processor use of the game, and prints them
 * as a table. The start-up part runs real programs as child processes and reads their output for
 * the lines that mark progress; the plays part drives a robot inside this process and hooks its
 * frames. Both append to one vector of figures that main owns, so what was measured before an
 * exception is still printed. Progress goes to standard error and the table to standard output, so
 * the two can be separated.
 */
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "app/core/ui_popup.h"
#include "platform/engine/window/game_window.h"
#include "tests/support/robot.h"

// The whole game as a player meets it, with the software renderer in a window of 540 x 960, each
// figure beside its limit. bench/README.md says what each one means.
namespace PZ {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMiB = 1024.0 * 1024.0;
// Frames so soon after a scene opens or a popup appears count as that change's.
constexpr int kFramesOfAChange = 3;

// One row of the table. A limit of 0 means that there is none: the row shows no limit and no
// verdict. Two leading spaces in `what` indent a row that breaks down the figure above it.
struct Figure {
  std::string what;
  double value;
  double limit;
  std::string unit;
  std::string note;
};

// Takes a copy, so the caller's order stays as it was. For an even count it gives the upper of the
// two middle values: of 1, 2, 3, 4 it is index 2, which is 3. It needs at least one value.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Of the process with that id, from /proc: all of it, or the part named so there ("RssFile").
double ResidentMiB(const std::string& process = "self", const std::string& part = "VmRSS") {
  // A process that has already gone has no such file; the loop then reads nothing and the
  // exception below reports it.
  std::ifstream status("/proc/" + process + "/status");
  for (std::string line; std::getline(status, line);) {
    // The colon keeps a name from matching a longer one that starts alike. The kernel writes kB,
    // and std::stod skips the blanks before the number and stops at the unit: "VmRSS:   102400 kB"
    // gives 102400 * 1024 / kMiB = 100.
    if (line.starts_with(part + ":")) return std::stod(line.substr(part.size() + 1)) * 1024 / kMiB;
  }
  throw std::runtime_error("The resident memory of " + process + " cannot be read.");
}

// User and system time of all threads of this process together, unlike ThreadMilliseconds, which
// is used beside it for one thread.
double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The environment of a program that is timed: the renderer and window of the measurements in
// process, and a screen on which the game's window comes out 540 x 960.
class Surroundings {
 public:
  // The temporary stream closes at the end of its statement, so the screen file is complete before
  // a program can read it. The directory goes with this object, which must therefore outlive each
  // Launch made with it.
  Surroundings() {
    const QString screens = dir_.filePath(QStringLiteral("screens.json"));
    std::ofstream(screens.toStdString())
        << R"({"screens": [{"name": "tall", "x": 0, "y": 0, "width": 600, "height": 1100,)"
        << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    // Starts from the caller's environment, so that paths and libraries are still found; the
    // inserts then replace whatever the shell had set for these names.
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), "offscreen:configfile=" + screens);
    environment_.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment_.insert(QStringLiteral("QSG_RENDER_LOOP"), QStringLiteral("basic"));
    // Qt otherwise waits a few milliseconds before it delivers a requested update, which would add
    // to the times.
    environment_.insert(QStringLiteral("QT_QPA_UPDATE_IDLE_TIME"), QStringLiteral("0"));
    environment_.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    environment_.insert(QStringLiteral("SPDLOG_LEVEL"), QStringLiteral("debug"));
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
  }

  const QProcessEnvironment& environment() const { return environment_; }

 private:
  QTemporaryDir dir_;
  QProcessEnvironment environment_;
};

// A program started for its start-up times, and stopped as this goes.
class Launch {
 public:
  Launch(const Surroundings& surroundings, const QString& program, const QStringList& arguments) {
    process_.setProcessEnvironment(surroundings.environment());
    // Merged, so that SecondsTo finds a line whether the program writes it to standard output or
    // to standard error.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Taken before the process is created, so that creating and loading it count as start-up.
    start_ = Clock::now();
    process_.start(program, arguments);
    if (!process_.waitForStarted()) {
      throw std::runtime_error(fmt::format("{} does not start.", program.toStdString()));
    }
  }

  ~Launch() {
    // Asks first, and kills only a program that does not end in the time QProcess allows. The last
    // wait collects a killed process, so that it does not run on into the next measurement.
    process_.terminate();
    if (!process_.waitForFinished()) process_.kill();
    process_.waitForFinished();
  }

  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;

  // The seconds from the start to the first further line of output that holds the text.
  double SecondsTo(std::string_view text) {
    // The patience is for each silence, not for the whole search: any output starts it anew. A
    // program that ends without the text fails the wait too, and so throws.
    constexpr int kPatienceMilliseconds = 30'000;
    for (;;) {
      // Lines that are read are gone, so texts must be sought in the order in which the program
      // writes them. Only whole lines are taken; a partial one stays buffered until its end
      // arrives. The time is that of reading the line, so callers should ask without delay.
      while (process_.canReadLine()) {
        const std::string line = process_.readLine().toStdString();
        if (line.find(text) != std::string::npos) return SecondsSince(start_);
      }
      if (!process_.waitForReadyRead(kPatienceMilliseconds)) {
        throw std::runtime_error(
            fmt::format("{} never said \"{}\".", process_.program().toStdString(), text));
      }
    }
  }

  std::string pid() const { return std::to_string(process_.processId()); }

 private:
  QProcess process_;
  Clock::time_point start_;
};

// The account is made by a game in this process, which ends with its own statement, before a timed
// program opens the same data directory. The bare window and the game then start in turn within
// each round, so that both medians come from similar conditions.
void MeasureStartUp(int runs, std::vector<Figure>& figures) {
  // A first run makes the account, and agrees to the terms, in a data directory of the program's.
  const QTemporaryDir dataDir;
  { OnlineGame(dataDir.path().toStdString()).EnterLobby(); }

  const Surroundings surroundings;
  const QStringList game = {QStringLiteral("--data-dir"), dataDir.path()};
  std::vector<double> bare;
  std::vector<double> firstFrame;
  std::vector<double> lobby;
  double lobbyMiB = 0;
  double lobbyFileMiB = 0;
  // The first round fills the system's caches, and is not counted.
  for (int run = 0; run <= runs; ++run) {
    std::cerr << fmt::format("Start-up, run {} of {}\n", run, runs);
    Launch bareWindow(surroundings, QStringLiteral(BARE_WINDOW_PROGRAM), {});
    const double bareSeconds = bareWindow.SecondsTo("Drew the first frame");
    Launch plovik(surroundings, QStringLiteral(PLOVIK_PROGRAM), game);
    const double firstFrameSeconds = plovik.SecondsTo("Drew the scene Startup");
    const double lobbySeconds = plovik.SecondsTo("Drew the scene Lobby");
    // With 5 runs the loop goes through rounds 0 to 5, and rounds 1 to 5 enter the medians.
    if (run == 0) continue;
    bare.push_back(bareSeconds);
    firstFrame.push_back(firstFrameSeconds);
    lobby.push_back(lobbySeconds);
    // Memory is read once, in the last round, while the game is still running: its Launch stops it
    // at the end of this round.
    if (run == runs) {
      QThread::sleep(3);
      lobbyMiB = ResidentMiB(plovik.pid());
      lobbyFileMiB = ResidentMiB(plovik.pid(), "RssFile");
    }
  }

  const double bareMs = Median(bare) * 1e3;
  figures.push_back(
      {"bare window: start to first frame", bareMs, 0, "ms", fmt::format("median of {}", runs)});
  // This limit moves with the machine: a bare window at 80 ms allows the game 240 ms.
  figures.push_back({"game: start to first frame", Median(firstFrame) * 1e3, 3 * bareMs, "ms",
                     "3 x the bare window's"});
  figures.push_back({"game: start to the lobby, known account", Median(lobby) * 1e3, 2000, "ms",
                     fmt::format("median of {}", runs)});
  figures.push_back({"game: resident memory in the lobby", lobbyMiB, 100, "MiB",
                     fmt::format("build/bin/plovik, 3 s after the lobby; {:.1f} of it mapped files",
                                 lobbyFileMiB)});
}

// Writes the warnings and errors alone, where the test driver would keep every line.
void LogOnlyFaults() {
  Log::Redirect([](Log::Level level, std::string_view line) {
    if (level >= Log::Level::Warning) std::cerr << line << '\n';
  });
}

// The order matters: the lobby's memory is read before any play, the frame hook is on only during
// the plays, and the allocator is trimmed only after the memory of the plays has been recorded.
void MeasurePlays(int plays, std::vector<Figure>& figures) {
  Robot game;
  game.EnterLobby();
  LogOnlyFaults();
  game.Wait(3);
  const double lobbyMiB = ResidentMiB();

  std::vector<double> frames;
  std::vector<double> framesOnTheMainThread;
  std::map<std::string, std::vector<double>> framesWhere;
  double worstChange = 0;
  std::string worstChangeWhat = "none";
  std::string scene = game.engine().sceneName();
  // A QPointer becomes null when its popup is destroyed, so a later popup that happens to get the
  // same address is still seen as new.
  QPointer<PZUIPopup> popup;
  std::string change;
  // Starts as if a change were long past, so that frames before the first change are not put down
  // to one.
  int sinceChange = kFramesOfAChange;
  // Declared outside the loop because the hook reads it by reference to name the play of the worst
  // change.
  int play = 0;
  game.onFrame = [&](double milliseconds, double processor) {
    frames.push_back(milliseconds);
    framesOnTheMainThread.push_back(processor);
    PZUIPopup* const top = Robot::TopPopup();
    // A scene change comes first: if a popup appears in the same frame, the frame is named after
    // the scenes, as in "Lobby to MainPlay".
    if (game.engine().sceneName() != scene) {
      change = fmt::format("{} to {}", scene, game.engine().sceneName());
      scene = game.engine().sceneName();
      sinceChange = 0;
    } else if (top && top != popup) {
      change = "popup " + top->objectName().toStdString();
      sinceChange = 0;
    }
    // Must be settled before `popup` is overwritten in the next statement, or no popup would ever
    // be new.
    const bool popupIsNew = top && top != popup;
    popup = top;
    framesWhere[top ? scene + " under a popup" : scene].push_back(milliseconds);
    // The frame in which a popup is made is most of the popup's cost; the motion follows it.
    if (top) {
      // A frame under a popup is thus filed twice, under the joint heading and under one of these
      // two, so the frame counts of the rows add up to more than the total.
      framesWhere[scene + (popupIsNew ? " as a popup is made" : " under a popup, after its first")]
          .push_back(milliseconds);
    }
    // The counter is compared before it is raised, so the frame of the change itself and the next
    // two count (0, 1, 2). It stands first in the condition because it must advance on every
    // frame, slow or not.
    if (sinceChange++ < kFramesOfAChange && milliseconds > worstChange) {
      worstChange = milliseconds;
      worstChangeWhat = fmt::format("{}, in play {}", change, play);
    }
  };

  std::vector<double> resident;
  for (play = 1; play <= plays; ++play) {
    game.Clear();
    resident.push_back(ResidentMiB());
    if (play % 10 == 0) {
      std::cerr << fmt::format("Play {} of {}: {:.1f} MiB\n", play, plays, resident.back());
    }
  }
  // The game outlives the vectors that the hook refers to, and the waits below would add frames to
  // data that is about to be sorted and reported.
  game.onFrame = nullptr;

  std::ranges::sort(frames);
  std::ranges::sort(framesOnTheMainThread);
  // The index rounds down and stays inside the vector: of 1000 sorted frames it is 990, which
  // leaves nine slower ones.
  figures.push_back({"update and drawing, 99% of frames", frames[frames.size() * 99 / 100], 4, "ms",
                     fmt::format("{} frames; median {:.2f}, worst {:.2f}", frames.size(),
                                 frames[frames.size() / 2], frames.back())});
  // The hook adds to both vectors in each call, so the size of `frames` serves for this one too.
  // Each is sorted by itself, so equal indices no longer mean the same frame.
  figures.push_back({"  the main thread's processor time",
                     framesOnTheMainThread[frames.size() * 99 / 100], 0, "ms",
                     fmt::format("median {:.2f}", framesOnTheMainThread[frames.size() / 2])});
  // An entry exists only once a frame has been put in it, so none is empty here. The map's order
  // keeps the rows of a scene together.
  for (auto& [where, times] : framesWhere) {
    std::ranges::sort(times);
    figures.push_back(
        {"  in " + where, times[times.size() * 99 / 100], 0, "ms",
         fmt::format("{} frames; median {:.2f}", times.size(), times[times.size() / 2])});
  }
  figures.push_back(
      {"longest frame at a scene change or popup", worstChange, 50, "ms", worstChangeWhat});
  const double most = *std::ranges::max_element(resident);
  figures.push_back({"resident memory, most over the plays", most, 100, "MiB",
                     fmt::format("{:.1f} in the lobby, {:.1f} after the first play", lobbyMiB,
                                 resident.front())});
  // Leaves out what is loaded once in the earlier plays. With 200 plays, half is 100, and the
  // memory after play 101 is compared with that after play 200; with a single play the growth is
  // 0.
  const std::size_t half = resident.size() / 2;
  figures.push_back({"resident memory, growth over the second half",
                     resident.back() - resident[half], 2, "MiB",
                     fmt::format("{:.1f} after play {}, {:.1f} after play {}", resident[half],
                                 half + 1, resident.back(), resident.size())});

  // Whether the memory is in use, or only kept by the allocator.
  malloc_trim(0);
  // Trimming has handed free heap pages back to the system, so the drop from the last play's
  // figure is roughly what the allocator was holding.
  figures.push_back(
      {"  without the allocator's free memory", ResidentMiB(), 0, "MiB",
       fmt::format("after the plays; {:.1f} of it mapped files", ResidentMiB("self", "RssFile"))});

  // A still board, with the game's own timer.
  game.PlayUntilPuzzle();
  PZManager::sound().SetBgm(false, true);
  game.Wait(5);
  int drawn = 0;
  QObject::connect(&game.engine().window(), &QQuickWindow::afterRendering, [&] { ++drawn; });
  game.engine().Run();
  // Waits in an event loop rather than asleep, since the game's timer and drawing need the loop to
  // go on. The time is a minimum, and for that reason the shares below are divided by the measured
  // seconds.
  const auto runFor = [](std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
  };
  // Not measured, so that the work of getting under way stays out of the figure.
  runFor(std::chrono::seconds(2));
  const int drawnBefore = drawn;
  const Clock::time_point start = Clock::now();
  const double processorBefore = ProcessorSeconds();
  const double mainThreadBefore = ThreadMilliseconds();  // the game's thread
  runFor(std::chrono::seconds(10));
  const double seconds = SecondsSince(start);
  // Milliseconds per second, divided by 10, is a percentage: 50 ms over 10 s gives 50 / 10 / 10 =
  // 0.5% of a core.
  const double mainThreadShare = (ThreadMilliseconds() - mainThreadBefore) / seconds / 10;
  figures.push_back(
      {"processor on a still board, music off",
       (ProcessorSeconds() - processorBefore) / seconds * 100, 2, "% of a core",
       fmt::format("over {:.1f} s; {:.1f} frames drawn a second; {:.2f} on the main thread",
                   seconds, (drawn - drawnBefore) / seconds, mainThreadShare)});
}

void Print(const std::vector<Figure>& figures) {
  std::cout << fmt::format("\n{:<48} {:>10} {:>10}  {:<12} {}\n", "", "measured", "at most", "",
                           "");
  bool allWithin = true;
  for (const Figure& figure : figures) {
    const bool hasLimit = figure.limit > 0;
    // A value equal to its limit passes, and a figure without one never affects the closing
    // verdict.
    const bool within = !hasLimit || figure.value <= figure.limit;
    allWithin = allWithin && within;
    std::cout << fmt::format("{:<48} {:>10.2f} {:>10} {:<12} {:<5} {}\n", figure.what, figure.value,
                             hasLimit ? fmt::format("{:.2f}", figure.limit) : "", figure.unit,
                             !hasLimit ? ""
                             : within  ? "ok"
                                       : "OVER",
                             figure.note);
  }
  std::cout << (allWithin ? "\nEvery figure is within its limit.\n"
                          : "\nSome figures are over their limits.\n");
}

}  // namespace
}  // namespace PZ

int main(int argc, char** argv) {
  int plays = 200;
  int runs = 5;
  CLI::App command("Measures the whole game against its limits.", "game_bench");
  // Both counts must be positive, because the medians and the memory figures read elements of
  // vectors that would be empty at 0.
  command.add_option("--plays", plays, "Plays of the robot, for the frames and the memory")
      ->check(CLI::PositiveNumber);
  command.add_option("--runs", runs, "Timed starts of each program")->check(CLI::PositiveNumber);
  // Returns from main by itself on --help or a bad option, before anything is measured.
  CLI11_PARSE(command, argc, argv);

  std::vector<PZ::Figure> figures;
  try {
    PZ::MeasureStartUp(runs, figures);
    PZ::MeasurePlays(plays, figures);
  } catch (const std::exception& fault) {
    PZ::Print(figures);
    std::cerr << "game_bench: " << fault.what() << '\n';
    return EXIT_FAILURE;
  }
  PZ::Print(figures);
  // The status says that the measuring came to its end; a limit exceeded is told by the table
  // alone.
  return EXIT_SUCCESS;
}
