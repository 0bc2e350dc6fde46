#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QPointF>
#include <QVariantList>
#include <functional>
#include <vector>

#include "base/routine.h"

class QQuickItem;

// A tween is a routine: start it to run it alongside, await it to make a sequence. One of no
// duration jumps to its end at once, and one whose item goes away just lets its time pass.
namespace PZ {

using Ease = QEasingCurve::Type;
inline constexpr Ease kDefaultEase = QEasingCurve::OutQuad;

// Calls `apply` every frame with the eased share of the way, and last with 1.
Routine Tween(float seconds, Ease ease, std::function<void(float)> apply);

// Takes a number, point or colour property from its value at the tween's first step to `to`.
Routine TweenProperty(QObject* object, const char* property, QVariant to, float seconds,
                      Ease ease = kDefaultEase);

Routine TweenPosition(QQuickItem* item, QPointF to, float seconds, Ease ease = kDefaultEase);

// A function through keys, joined by cubic Hermite segments and level beyond its ends.
class Curve {
 public:
  struct Key {
    float time;
    float value;
    float inTangent = 0;
    float outTangent = 0;
  };

  Curve() = default;
  // The keys are in the order of their times.
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}
  // From a template's list of [time, value, inTangent, outTangent].
  static Curve FromTemplate(const QVariantList& keys);

  float Evaluate(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace PZ
