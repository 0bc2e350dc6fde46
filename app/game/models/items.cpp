/*
 * Scales currency amounts and builds granted items from table rows.
 */
#include "app/game/models/items.h"

#include <cmath>

#include "base/saturate.h"

namespace Plovik::Models {

void CurrencyItemMultiple::Apply(CurrencyItem& item) const {
  if (item.TemplateId != TemplateId) return;
  // The fraction is dropped before multiplying: 2.9 turns 10 into 20, and 0.5 turns it into 0. The
  // product is a double, so it cannot overflow an int before it is converted.
  item.Value = PZ::SaturateToInt(item.Value * std::trunc(double{Multiple}));
}

// The values are copied, so the item does not depend on the row afterwards.
IncomeItem IncomeItem::FromTemplate(const IncomeTemplate& income) {
  return {.TemplateId = income.Id,
          .Period = income.Period,
          .HasDuration = income.HasDuration,
          .Duration = income.Duration,
          .PayoutCurrencyItem = income.PayoutCurrencyItem};
}

TicketItem TicketItem::FromTemplate(const TicketTemplate& ticket) {
  return {.TemplateId = ticket.Id,
          .Roles = ticket.Roles,
          .HasDuration = ticket.HasDuration,
          .Duration = ticket.Duration};
}

SkinItem SkinItem::FromTemplate(const SkinTemplate& skin) {
  return {.TemplateId = skin.Id,
          .SkinPartTemplateId = skin.SkinPartTemplateId,
          .AllowDuplicateItems = skin.AllowDuplicateItems};
}

}  // namespace Plovik::Models
