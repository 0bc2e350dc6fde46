#pragma once

#include <QImage>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/popup_type.h"
#include "launcher/game.h"
#include "tests/support/captured_log.h"

namespace PZ {

class PZUIPopup;

// The processor time of the calling thread, which other programs on the machine do not lengthen.
double ThreadMilliseconds();

// Runs the game without a display in a window of 540 x 960, a frame at a time, and plays it through
// real input events. Points are on the canvas. It stays on the start-up scene; OnlineGame goes on.
//
// The test fails at the end for every warning or error in the log that it has not allowed.
class GameDriver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  GameDriver();
  ~GameDriver();

  // What Start will use; its data directory is empty at first and lasts as long as the driver.
  GameOptions options;
  CapturedLog log;
  // A long test draws only one frame in so many.
  int drawInterval = 1;
  // Hears how long each stepped frame's update and drawing took, in milliseconds of real time and
  // of this thread's processor time. Qt's painter lends large fills to other threads.
  std::function<void(double real, double processor)> onFrame;

  // Creates the game on its start-up scene, in place of any that runs. No frame has passed.
  void Start();
  // Starts the game and steps until every control is there.
  void StartUp();
  void Stop() { game_.reset(); }
  Engine& engine() { return game_->engine(); }

  void Step(int frames = 1);
  void Wait(double seconds);
  // Steps that much time as the game runs beside a quick back end: every call that was made before
  // a frame is answered by it.
  void WaitWithAnswers(double seconds);
  // Steps until the condition holds; throws when it has not within half a minute of real time.
  void StepUntil(const std::function<bool()>& condition, std::string_view what = "a condition");
  // The same beside a quick back end, the clock standing while a call is on the wire, so that the
  // time that it reads is the game's own, however long a busy machine keeps the call there.
  void StepUntilWithAnswers(const std::function<bool()>& condition,
                            std::string_view what = "a condition");
  void StepUntilScene(EPZSceneType sceneType);
  // Moves the calendar alone, which otherwise runs with the frames.
  void SkipAhead(std::chrono::nanoseconds time) { utcAhead_ += time.count(); }

  // Each of these steps as many frames as the game needs to see it.
  void PressKey(Qt::Key key);
  void Type(std::string_view text);
  void MouseDown(QPointF point);
  void MouseUp(QPointF point);
  void TouchDown(QPointF point, int finger = 0);
  void TouchUp(QPointF point, int finger = 0);
  void Click(QPointF point);
  // Taps there so many times, that far apart, with every call answered between them.
  void Burst(QPointF point, int taps, double gapSeconds);
  // In the item's middle, whatever lies there, once the item is drawn (a popup's card shows a
  // few frames after the popup comes); throws for an item that is absent or hidden.
  void Click(const QQuickItem* item);
  // Steps until the item, if it is there, stands under no curtain that is still down.
  void StepUntilDrawn(const QQuickItem* item);
  QPointF CenterOf(const QQuickItem* item);

  // A template from its text, with QtQuick and Plovik imported; it goes with the scene.
  ObjectTemplate* Compile(std::string_view qml);
  // Creates an object in the scene from a template's text.
  QQuickItem* Load(std::string_view qml);
  template <typename T>
  T* Load(std::string_view qml) {
    return dynamic_cast<T*>(Load(qml));
  }
  // The newest open popup of that type, or null.
  static PZUIPopup* FindPopup(EPZPopupType popupType);
  // The header and the body of the newest open popup of that type, or two empty texts.
  static std::pair<std::string, std::string> PopupTexts(EPZPopupType popupType);
  // The game's seconds since then, by its calendar.
  static double SecondsSince(std::chrono::system_clock::time_point start);
  // Whether some visible label reads exactly so.
  bool Shows(std::string_view text);

  QImage Grab();
  // Writes the picture to screens/NAME.png in the build folder.
  void SavePicture(std::string_view name);

 private:
  QPoint InWindow(QPointF point);
  // Takes a step until the condition holds; throws when it has not within half a minute of real
  // time.
  void StepUntilBy(const std::function<bool()>& condition, std::string_view what,
                   const std::function<void()>& step);

  QTemporaryDir dataDir_;
  std::atomic<std::int64_t> utcAhead_ = 0;
  std::unique_ptr<Game> game_;
};

}  // namespace PZ
