#pragma once

#include "app/core/ui_component.h"
#include "platform/engine/motion/tween.h"

namespace PZ {

// Bursts copies of an icon out of one item and flies them to another.
class PZUICurrencyAnim : public PZUIComponent {
  Q_OBJECT

 public:
  // A copy has its middle at its own origin.
  PZ_REF(QQmlComponent, itemTemplate)
  PZ_REF(QQuickItem, source)
  PZ_REF(QQuickItem, destination)
  PZ_FIELD(bool, hasEffectSound, false)
  PZ_FIELD(QString, effectSoundType, QStringLiteral("Connect"))

  PZ_FIELD(QEasingCurve::Type, moveEaseTypeA, QEasingCurve::OutQuart)
  PZ_FIELD(QEasingCurve::Type, moveEaseTypeB, QEasingCurve::InQuart)
  PZ_FIELD(QEasingCurve::Type, scaleEaseType, QEasingCurve::OutQuart)
  PZ_FIELD(float, moveDelay, 1)
  PZ_FIELD(float, moveDurationA, 0.4F)
  PZ_FIELD(float, moveDurationB, 0.7F)
  PZ_FIELD(float, scaleDuration, 0.1F)
  PZ_FIELD(float, spawnInterval, 0.04F)
  // The corners of the box into which the copies burst, with y growing upward.
  PZ_FIELD(QPointF, minRange, -50, -150)
  PZ_FIELD(QPointF, maxRange, 50, 50)

  // Several plays may run at once.
  void Play(int count);

 protected:
  void OnDeactivate() override;

 private:
  Routine DoPlay(int count);
  Routine DoFly(QPointer<QQuickItem> copy);
  QPointF MiddleOf(const QQuickItem* item) const;

  Refs<QQuickItem> instances_;
};

}  // namespace PZ
