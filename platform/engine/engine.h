#pragma once

#include <QElapsedTimer>
#include <QQmlIncubator>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/objects/scene_object.h"

class QQmlContext;
class QQmlEngine;

namespace PZ {

class AnimationClock;
class Curtain;
class GameWindow;
class Input;

// An object that a template makes a share at a time, in the frames before it is taken. Once made,
// it waits under the canvas until then: laid out, and its pictures drawn, but unseen, untouchable
// and asleep.
class Preparation : public QQmlIncubator {
 public:
  Preparation() : QQmlIncubator(Asynchronous) {}
  ~Preparation() override;
  Preparation(const Preparation&) = delete;
  Preparation& operator=(const Preparation&) = delete;

 protected:
  void statusChanged(Status status) override;

 private:
  friend class Engine;
  bool waits_ = true;  // Not when it is finished at once, to be taken or thrown away.
  bool taken_ = false;
};

struct FrameTime {
  std::int64_t frame = 0;
  double game = 0;
  double real = 0;
  float delta = 1.0F / 60;
};

// Owns the window, the clock and every scene object, and runs the frames.
//
// A frame takes in the input, runs the updates, resumes the routines, advances the templates'
// animations, and removes what has been destroyed; once the scene has settled, it last compiles a
// template, makes a share of what is prepared ahead, or draws a share of what waits made. There is
// one engine at a time.
class Engine {
 public:
  using WallClock = std::function<std::chrono::system_clock::time_point()>;

  explicit Engine(WallClock wallClock = std::chrono::system_clock::now);
  ~Engine();

  static Engine& Get();
  // Chooses the window system and the renderer. Call it before the QGuiApplication is made.
  static void PrepareProcess();

  // Steps the frames from a timer of Qt's event loop.
  void Run();
  // One frame, that many seconds after the last.
  void Step(double seconds);
  void SetTargetFrameRate(int framesPerSecond);
  void Quit();
  bool IsQuitting() const { return quitting_; }

  // Replaces the scene by the template scenes/<name>.qml. Never call it from the scene's own code.
  void OpenScene(const std::string& name);
  // Opens the scene in the next frame. Its owner must be kept across scenes.
  Routine LoadScene(std::string name);
  const std::string& sceneName() const { return sceneName_; }
  // The parent of everything that goes away with the scene.
  QQuickItem* scene() const { return scene_; }
  QQuickItem* keptLayer() const { return keptLayer_; }

  // The template at that path under assets/, compiled at its first use.
  ObjectTemplate* LoadTemplate(std::string_view path);
  // Compiles the templates at these paths one in a frame, in that order, once the scene on the
  // screen has settled, so that a first use need not wait for its compilation.
  void CompileAhead(std::vector<std::string> paths);
  // The path of the template of the scene of that name.
  static std::string ScenePath(std::string_view sceneName);
  // Awake, unless the parent is made ahead and waits: then asleep with it. So is what is adopted.
  QQuickItem* Instantiate(ObjectTemplate& objectTemplate, QQuickItem* parent);
  // Begins to make an object from the template in the frames to come, a share of each once the
  // scene has settled.
  std::unique_ptr<Preparation> Prepare(ObjectTemplate& objectTemplate);
  // What the preparation made, finished now if need be, under the parent and awake, with what it
  // drew while it waited; null, with the error in the log, if it cannot be made.
  QQuickItem* Take(Preparation& preparation, QQuickItem* parent);
  void Adopt(QQuickItem* item, QQuickItem* parent);
  void Destroy(QQuickItem* item);
  // Whether Destroy was called with this very item.
  bool IsDoomed(const QQuickItem* item) const;
  // Objects that QML makes by itself, such as a Repeater's, join in the next frame.
  void NoteCompleted(SceneObject* object) { sleeping_.emplace_back(object); }

  const FrameTime& time() const { return time_; }
  std::chrono::system_clock::time_point UtcNow() const { return wallClock_(); }
  const Refs<SceneObject>& objects() const { return objects_; }
  Scheduler& scheduler() { return scheduler_; }
  GameWindow& window() { return *window_; }
  Input& input() { return *input_; }
  QQmlEngine& qml() { return *qml_; }

 private:
  friend class Preparation;

  // The template's own context, or the engine's.
  QQmlContext* ContextFor(ObjectTemplate& objectTemplate) const;
  // Keeps what a preparation made under the canvas until it is taken.
  void Park(QQuickItem* item);
  // Whether the item is made ahead and waits to be taken.
  bool IsWaiting(const QQuickItem* item) const;
  // A share of the pictures of what waits, the longest waiting first.
  void DrawWaiting();
  void AwakenTree(QQuickItem* item);
  void Awaken(SceneObject* object);
  void Remove(QQuickItem* item);
  void RemoveDoomed();

  WallClock wallClock_;
  FrameTime time_;
  QTimer frameTimer_;
  QElapsedTimer sinceLastFrame_;
  bool quitting_ = false;

  std::unique_ptr<AnimationClock> animationClock_;
  std::unique_ptr<QQmlEngine> qml_;
  std::unique_ptr<QQmlIncubationController> preparing_;
  std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> templates_;
  std::unique_ptr<GameWindow> window_;
  Scheduler scheduler_;

  // Owned by the window's canvas, and listed from the bottom up.
  QQuickItem* waiting_ = nullptr;  // Unseen and untouchable.
  Input* input_ = nullptr;
  QQuickItem* scene_ = nullptr;
  QQuickItem* keptLayer_ = nullptr;
  std::string sceneName_;
  bool sceneDrawn_ = false;
  std::int64_t sceneOpenedFrame_ = 0;
  std::vector<std::string> compileAhead_;

  Refs<SceneObject> objects_;
  Refs<SceneObject> sleeping_;
  Refs<Curtain> waitingCurtains_;  // Of what waits, in the order in which it came.
  Refs<QQuickItem> doomed_;
};

}  // namespace PZ
