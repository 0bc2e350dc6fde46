/*
 * Gives the whole program access to the controls through one static slot for each control type.
 * AddControl creates a control, fills its slot and initializes it; the named accessors read the
 * slot through Get, which throws when it is empty, and Find returns the bare pointer. The slots
 * and the start-up state are shared by all managers, but only the first manager manages them.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "app/core/control.h"

namespace PZ {

// Incomplete here, so the constructor and destructor are defined in manager.cpp, where the
// unique_ptr can see the full type.
class CrashReporter;
struct PZManagerConfig;

// Declarations are enough for returning references. They also avoid a circle, since control
// headers such as sandbox_control.h include this one. Code that calls a control must include that
// control's own header.
class PZAccountControl;
class PZAdjustControl;
class PZAdsControl;
class PZAnimatorControl;
class PZCdnConfigControl;
class PZCurrencyControl;
class PZHapticControl;
class PZLocalizationControl;
class PZNetworkControl;
class PZNotificationControl;
class PZPopupControl;
class PZQorvServiceControl;
class PZSandboxControl;
class PZSceneControl;
class PZServerConfigControl;
class PZSkinControl;
class PZSoundControl;
class PZStagePlayControl;
class PZTableControl;
class PZThreadSafeControl;
class PZThrobberControl;
class PZTikloControl;

// The service locator. The first one to be created outlives every scene and adds the controls, one
// a frame, in the order of its configuration; any later one does nothing.
class PZManager : public SceneObject {
 public:
  // InProgress lasts for many frames, during which some controls can be used already and others
  // can't.
  enum class InitState { NotStarted, InProgress, Completed };

  // The configuration must not be null, as OnCreate and config() dereference it unchecked.
  explicit PZManager(std::shared_ptr<const PZManagerConfig> config);
  ~PZManager() override;

  // Each of these throws before start-up has added its control; Find does not.
  static PZThreadSafeControl& threadSafe() { return Get<PZThreadSafeControl>(); }
  static PZTableControl& table() { return Get<PZTableControl>(); }
  static PZLocalizationControl& l10n() { return Get<PZLocalizationControl>(); }
  static PZSceneControl& scene() { return Get<PZSceneControl>(); }
  static PZThrobberControl& throbber() { return Get<PZThrobberControl>(); }
  static PZPopupControl& popup() { return Get<PZPopupControl>(); }
  static PZSandboxControl& sandbox() { return Get<PZSandboxControl>(); }
  static PZCdnConfigControl& cdnConfig() { return Get<PZCdnConfigControl>(); }
  static PZAdjustControl& adjust() { return Get<PZAdjustControl>(); }
  static PZNetworkControl& network() { return Get<PZNetworkControl>(); }
  static PZAccountControl& account() { return Get<PZAccountControl>(); }
  static PZQorvServiceControl& qorvService() { return Get<PZQorvServiceControl>(); }
  static PZServerConfigControl& serverConfig() { return Get<PZServerConfigControl>(); }
  static PZCurrencyControl& currency() { return Get<PZCurrencyControl>(); }
  static PZSkinControl& skin() { return Get<PZSkinControl>(); }
  static PZStagePlayControl& stagePlay() { return Get<PZStagePlayControl>(); }
  static PZSoundControl& sound() { return Get<PZSoundControl>(); }
  static PZAdsControl& ads() { return Get<PZAdsControl>(); }
  static PZNotificationControl& Notification() { return Get<PZNotificationControl>(); }
  static PZAnimatorControl& Animator() { return Get<PZAnimatorControl>(); }
  static PZHapticControl& Haptic() { return Get<PZHapticControl>(); }
  static PZTikloControl& tiklo() { return Get<PZTikloControl>(); }

  // The slot belongs to the exact type given to AddControl: adding a PZSoundControl doesn't make
  // Find<PZControl>() return it.
  template <typename Control>
  static Control* Find() {
    return slot_<Control>;
  }

  // Null until start-up has completed.
  static PZManager* instance() { return instance_; }
  static InitState initState() { return initState_; }
  static bool hasInitialized() { return initState_ == InitState::Completed; }

  const PZManagerConfig& config() const { return *config_; }

  // A step of start-up, for the configuration's list.
  template <typename Control>
  static void AddControl(PZManager& manager) {
    Control* const control = Create<Control>(&manager);
    // The list knows the control only as a PZControl, so this function remembers which typed slot
    // to empty.
    manager.controls_.push_back({control, [] { slot_<Control> = nullptr; }});
    // Filled before Initialize, so that code called from there can already look the control up. If
    // Initialize throws, the control is in the list too and is still deleted with the manager.
    slot_<Control> = control;
    control->Initialize(manager);
  }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  struct Added {
    PZControl* control;
    void (*emptySlot)();
  };

  template <typename Control>
  static Control& Get() {
    if (!slot_<Control>) throw std::logic_error("A control was used before its start-up step.");
    return *slot_<Control>;
  }

  Routine DoStartUp();

  template <typename Control>
  static inline Control* slot_ = nullptr;
  static inline PZManager* instance_ = nullptr;
  static inline InitState initState_ = InitState::NotStarted;

  std::shared_ptr<const PZManagerConfig> config_;
  std::unique_ptr<CrashReporter> crashReporter_;
  // In the order of start-up; the destructor works from the back.
  std::vector<Added> controls_;
  // True only for the manager that claimed the static state. In any other, OnStart and the
  // destructor leave that state alone.
  bool isFirst_ = false;
};

}  // namespace PZ
