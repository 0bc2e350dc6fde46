#include "platform/engine/engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <stdexcept>

#include <malloc.h>

#include "platform/engine/media/assets.h"
#include "platform/engine/motion/animation_clock.h"
#include "platform/engine/objects/qml_types.h"
#include "platform/engine/widgets/raster_item.h"
#include "platform/engine/window/game_window.h"
#include "platform/engine/window/input.h"

namespace PZ {
namespace {

constexpr double kShortestStep = 1e-4;
constexpr double kLongestStep = 0.1;
constexpr int kLargeBlockBytes = 256 << 10;
// Of each frame, what the objects that are made ahead may take.
constexpr int kPreparingMilliseconds = 1;
// Of Qt's shared pool, where the painter's large fills go.
constexpr int kMostPainterThreads = 4;
// A scene's first frames draw its pictures for the first time, and are long enough without a
// compilation.
constexpr std::int64_t kSettlingFrames = 5;

Engine* current = nullptr;

void LogFaultOf(const ObjectTemplate& objectTemplate) {
  Log::Error("Cannot make a scene object from {}: {}",
             objectTemplate.url().toString().toStdString(),
             objectTemplate.errorString().toStdString());
}

QQuickItem* NewLayer(QQuickItem* canvas, qreal z) {
  auto* const layer = new QQuickItem(canvas);
  layer->setSize(canvas->size());
  layer->setZ(z);
  return layer;
}

void CollectChildrenFirst(QQuickItem* item, Refs<SceneObject>& objects) {
  for (QQuickItem* child : item->childItems()) CollectChildrenFirst(child, objects);
  if (auto* const object = qobject_cast<SceneObject*>(item)) objects.emplace_back(object);
}

// A snapshot, since the life-cycle steps that run on it may change the tree.
Refs<SceneObject> ObjectsChildrenFirst(QQuickItem* root) {
  Refs<SceneObject> objects;
  CollectChildrenFirst(root, objects);
  return objects;
}

}  // namespace

Engine::Engine(WallClock wallClock) : wallClock_(std::move(wallClock)) {
  if (current) throw std::logic_error("There is an engine already.");
  RegisterEngineTypes();
  animationClock_ = std::make_unique<AnimationClock>();
  qml_ = std::make_unique<QQmlEngine>();
  preparing_ = std::make_unique<QQmlIncubationController>();
  qml_->setIncubationController(preparing_.get());
  qml_->addImportPath(QStringLiteral("qrc:/"));
  window_ = std::make_unique<GameWindow>();
  waiting_ = NewLayer(window_->canvas(), -1);
  waiting_->setOpacity(0);
  waiting_->setEnabled(false);
  input_ = new Input(window_->canvas());
  scene_ = NewLayer(window_->canvas(), 1);
  keptLayer_ = NewLayer(window_->canvas(), 2);
  // The start-up times in bench/ are read off this line.
  QObject::connect(window_.get(), &QQuickWindow::frameSwapped, window_.get(), [this] {
    if (!std::exchange(sceneDrawn_, true)) Log::Debug("Drew the scene {}", sceneName_);
  });

  frameTimer_.setTimerType(Qt::PreciseTimer);
  frameTimer_.callOnTimeout([this] {
    const double seconds = static_cast<double>(sinceLastFrame_.nsecsElapsed()) * 1e-9;
    sinceLastFrame_.start();
    Step(seconds);
  });
  SetTargetFrameRate(60);
  current = this;
}

Engine::~Engine() {
  Remove(scene_);
  Remove(keptLayer_);
  window_.reset();
  current = nullptr;
}

Engine& Engine::Get() {
  if (!current) throw std::logic_error("There is no engine.");
  return *current;
}

void Engine::PrepareProcess() {
  Log::CaptureQtMessages();
  // The painter's pool, the back end and the requests each have threads, and an arena of the
  // allocator for each kept what it had freed; two serve them as fast. Large blocks, the pictures
  // above all, are handed back when freed, where the allocator would otherwise raise the size from
  // which it does so to the largest that it has seen, and keep those in its arenas.
  mallopt(M_ARENA_MAX, 2);
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  const auto unset = [](const char* name) { return qEnvironmentVariableIsEmpty(name); };
  if (unset("QT_QPA_PLATFORM") && unset("DISPLAY") && unset("WAYLAND_DISPLAY")) {
    Log::Info("There is no display; the game runs unseen.");
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }

  // Qt's own software renderer is several times faster than OpenGL emulated on the processor.
  const bool hasGpu = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
  if (unset("QT_QUICK_BACKEND") && (!hasGpu || qgetenv("QT_QPA_PLATFORM") == "offscreen")) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
  // The threaded render loop would bring an animation clock of its own.
  qputenv("QSG_RENDER_LOOP", "basic");
  // The engine's clock paces the frames, so a repaint need not be held back to gather changes.
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  // The painter splits each large fill between the threads of this pool and waits for them all:
  // waking one for each core costs a popup's frames more than the threads save.
  QThreadPool::globalInstance()->setMaxThreadCount(
      std::min(QThread::idealThreadCount(), kMostPainterThreads));
}

void Engine::Run() {
  sinceLastFrame_.start();
  frameTimer_.start();
}

void Engine::Step(double seconds) {
  const double step = std::clamp(seconds, kShortestStep, kLongestStep);
  ++time_.frame;
  time_.delta = static_cast<float>(step);
  time_.game += step;
  time_.real += std::max(seconds, step);

  input_->BeginFrame();
  scheduler_.BeginFrame();
  for (SceneObject* object : std::exchange(sleeping_, {})) {
    // One that is made ahead wakes as it is taken.
    if (object && (!object->window() || IsWaiting(object))) {
      sleeping_.emplace_back(object);
    } else if (object) {
      Awaken(object);
    }
  }
  // By index, and only those that were there before: an update may create objects.
  for (std::size_t i = 0, count = objects_.size(); i < count; ++i) {
    if (SceneObject* const object = objects_[i]) object->Tick();
  }
  scheduler_.ResumeAll();
  animationClock_->AdvanceTo(time_.game);
  RemoveDoomed();
  if (time_.frame - sceneOpenedFrame_ > kSettlingFrames) {
    if (!compileAhead_.empty()) {
      LoadTemplate(compileAhead_.front());
      compileAhead_.erase(compileAhead_.begin());
    } else if (preparing_->incubatingObjectCount() > 0) {
      preparing_->incubateFor(kPreparingMilliseconds);
    } else {
      DrawWaiting();
    }
  }
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
  frameTimer_.setInterval(1000 / framesPerSecond);
}

void Engine::Quit() {
  quitting_ = true;
  QCoreApplication::exit(0);
}

void Engine::OpenScene(const std::string& name) {
  Remove(scene_);
  // What the last scene freed goes back to the system, rather than wait in the allocator for a
  // block of its size.
  malloc_trim(0);
  scene_ = NewLayer(window_->canvas(), 1);
  sceneName_ = name;
  sceneDrawn_ = false;
  sceneOpenedFrame_ = time_.frame;
  input_->BeginScreen();
  if (!Instantiate(*LoadTemplate(ScenePath(name)), scene_)) {
    throw std::runtime_error("The scene " + name + " cannot be opened.");
  }
}

Routine Engine::LoadScene(std::string name) {
  co_await NextFrame();
  OpenScene(name);
}

ObjectTemplate* Engine::LoadTemplate(std::string_view path) {
  auto found = templates_.find(path);
  if (found == templates_.end()) {
    auto compiled = std::make_unique<ObjectTemplate>(qml_.get(), AssetUrl(path));
    found = templates_.emplace(path, std::move(compiled)).first;
  }
  return found->second.get();
}

void Engine::CompileAhead(std::vector<std::string> paths) { compileAhead_ = std::move(paths); }

std::string Engine::ScenePath(std::string_view sceneName) {
  return "scenes/" + std::string(sceneName) + ".qml";
}

QQuickItem* Engine::Instantiate(ObjectTemplate& objectTemplate, QQuickItem* parent) {
  QObject* const object =
      objectTemplate.isReady() ? objectTemplate.beginCreate(ContextFor(objectTemplate)) : nullptr;
  auto* const item = qobject_cast<QQuickItem*>(object);
  if (item) {
    item->setParent(parent);
    item->setParentItem(parent);
  }
  if (object) objectTemplate.completeCreate();
  if (!item) {
    delete object;
    LogFaultOf(objectTemplate);
    return nullptr;
  }
  AwakenTree(item);
  return item;
}

QQmlContext* Engine::ContextFor(ObjectTemplate& objectTemplate) const {
  QQmlContext* const context = objectTemplate.creationContext();
  return context ? context : qml_->rootContext();
}

void Engine::Adopt(QQuickItem* item, QQuickItem* parent) {
  item->setParent(parent);
  item->setParentItem(parent);
  AwakenTree(item);
}

void Engine::Destroy(QQuickItem* item) {
  if (IsDoomed(item)) return;
  doomed_.emplace_back(item);
  item->setEnabled(false);
  for (SceneObject* object : ObjectsChildrenFirst(item)) {
    if (object) object->Doom();
  }
}

bool Engine::IsDoomed(const QQuickItem* item) const {
  return std::ranges::any_of(doomed_, [item](const auto& doomed) { return doomed == item; });
}

Preparation::~Preparation() {
  // What was made and never taken goes with it. One that is cut short would leave the engine
  // counting it as in the making.
  waits_ = false;
  if (isLoading()) forceCompletion();
  if (isReady() && !taken_) delete object();
}

void Preparation::statusChanged(Status status) {
  auto* const item = qobject_cast<QQuickItem*>(object());
  if (status == Ready && waits_ && item) Engine::Get().Park(item);
}

std::unique_ptr<Preparation> Engine::Prepare(ObjectTemplate& objectTemplate) {
  auto preparation = std::make_unique<Preparation>();
  if (objectTemplate.isReady()) {
    objectTemplate.create(*preparation, ContextFor(objectTemplate));
  } else {
    LogFaultOf(objectTemplate);
  }
  return preparation;
}

QQuickItem* Engine::Take(Preparation& preparation, QQuickItem* parent) {
  preparation.waits_ = false;
  if (preparation.isLoading()) preparation.forceCompletion();
  auto* const item =
      preparation.isReady() ? qobject_cast<QQuickItem*>(preparation.object()) : nullptr;
  if (!item) {
    QStringList errors;
    for (const QQmlError& error : preparation.errors()) errors << error.toString();
    if (!errors.empty())
      Log::Error("Cannot make a scene object ahead: {}", errors.join("; ").toStdString());
    return nullptr;
  }
  preparation.taken_ = true;
  Adopt(item, parent);
  return item;
}

void Engine::Park(QQuickItem* item) {
  item->setParentItem(waiting_);
  for (Curtain* curtain : GetComponentsInChildren<Curtain>(item)) {
    waitingCurtains_.emplace_back(curtain);
  }
}

bool Engine::IsWaiting(const QQuickItem* item) const {
  for (const QQuickItem* above = item; above; above = above->parentItem()) {
    if (above == waiting_) return true;
  }
  return false;
}

void Engine::DrawWaiting() {
  // Those that were taken or thrown away wait no more.
  std::erase_if(waitingCurtains_,
                [this](const auto& curtain) { return !curtain || !IsWaiting(curtain); });
  for (Curtain* curtain : waitingCurtains_) {
    if (curtain->DrawWhileWaiting()) return;
  }
}

void Engine::AwakenTree(QQuickItem* item) {
  // What joins an object that waits, made ahead, sleeps with it until it is taken.
  if (IsWaiting(item)) return;
  for (SceneObject* object : ObjectsChildrenFirst(item)) {
    if (object) Awaken(object);
  }
}

void Engine::Awaken(SceneObject* object) {
  if (object->destroyed_ || std::exchange(object->enlisted_, true)) return;
  objects_.emplace_back(object);
  object->Awaken();
}

void Engine::Remove(QQuickItem* item) {
  // Views go before the controls that they use, and later controls before earlier ones.
  const Refs<SceneObject> objects = ObjectsChildrenFirst(item);
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
    if (*object) (*object)->Retire();
  }
  delete item;
}

void Engine::RemoveDoomed() {
  while (!doomed_.empty()) {
    for (QQuickItem* item : std::exchange(doomed_, {})) {
      if (item) Remove(item);
    }
  }
  std::erase_if(objects_, [](const auto& object) { return object.isNull(); });
}

}  // namespace PZ
