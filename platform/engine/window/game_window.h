#pragma once

#include <QQuickWindow>

namespace PZ {

// Every template is drawn on this canvas, and positions on the screen are given in its units.
inline constexpr QSize kCanvasSize{1080, 1920};

// How a phone shows the game. A desktop keeps its window.
struct ScreenSettings {
  bool exclusiveFullScreen = false;
  Qt::ScreenOrientation orientation = Qt::PrimaryOrientation;
  bool fullScreen = false;
  int sleepTimeoutSeconds = 0;  // 0 for the system's own time.

  static constexpr int kNeverSleep = -1;
};

// A resizable portrait window that shows the canvas as large as it fits, between dark bars.
class GameWindow : public QQuickWindow {
 public:
  GameWindow();

  QQuickItem* canvas() const { return canvas_; }
  // The part of the canvas that no notch or system bar covers.
  QRectF SafeArea() const { return {QPointF(), kCanvasSize}; }

  const ScreenSettings& screenSettings() const { return screenSettings_; }
  void Apply(const ScreenSettings& settings);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitCanvas();

  QQuickItem* canvas_;
  ScreenSettings screenSettings_;
};

}  // namespace PZ
