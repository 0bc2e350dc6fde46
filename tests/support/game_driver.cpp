/*
 * Runs the real game inside the test process and moves it by hand. Step is the core: it advances
 * the calendar, updates the engine and lets Qt deliver, draw and delete, and the waits and inputs
 * all come down to it, so frames pass only when a test asks for them. The waits for a condition or
 * an answer are limited by real time instead, since a back end does not follow the frames. Start
 * has to come before anything that uses the engine.
 */
#include "tests/support/game_driver.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "app/core/curl.h"
#include "app/core/manager.h"
#include "app/core/scene_control.h"
#include "app/core/ui_popup.h"
#include "app/online/network_control.h"
#include "platform/engine/motion/clock.h"
#include "platform/engine/widgets/raster_item.h"
#include "platform/engine/window/game_window.h"

// The font library keeps a few things until the process ends.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  // LeakSanitizer looks this function up by its name, so the spelling and the C linkage must stay.
  return "leak:libfontconfig\n";
}

namespace PZ {
namespace {

constexpr QSize kWindowSize{540, 960};
constexpr std::chrono::seconds kPatience{30};
constexpr std::chrono::milliseconds kFrameWhileOnTheWire{3};

// One for the whole process, as Qt wants it.
void EnsureApplication() {
  if (QGuiApplication::instance()) return;
  // Qt chooses its platform while the application is created, so the environment has to be ready
  // before that.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static const QTemporaryDir runtimeDir;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  Engine::PrepareProcess();
  // QGuiApplication keeps referring to argc and argv, so they must live as long as it does. It is
  // never deleted and serves all later drivers in the process.
  static int argc = 1;
  static char name[] = "tests";
  static char* argv = name;
  static const auto* const application = new QGuiApplication(argc, &argv);
  (void)application;
}

bool IsOnTheWire() {
  // The control may not be there yet during start-up, so a null counts as no call.
  const auto* const network = PZManager::Find<PZNetworkControl>();
  return (network && network->HasAnyRunningCall()) || FindObject<PZCurl>();
}

QPointingDevice* TouchScreen() {
  static QPointingDevice* const device = QTest::createTouchDevice();
  return device;
}

// Drops a window's requests to be drawn, but for one frame in every `interval`.
class FrameSkipper : public QObject {
 public:
  // The window becomes the parent and deletes the filter with itself. The interval is held by
  // reference, so a test can change drawInterval while the game runs.
  FrameSkipper(QWindow& window, const int& interval) : QObject(&window), interval_(interval) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // Returning true swallows the event. With an interval of 3, frames 0, 3 and 6 are drawn; with
    // 1 the remainder is always 0 and nothing is dropped. An interval of 0 is not allowed, since
    // it divides.
    return event->type() == QEvent::UpdateRequest && Engine::Get().time().frame % interval_ != 0;
  }

 private:
  const int& interval_;
};

}  // namespace

double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

GameDriver::GameDriver() {
  EnsureApplication();
  options.config.sceneAttributes.erase(EPZSceneType::Startup);
  options.dataDir = dataDir_.path().toStdString();
  // The real time is read once, and from then on only utcAhead_ moves this clock. It reads the
  // driver through a pointer, so nothing may call it after the driver is gone.
  options.wallClock = [this, start = std::chrono::system_clock::now()] {
    return start + std::chrono::nanoseconds(utcAhead_);
  };
}

GameDriver::~GameDriver() { Stop(); }

void GameDriver::Start() {
  // The old game has to go first; the assignment below alone would create the new one while the
  // old one still lived.
  Stop();
  game_ = std::make_unique<Game>(options);
  GameWindow& window = engine().window();
  new FrameSkipper(window, drawInterval);
  window.resize(kWindowSize);
  window.setVisible(true);
  window.requestActivate();
  QGuiApplication::processEvents();
}

void GameDriver::StartUp() {
  Start();
  StepUntil(PZManager::hasInitialized, "start-up");
}

