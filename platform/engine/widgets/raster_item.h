#pragma once

#include <QImage>
#include <QQuickItem>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/objects/scene_object.h"

namespace PZ {

// An item whose scale is there to stay: what lies inside it is drawn anew for that scale. The scale
// of any other item is taken for a passing animation, which only stretches the pixels.
class Zoom : public QQuickItem {
  Q_OBJECT

 public:
  explicit Zoom(QQuickItem* parent = nullptr);
};

// Of the screen, for each unit of the item: the window's pixel ratio, times the scale of each Zoom
// above the item.
qreal PixelsPerUnitOf(const QQuickItem& item);

// An item that draws itself into an image once, at the size at which it stands on the screen; under
// a curtain that is down, when the curtain comes to it.
class RasterItem : public QQuickItem {
  Q_OBJECT

 public:
  explicit RasterItem(QQuickItem* parent = nullptr);

  // Checks before the next picture whether the size on the screen has changed.
  static void RecheckSizesBelow(QQuickItem* root);

 protected:
  // The item's whole rectangle as an image of that size; a null image shows nothing.
  virtual QImage Render(QSize pixels) = 0;
  // Whether Render would only look the image up, which costs next to nothing.
  virtual bool HasImageFor(QSize /*pixels*/) const { return false; }
  // What Render is expected to take: from how long the last images of this class took for their
  // size.
  virtual std::chrono::nanoseconds ExpectedDrawing(QSize pixels) const;
  // What an image of that size takes at that rate.
  static std::chrono::nanoseconds AtRate(double nanosecondsPerPixel, QSize pixels);
  // Asks for Render before the next picture.
  void Invalidate();
  // Of the screen, for each unit of the item.
  qreal PixelsPerUnit() const;
  // What shows a new image, rendered for `pixels` on the screen, at `pixelsPerUnit` of them to a
  // unit: by default one node for the whole of it, at exactly one pixel of the screen for each of
  // the image's, which is both sharp and quick.
  virtual QSGNode* MakeNode(QQuickWindow& window, const QImage& image, QSize pixels,
                            qreal pixelsPerUnit);

  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  // Renders the image now if it is still due, whether or not it is seen.
  void DrawAhead();
  QSize Pixels() const { return (size() * PixelsPerUnit()).toSize(); }
  bool IsDue(QSize pixels) const { return stale_ || pixels != pixels_; }
  void Draw(QSize pixels);

  QImage image_;
  QSize pixels_;
  bool stale_ = true;
  bool imageIsNew_ = false;
};

// An item that stays unseen and untouchable until the images below it have been drawn. They are
// drawn a few a frame, within a share of it, so that the many that come at once with a popup do
// not stall one frame; after a tenth of a second what is left is drawn at once. Then it says so in
// a frame of its own, in which what stands behind it (a popup's veil) can show, and lifts in the
// next. Once up, it stays up, and what is drawn anew below it is drawn as anywhere else. What is
// made ahead has its images drawn while it waits, and lifts as soon as it is awake.
class Curtain : public SceneObject {
  Q_OBJECT
  Q_PROPERTY(bool up READ up NOTIFY upChanged)
  Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)

 public:
  explicit Curtain(QQuickItem* parent = nullptr);

  bool up() const { return up_; }
  // All below it is drawn, and it lifts in the next frame.
  bool drawn() const { return drawn_; }
  // Does the work in the frames in which the images are drawn, before it lifts; at once when it
  // is up. A frame that has done some work leaves to the next what is expected to take longer
  // than the rest of its share; work of which nothing is expected is taken for a whole share.
  void DoAhead(std::function<void()> work, std::optional<std::chrono::nanoseconds> expected = {});

  // Draws a share of the images below it while it waits, made ahead and asleep, to be shown;
  // whether there were any.
  bool DrawWhileWaiting();

  // The nearest curtain above the item that is still down.
  static Curtain* Over(const QQuickItem* item);

 Q_SIGNALS:
  void upChanged();
  void drawnChanged();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void updatePolish() override;

 private:
  // What fits in the share of this frame, the dearest first; all of it in the last.
  void DoSomeAhead(std::chrono::nanoseconds share, bool isLast);
  void Lift();

  struct Work {
    std::function<void()> run;
    std::chrono::nanoseconds expected;
  };

  std::vector<Work> ahead_;
  bool laidOut_ = false;  // The items below it have been polished once, and wait here.
  int framesDown_ = 0;    // Of drawing ahead, awake.
  bool drawn_ = false;
  bool up_ = false;
};

}  // namespace PZ
