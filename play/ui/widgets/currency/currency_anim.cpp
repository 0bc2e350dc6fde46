/*
 * Spawns icon copies at intervals and gives each its own flight coroutine: a random burst, the way
 * to the destination, then a shrink and its destruction. Plays run independently but share
 * instances_, through which deactivation destroys the copies still in flight.
 */
#include "play/ui/widgets/currency/currency_anim.h"

#include <QRandomGenerator>
#include <cmath>

#include "play/ui/widgets/toolkit/sound_player.h"

namespace PZ {
namespace {

qreal Between(qreal low, qreal high) {
  return std::lerp(low, high, QRandomGenerator::global()->generateDouble());
}

}  // namespace

void PZUICurrencyAnim::Play(int count) {
  if (hasEffectSound) PZUISoundPlayer::PlayEffect(effectSoundType.toStdString());
  StartRoutine(DoPlay(count));
}

void PZUICurrencyAnim::OnDeactivate() {
  // The list is emptied before the copies are destroyed, so the loop runs over a list that nobody
  // else can change.
  for (QQuickItem* copy : std::exchange(instances_, {})) Destroy(copy);
}

Routine PZUICurrencyAnim::DoPlay(int count) {
  if (!itemTemplate || !source || !destination) co_return;
  co_await Seconds(moveDelay);

  // The source is tested again for each copy, since it may vanish during a wait.
  for (int i = 0; i < count && source; ++i) {
    // The copies hang under this widget, so that its template decides what they fly over.
    QQuickItem* const copy = Instantiate(itemTemplate, this);
    if (!copy) co_return;
    copy->setPosition(MiddleOf(source));
    // Copies that have landed are destroyed and leave null pointers behind, which are dropped
    // here.
    std::erase_if(instances_, [](const auto& instance) { return instance.isNull(); });
    instances_.emplace_back(copy);

    const RoutineHandle flight = StartRoutine(DoFly(copy));
    if (i + 1 < count) {
      co_await Seconds(spawnInterval);
    } else {
      // Waits for the last copy. With the defaults, three copies start at 1, 1.04 and 1.08
      // seconds, and the play ends at about 2.28.
      co_await flight.Finished();
    }
  }
}

Routine PZUICurrencyAnim::DoFly(QPointer<QQuickItem> copy) {
  // The range has y growing upward but Qt's grows downward, hence the minus: a drawn 50 moves the
  // copy up by 50.
  const QPointF burst{Between(minRange.x(), maxRange.x()), -Between(minRange.y(), maxRange.y())};
  co_await TweenPosition(copy, copy->position() + burst, moveDurationA, moveEaseTypeA);
  if (destination) {
    co_await TweenPosition(copy, MiddleOf(destination), moveDurationB, moveEaseTypeB);
  }
  co_await TweenProperty(copy, "scale", 0.0, scaleDuration, scaleEaseType);
  Destroy(copy);
}

QPointF PZUICurrencyAnim::MiddleOf(const QQuickItem* item) const {
  return mapFromItem(item, item->boundingRect().center());
}

}  // namespace PZ
