/*
 * Places itself at creation over the safe area, scaled from canvas units to the parent's: in a
 * parent half as wide as the canvas, an x of 40 becomes 20.
 */
#include "play/ui/widgets/toolkit/safe_area.h"

#include "platform/engine/engine.h"
#include "platform/engine/window/game_window.h"

namespace PZ {

void PZUISafeArea::OnCreate() {
  const QSizeF room = parentItem()->size();
  const QRectF area = QTransform::fromScale(room.width() / kCanvasSize.width(),
                                            room.height() / kCanvasSize.height())
                          .mapRect(Engine::Get().window().SafeArea());
  setPosition(area.topLeft());
  setSize(area.size());
}

}  // namespace PZ
