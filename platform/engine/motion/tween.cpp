/*
 * Moves values along with game time. Tween is the base: it adds up the frame deltas, applies the
 * eased share and waits for the next frame. The property and position tweens wrap their target in
 * a guarded reader and writer for Interpolate, which leaves the timing to Tween and the blending
 * of types to a QVariantAnimation. Curve stands apart and computes a value from its keys for any
 * time.
 */
#include "platform/engine/motion/tween.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>
#include <algorithm>

#include "platform/engine/motion/clock.h"

namespace PZ {
namespace {

using Writer = std::function<void(const QVariant&)>;

Routine Interpolate(std::function<QVariant()> read, Writer write, QVariant to, float seconds,
                    Ease ease) {
  // Never started: it only lends its interpolation of every type, at this many points.
  constexpr int kResolution = 100'000;
  QVariantAnimation values;
  const QVariant from = read();
  // QVariantAnimation interpolates only between two values of the same type, so an int given for a
  // qreal property becomes a qreal first.
  if (from.isValid()) to.convert(from.metaType());
  values.setDuration(kResolution);
  values.setEasingCurve(ease);
  values.setStartValue(from.isValid() ? from : to);
  values.setEndValue(to);

  const auto apply = [&](float share) {
    values.setCurrentTime(static_cast<int>(share * kResolution));
    write(share < 1 ? values.currentValue() : to);
  };
  // Linear, because values already carries the ease and would otherwise be eased twice. The
  // references in apply stay valid, as this coroutine's frame outlives the awaited tween.
  co_await Tween(seconds, QEasingCurve::Linear, apply);
}

}  // namespace

Routine Tween(float seconds, Ease ease, std::function<void(float)> apply) {
  const QEasingCurve curve(ease);
  // For 0 seconds or less the loop is skipped, so nothing is divided by 0.
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    apply(static_cast<float>(curve.valueForProgress(elapsed / seconds)));
    co_await NextFrame();
  }
  apply(1);
}

Routine TweenProperty(QObject* object, const char* property, QVariant to, float seconds,
                      Ease ease) {
  const QPointer<QObject> target(object);
  return Interpolate([=] { return target ? target->property(property) : QVariant(); },
                     [=](const QVariant& value) {
                       if (target) target->setProperty(property, value);
                     },
                     std::move(to), seconds, ease);
}

Routine TweenPosition(QQuickItem* item, QPointF to, float seconds, Ease ease) {
  const QPointer<QQuickItem> target(item);
  return Interpolate([=] { return target ? QVariant(target->position()) : QVariant(); },
                     [=](const QVariant& value) {
                       if (target) target->setPosition(value.toPointF());
                     },
                     to, seconds, ease);
}

Curve Curve::FromTemplate(const QVariantList& keys) {
  std::vector<Key> parsed;
  for (const QVariant& key : keys) {
    const QVariantList numbers = key.toList();
    parsed.push_back({numbers.value(0).toFloat(), numbers.value(1).toFloat(),
                      numbers.value(2).toFloat(), numbers.value(3).toFloat()});
  }
  return Curve(std::move(parsed));
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // The first key later than time. The key before it is not later, so the span below is above 0
  // even where two keys share a time.
  const auto right = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (right == keys_.begin()) return keys_.front().value;
  if (right == keys_.end()) return keys_.back().value;

  const Key& left = *(right - 1);
  const float span = right->time - left.time;
  const float t = (time - left.time) / span;
  const float u = 1 - t;
  // From value 0 at time 0 to 10 at time 1 with flat tangents, time 0.25 gives 0.0625 * 2.5 * 10 =
  // 1.5625.
  return u * u * ((1 + 2 * t) * left.value + t * span * left.outTangent) +
         t * t * ((3 - 2 * t) * right->value - u * span * right->inTangent);
}

}  // namespace PZ
