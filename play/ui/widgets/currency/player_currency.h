#pragma once

#include <optional>

#include "platform/engine/widgets/values.h"
#include "play/ui/widgets/currency/currency_views.h"

namespace PZ {

// The base of the widgets that follow one of the player's holdings. While active they show it anew
// at each change, and once a second.
class PZUIHolding : public PZUICurrencyIcon {
  Q_OBJECT

 public:
  PZ_FIELD(QString, initialCurrencyName)

  // Null for none. A holding lives as long as the currency control.
  void SetPlayerCurrency(PZPlayerCurrency* playerCurrency);

 protected:
  virtual void Show(const PZPlayerCurrency* playerCurrency) = 0;

  void OnCreate() override;
  void OnActivate() override;

 private:
  void Refresh();
  void Follow();
  void Unfollow();
  Routine DoRefresh();

  PZPlayerCurrency* playerCurrency_ = nullptr;
};

// A holding's amount, with the time to its next income.
class PZUIPlayerCurrency : public PZUIHolding {
  Q_OBJECT

 public:
  PZ_REF(Label, amountTmpText)
  PZ_REF(Label, remainingTimeTmpText)

 protected:
  void Show(const PZPlayerCurrency* playerCurrency) override;
};

// A holding as a bar towards its goal.
class PZUIPlayerCurrencyBar : public PZUIHolding {
  Q_OBJECT

 public:
  enum class DescriptionType { None, Fraction, Percent, Amount };
  Q_ENUM(DescriptionType)

  PZ_REF(Graphic, barImage)
  PZ_REF(Label, descriptionTmpText)
  PZ_FIELD(DescriptionType, descriptionType, DescriptionType::None)

  // Without a goal above 0 the bar is full.
  void SetBarAndDescrption(int currentValue, std::optional<int> maxValue);

 protected:
  void Show(const PZPlayerCurrency* playerCurrency) override;
};

}  // namespace PZ
