/*
 * Gives templates small building blocks that share no state: an item fitted to the safe area,
 * effect sounds by value or by name, localised label text and an area that reacts to a press.
 */
#include "play/ui/widgets/toolkit.h"

#include "app/core/localization_control.h"
#include "app/core/manager.h"
#include "app/services/sound_control.h"
#include "base/text.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_window.h"

namespace PZ {

void PZUISafeArea::OnCreate() {
  const QSizeF room = parentItem()->size();
  // The safe area is scaled from canvas units to the parent's: in a parent half as wide as the
  // canvas, an x of 40 becomes 20.
  const QRectF area = QTransform::fromScale(room.width() / kCanvasSize.width(),
                                            room.height() / kCanvasSize.height())
                          .mapRect(Engine::Get().window().SafeArea());
  setPosition(area.topLeft());
  setSize(area.size());
}

void PZUISoundPlayer::PlayEffect(EPZEffectSound effectType) {
  if (auto* const sound = PZManager::Find<PZSoundControl>()) sound->PlayEffect(effectType);
}

void PZUISoundPlayer::PlayEffect(std::string_view effectTypeName) {
  for (const EPZEffectSound effect : EnumMembers<EPZEffectSound>()) {
    // The number is compared as text, so a member of value 3 answers to "3" but not to "03".
    if (effectTypeName == EnumName(effect) ||
        effectTypeName == std::to_string(static_cast<int>(effect))) {
      PlayEffect(effect);
    }
  }
}

void PZUIText::Localize(const std::vector<std::string>& args) {
  const std::string key = localizationKey.toStdString();
  if (IsBlank(key)) return;
  const std::string text = PZManager::l10n().Localize(key, args);
  // The table's own tags count, but an argument may come from outside.
  args.empty() ? SetRichText(label(), text) : SetText(text);
}

void PZUIPointerDownHandler::mousePressEvent(QMouseEvent* /*event*/) {
  // Directly connected template handlers run before those that code has added.
  Q_EMIT pressed();
  onPointerDown.Raise();
}

}  // namespace PZ
