/*
 * Keeps a canvas of fixed size centred in the window, as large as fits without distortion; what it
 * leaves free shows the window's colour. The canvas is a Zoom, so raster items in it are checked
 * for a new size whenever its scale changes.
 */
#include "platform/engine/window/game_window.h"

#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/engine/widgets/raster_item.h"

namespace PZ {
namespace {

constexpr QColor kBarColor(0x14, 0x19, 0x38);
constexpr double kShareOfScreen = 0.9;

}  // namespace

GameWindow::GameWindow() : canvas_(new Zoom(contentItem())) {
  setColor(kBarColor);
  canvas_->setSize(kCanvasSize);
  canvas_->setClip(true);
  // Items scale about their centre by default, which would shift the canvas away from the corner
  // that FitCanvas works out.
  canvas_->setTransformOrigin(QQuickItem::TopLeft);

  setMinimumSize(kCanvasSize / 4);
  resize(kCanvasSize.scaled(screen()->availableSize() * kShareOfScreen, Qt::KeepAspectRatio));
  FitCanvas();
}

void GameWindow::Apply(const ScreenSettings& settings) {
  screenSettings_ = settings;
  reportContentOrientationChange(settings.orientation);
  if (settings.fullScreen) setWindowState(Qt::WindowFullScreen);
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QQuickWindow::resizeEvent(event);
  FitCanvas();
}

void GameWindow::FitCanvas() {
  // The smaller ratio fits both ways: a window as high as the canvas and twice as wide gives 1.
  const double scale = std::min(width() / canvas_->width(), height() / canvas_->height());
  canvas_->setScale(scale);
  canvas_->setPosition({std::round((width() - canvas_->width() * scale) / 2),
                        std::round((height() - canvas_->height() * scale) / 2)});
}

}  // namespace PZ
