/*
 * Starts the game's controls one by one and takes them down in reverse. OnCreate lets only the
 * first manager claim the shared state, OnStart launches the routine that adds the controls, and
 * the destructor resets that state so that another manager could start afresh.
 */
#include "app/core/manager.h"

#include "app/core/manager_config.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/window/game_window.h"

namespace PZ {

PZManager::PZManager(std::shared_ptr<const PZManagerConfig> config) : config_(std::move(config)) {}

PZManager::~PZManager() {
  if (!isFirst_) return;
  // Last first, so that a control can still reach those on which it stands.
  for (; !controls_.empty(); controls_.pop_back()) {
    // The slot is emptied only afterwards, so a lookup during the control's destructor still finds
    // it.
    delete controls_.back().control;
    controls_.back().emptySlot();
  }
  instance_ = nullptr;
  initState_ = InitState::NotStarted;
}

void PZManager::OnCreate() {
  if (initState_ != InitState::NotStarted) return;
  initState_ = InitState::InProgress;
  isFirst_ = true;

  Engine::Get().SetTargetFrameRate(60);
  if (Device::Get().IsPhone()) {
    Engine::Get().window().Apply({.exclusiveFullScreen = true,
                                  .orientation = Qt::PortraitOrientation,
                                  .fullScreen = true,
                                  .sleepTimeoutSeconds = ScreenSettings::kNeverSleep});
  }
  crashReporter_ = std::make_unique<CrashReporter>(config_->crashReporter, Device::Get().dataDir());
  KeepAcrossScenes(this);
}

void PZManager::OnStart() {
  if (isFirst_) StartRoutine(DoStartUp());
}

Routine PZManager::DoStartUp() {
  for (const auto addControl : config_->startupOrder) {
    addControl(*this);
    // A control can count on those earlier in the list, but not on later ones, which don't exist
    // for at least another frame.
    co_await NextFrame();
  }
  instance_ = this;
  initState_ = InitState::Completed;
}

}  // namespace PZ