void GameDriver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The calendar moves before the update, so the frame already sees its new time. A sixtieth of
    // a second is rounded to 16,666,667 ns.
    SkipAhead(std::chrono::nanoseconds(std::llround(kFrameSeconds * 1e9)));
    const auto startReal = std::chrono::steady_clock::now();
    const double start = onFrame ? ThreadMilliseconds() : 0;
    engine().Step(kFrameSeconds);
    if (drawInterval > 1)
      engine().window().update();  // In place of the requests that were dropped.
    QGuiApplication::processEvents();
    // processEvents leaves deferred deletions alone, so without this line objects given to
    // deleteLater would pile up until the test ended.
    QGuiApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (onFrame) {
      const double processor = ThreadMilliseconds() - start;
      onFrame(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startReal)
              .count(),
          processor);
    }
  }
}

void GameDriver::Wait(double seconds) {
  // Rounds up, so a wait is never too short: 0.02 s is 1.2 frames and takes 2.
  Step(static_cast<int>(std::ceil(seconds / kFrameSeconds)));
}

void GameDriver::WaitWithAnswers(double seconds) {
  // One limit covers the whole wait, not each call.
  const auto limit = std::chrono::steady_clock::now() + kPatience;
  // Each frame takes in the answers to what was asked before it, however slowly this machine
  // runs, as the frames of the game take them from a back end that answers in a millisecond.
  for (int frames = static_cast<int>(std::ceil(seconds / kFrameSeconds)); frames > 0; --frames) {
    const auto* const network = PZManager::Find<PZNetworkControl>();
    // No frame passes in this loop, so the game's clock stands still until the answer is there,
    // and the Step after it takes the answer in.
    while (network && network->HasAnyCallInFlight()) {
      if (std::chrono::steady_clock::now() > limit) {
        throw std::runtime_error("A call went unanswered.");
      }
      std::this_thread::sleep_for(kFrameWhileOnTheWire);
    }
    Step();
  }
}

void GameDriver::StepUntilWithAnswers(const std::function<bool()>& condition,
                                      std::string_view what) {
  // A wait of one frame's length comes to exactly one Step, so the condition is looked at after
  // every frame.
  StepUntilBy(condition, what, [this] { WaitWithAnswers(kFrameSeconds); });
}

void GameDriver::StepUntil(const std::function<bool()>& condition, std::string_view what) {
  StepUntilBy(condition, what, [this] {
    Step();
    // The frames would otherwise outrun a request by minutes, and trip the game's time-outs.
    if (IsOnTheWire()) std::this_thread::sleep_for(kFrameWhileOnTheWire);
    std::this_thread::yield();
  });
}

void GameDriver::StepUntilBy(const std::function<bool()>& condition, std::string_view what,
                             const std::function<void()>& step) {
  const auto limit = std::chrono::steady_clock::now() + kPatience;
  // The condition is tested before the limit, so one that already holds costs no frame, and one
  // met by a slow last step still counts.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) {
      // Leaves a picture of what the window showed when the wait was given up.
      SavePicture("stuck");
      throw std::runtime_error(fmt::format("Waited in vain for {}.", what));
    }
    step();
  }
}

void GameDriver::StepUntilScene(EPZSceneType sceneType) {
  StepUntil(
      [sceneType] {
        const auto* const scenes = PZManager::Find<PZSceneControl>();
        return scenes && scenes->current() && scenes->current()->sceneType() == sceneType;
      },
      EnumName(sceneType));
}

void GameDriver::PressKey(Qt::Key key) {
  QTest::keyClick(&engine().window(), key);
  Step();
}

void GameDriver::Type(std::string_view text) {
  for (const char letter : text) {
    QTest::keyClick(&engine().window(), letter);
    Step();
  }
}

void GameDriver::MouseDown(QPointF point) {
  QTest::mousePress(&engine().window(), Qt::LeftButton, {}, InWindow(point));
  Step();
}

void GameDriver::MouseUp(QPointF point) {
  // Moves there first, so a release at another point than the press ends a drag.
  QTest::mouseMove(&engine().window(), InWindow(point));
  QTest::mouseRelease(&engine().window(), Qt::LeftButton, {}, InWindow(point));
  Step();
}

void GameDriver::TouchDown(QPointF point, int finger) {
  // The touch is sent when this temporary object dies at the end of the statement, so the frame
  // that follows already sees it.
  QTest::touchEvent(&engine().window(), TouchScreen()).press(finger, InWindow(point));
  Step();
}

