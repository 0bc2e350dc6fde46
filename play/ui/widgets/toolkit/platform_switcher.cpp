/*
 * Sets its visibility at creation from the flag that belongs to the device's platform; if that
 * flag is off, it is hidden.
 */
#include "play/ui/widgets/toolkit/platform_switcher.h"

#include "platform/device/device.h"

namespace PZ {

void PZPlatformSwitcher::OnCreate() {
  const Platform platform = Device::Get().platform();
  setVisible((showInEditor && platform == Platform::Desktop) ||
             (showInAndroid && platform == Platform::Android) ||
             (showInIos && platform == Platform::IPhone));
}

}  // namespace PZ
