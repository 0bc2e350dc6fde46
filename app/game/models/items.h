#pragma once

// What a player can be granted, and the table rows that describe each kind.

#include <string>
#include <vector>

namespace Plovik::Models {

// An amount of one currency: a payout, a goal or, when negative, a price.
struct CurrencyItem {
  int TemplateId = 0;
  int Value = 0;

  bool operator==(const CurrencyItem&) const = default;
};

// A multiplier for one currency.
struct CurrencyItemMultiple {
  int TemplateId = 0;
  float Multiple = 0;

  // Scales an item of this currency by the whole part of Multiple.
  void Apply(CurrencyItem& item) const;
};

// A kind of currency.
struct CurrencyTemplate {
  int Id = 0;
  std::string Name;
  int MaxValue = 0;
};

// A kind of periodic payout. Times are in seconds.
struct IncomeTemplate {
  int Id = 0;
  std::string Name;
  float Period = 0;
  bool HasDuration = false;
  float Duration = 0;
  CurrencyItem PayoutCurrencyItem;
};

// An income as granted.
struct IncomeItem {
  int TemplateId = 0;
  float Period = 0;
  bool HasDuration = false;
  float Duration = 0;
  CurrencyItem PayoutCurrencyItem;

  static IncomeItem FromTemplate(const IncomeTemplate& income);
};

// One right that a ticket carries.
struct TicketRole {
  std::string Name;
};

// A kind of ticket.
struct TicketTemplate {
  int Id = 0;
  std::string Name;
  std::string Description;
  std::vector<TicketRole> Roles;
  bool HasDuration = false;
  float Duration = 0;
};

// A ticket as granted.
struct TicketItem {
  int TemplateId = 0;
  std::vector<TicketRole> Roles;
  bool HasDuration = false;
  float Duration = 0;

  static TicketItem FromTemplate(const TicketTemplate& ticket);
};

// A place that one skin at a time can dress.
struct SkinPartTemplate {
  int Id = 0;
  std::string Name;
  std::string CategoryName;
  std::string PartInCategoryName;
};

// A kind of skin.
struct SkinTemplate {
  int Id = 0;
  std::string Name;
  int SkinPartTemplateId = 0;
  bool AllowDuplicateItems = false;
};

// A skin as granted.
struct SkinItem {
  int TemplateId = 0;
  int SkinPartTemplateId = 0;
  bool AllowDuplicateItems = false;

  static SkinItem FromTemplate(const SkinTemplate& skin);
};

}  // namespace Plovik::Models
