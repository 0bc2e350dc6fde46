/*
 * Runs the title screen's opening splash as one timed coroutine and writes the version text; the
 * scene only passes the call on when it has a splash.
 */
#include "play/ui/views/login_view.h"

#include "platform/engine/motion/tween.h"

namespace PZ {

void PZUISplash::StartSplash(float fadingSeconds, float stayingSeconds, Action onEnd) {
  RestartRoutine(routine_, DoSplash(fadingSeconds, stayingSeconds, std::move(onEnd)));
}

Routine PZUISplash::DoSplash(float fadingSeconds, float stayingSeconds, Action onEnd) {
  // A share of 0 leaves the images opaque; 0.25 gives them an opacity of 0.75.
  const auto fadeImages = [this](float share) {
    for (QQuickItem* image : Present(splashImages)) image->setOpacity(1 - share);
  };
  // Activity and opacity are set anew, because an earlier run leaves the cover and the images
  // faded out.
  SetActive(coverImage, true);
  if (coverImage) coverImage->setOpacity(1);
  for (QQuickItem* image : splashImages) SetActive(image, true);
  fadeImages(0);

  co_await TweenProperty(coverImage, "opacity", 0, fadingSeconds);
  co_await Seconds(stayingSeconds);
  co_await Tween(fadingSeconds, kDefaultEase, fadeImages);
  if (onEnd) onEnd();
}

void PZUILoginScene::StartSplash(float fadingSeconds, float stayingSeconds) {
  if (splash) splash->StartSplash(fadingSeconds, stayingSeconds);
}

void PZUILoginScene::SetVersionText(std::string_view text) {
  if (versionText) versionText->SetText(text);
}

}  // namespace PZ
