/*
 * Runs one showing of the card: Play captures the keys and starts a routine that holds the card
 * locked, then raises onWatched and lets Close take it away.
 */
#include "platform/device/ads/house_card.h"

#include <QQuickWindow>
#include <utility>

namespace PZ {

void HouseCard::Play(int edition) {
  // The newest filter sees an event first, so no key reaches the game behind the card.
  window()->installEventFilter(this);
  AddClick(closeButton, this, &HouseCard::Close);
  SetInteger(animator, "edition", edition);
  if (animator) animator->SetFloat("lockedSeconds", lockedSeconds);
  SetTrigger(animator, "play");
  StartRoutine(DoPlay());
}

Routine HouseCard::DoPlay() {
  SetInteractable(closeButton, false);
  co_await Seconds(lockedSeconds);
  closable_ = true;
  SetInteractable(closeButton, true);
  onWatched.Raise();
}

bool HouseCard::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Escape || key == Qt::Key_Back) Close();
  return true;
}

void HouseCard::Close() {
  // False during the lock and again after the first close, so onClosed is raised once at most.
  if (!std::exchange(closable_, false)) return;
  Destroy(this);
  onClosed.Raise();
}

}  // namespace PZ
