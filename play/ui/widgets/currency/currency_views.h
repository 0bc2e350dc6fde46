#pragma once

#include <optional>
#include <span>

#include "app/core/ui_component.h"
#include "app/game/currency.h"
#include "platform/engine/widgets/label.h"
#include "platform/engine/widgets/picture.h"

namespace PZ {

// The currencies' icons, each at the position of its template id.
class PZCurrencySpritePreset : public QObject {
  Q_OBJECT

 public:
  PZ_FIELD(QStringList, iconSprites)
};

// The base of the widgets that show a currency's icon.
class PZUICurrencyIcon : public PZUIComponent {
  Q_OBJECT

 public:
  PZ_REF(PZCurrencySpritePreset, spritePreset)
  PZ_REF(Picture, iconImage)

 protected:
  // An id outside the preset shows nothing.
  void ShowIcon(int templateId);
  void ClearIcon() { SetSource(iconImage, {}); }
};

// A fixed amount with its icon.
class PZUICurrency : public PZUICurrencyIcon {
  Q_OBJECT

 public:
  PZ_FIELD(bool, isAbsolute, false)
  PZ_REF(Label, amountTmpText)

  // A cost that the player cannot pay is red.
  void SetCurrency(const std::optional<PZCurrency>& currency, bool isCost);
};

// A slot of a PZUIReward.
class RewardRow : public QObject {
  Q_OBJECT

 public:
  PZ_FIELD(QString, name)
  PZ_REF(PZUICurrency, target)
};

// A slot for each currency that a reward may hold; those that it lacks are hidden.
class PZUIReward : public PZUIComponent {
  Q_OBJECT

 public:
  using Item = RewardRow;

  PZ_REFS(RewardRow, items)

  void SetCurrencies(std::span<const PZCurrency> currencies);
};

}  // namespace PZ