void GameDriver::TouchUp(QPointF point, int finger) {
  QTest::touchEvent(&engine().window(), TouchScreen()).release(finger, InWindow(point));
  Step();
}

void GameDriver::Click(QPointF point) {
  MouseDown(point);
  MouseUp(point);
}

void GameDriver::Burst(QPointF point, int taps, double gapSeconds) {
  for (int tap = 0; tap < taps; ++tap) {
    Click(point);
    // The click has used two frames of the gap. With 0.11 s, 4.6 frames remain and become 5, so
    // the taps are 7 frames apart. A gap of less than two frames adds no wait.
    WaitWithAnswers(gapSeconds - 2 * kFrameSeconds);
  }
}

void GameDriver::Click(const QQuickItem* item) {
  if (!item || !item->isVisible()) throw std::runtime_error("There is nothing to click.");
  // The frames stepped below may delete the item; the guarded pointer then turns null instead of
  // dangling.
  const QPointer<const QQuickItem> target(item);
  StepUntilDrawn(target);
  if (!target) throw std::runtime_error("What was to be clicked is gone.");
  Grab();  // A player clicks what has been laid out and drawn.
  Click(CenterOf(target));
}

void GameDriver::StepUntilDrawn(const QQuickItem* item) {
  const QPointer<const QQuickItem> target(item);
  // An item that has gone also ends the wait, so that Click can report it rather than run into the
  // time limit.
  StepUntil([&] { return !target || !Curtain::Over(target); }, "a popup's card");
}

QPointF GameDriver::CenterOf(const QQuickItem* item) {
  return item->mapToItem(engine().window().canvas(), item->boundingRect().center());
}

ObjectTemplate* GameDriver::Compile(std::string_view qml) {
  auto* const objectTemplate = new ObjectTemplate(&engine().qml(), engine().scene());
  objectTemplate->setData(QByteArray("import QtQuick\nimport Plovik\n").append(qml), {});
  return objectTemplate;
}

QQuickItem* GameDriver::Load(std::string_view qml) {
  return Instantiate(Compile(qml), engine().scene());
}

PZUIPopup* GameDriver::FindPopup(EPZPopupType popupType) {
  PZUIPopup* newest = nullptr;
  for (PZUIPopup* popup : FindObjects<PZUIPopup>()) {
    // Goes on after a match, so the last one wins; this counts on FindObjects listing the popups
    // from the oldest to the newest.
    if (popup->objectName().toStdString() == EnumName(popupType)) newest = popup;
  }
  return newest;
}

std::pair<std::string, std::string> GameDriver::PopupTexts(EPZPopupType popupType) {
  const PZUIPopup* const popup = FindPopup(popupType);
  if (!popup) return {};
  return {popup->headerTmpText->text(), popup->bodyTmpText->text()};
}

double GameDriver::SecondsSince(std::chrono::system_clock::time_point start) {
  return std::chrono::duration<double>(Time::UtcNow() - start).count();
}

bool GameDriver::Shows(std::string_view text) {
  const auto reads = [&](const Label* label) {
    return label->isVisible() && label->text() == text;
  };
  // Not what is made ahead, which waits unseen.
  return std::ranges::any_of(GetComponentsInChildren<Label>(engine().scene()), reads) ||
         std::ranges::any_of(GetComponentsInChildren<Label>(engine().keptLayer()), reads);
}

QImage GameDriver::Grab() { return engine().window().grabWindow(); }

void GameDriver::SavePicture(std::string_view name) {
  const QDir build(QStringLiteral(PLOVIK_BINARY_DIR));
  // Saving does not create folders, so this one has to exist beforehand.
  build.mkpath(QStringLiteral("screens"));
  if (!Grab().save(build.filePath("screens/" + QString::fromUtf8(name) + ".png"))) {
    throw std::runtime_error(fmt::format("Cannot write the picture {}.", name));
  }
}

QPoint GameDriver::InWindow(QPointF point) {
  // Turns canvas coordinates into those of the window and rounds them to whole pixels, which the
  // mouse and touch events need.
  return engine().window().canvas()->mapToScene(point).toPoint();
}

}  // namespace PZ
