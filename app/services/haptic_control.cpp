/*
 * Turns a kind of haptic feedback into a vibration, on phones only and only while the player's
 * stored preference allows it. The preference is read at each call, so a change works from the
 * next vibration.
 */
#include "app/services/haptic_control.h"

#include "app/core/storage/pref_store.h"
#include "platform/device/device.h"
#include "platform/device/vibrator.h"

namespace PZ {

void PZHapticControl::Initialize(PZManager& /*manager*/) { Vibrator::Initialize(); }

bool PZHapticControl::useHaptic() const { return PZPrefStore::GetObject<PZHapticPref>().useHaptic; }

void PZHapticControl::SetUseHaptic(bool on) {
  PZPrefStore::Update<PZHapticPref>([on](PZHapticPref& pref) { pref.useHaptic = on; });
}

void PZHapticControl::Vibrate(EPZHaptic kind) const {
  if (!Device::Get().IsPhone() || !useHaptic()) return;
  const bool onAndroid = Device::Get().platform() == Platform::Android;

  switch (kind) {
    case EPZHaptic::Normal:
      Vibrator::Vibrate();
      break;
    case EPZHaptic::Pop:
      Vibrator::Vibrate(50);
      break;
    case EPZHaptic::Peek:
      Vibrator::Vibrate(100);
      break;
    case EPZHaptic::Nope:
      // Android patterns alternate waits and pulses in milliseconds, starting with a wait: this is
      // three pulses of 12, 100 apart. Other phones stay still.
      if (onAndroid) Vibrator::VibratePattern({0, 12, 100, 12, 100, 12});
      break;
    case EPZHaptic::Light:
      if (onAndroid) Vibrator::Vibrate(8);
      break;
    case EPZHaptic::Success:
      if (onAndroid) Vibrator::VibratePattern({0, 12, 200, 12});
      break;
  }
}

}  // namespace PZ
