/*
 * Converts the back end's protobuf messages into the models that the game tables and items are
 * made of, with one ToModel overload for each kind of message. A message that contains others is
 * converted by calling their overloads, through ToModels where the field is repeated. The results
 * own their data and do not refer back to the message. Player templates and shop products name
 * their tickets and incomes by id, so their overloads also take the config manager and look the
 * rows up; those tables must be filled first. Other ids are copied without being looked up.
 */
#include "app/game/tables/dto_extensions.h"

#include "app/game/tables/config_manager.h"

namespace Plovik::Extensions::DtoExtensions {
namespace {

using google::protobuf::RepeatedField;
using google::protobuf::RepeatedPtrField;

// Works for both kinds of repeated field, since each has a value_type. The order is kept.
template <class Field>
std::vector<typename Field::value_type> ToVector(const Field& field) {
  return {field.begin(), field.end()};
}

// The element type follows from the overload that fits the message. An overload has to be declared
// in the header, ahead of this template, because the definitions further down are not visible from
// here.
template <class Dto>
auto ToModels(const RepeatedPtrField<Dto>& dtos) {
  std::vector<decltype(ToModel(dtos[0]))> models;
  models.reserve(dtos.size());
  for (const Dto& dto : dtos) models.push_back(ToModel(dto));
  return models;
}

// Any name is taken as a role, in the order sent; none is checked or dropped.
std::vector<Models::TicketRole> ToRoles(const RepeatedPtrField<std::string>& names) {
  std::vector<Models::TicketRole> roles;
  for (const std::string& name : names) roles.push_back({name});
  return roles;
}

// An id that the ticket table lacks is left out without a message, so the result may be shorter
// than the list: ids 1, 9, 2 with no row 9 give two items. An id given twice gives two items. The
// answer depends on the table held at the time of the call, which is why Reload converts the shop
// products a second time.
std::vector<Models::TicketItem> ToTickets(const RepeatedField<int>& ids,
                                          const PZ::PZConfigManager& config) {
  std::vector<Models::TicketItem> items;
  for (const int id : ids) {
    if (const auto ticket = config.GetTicketTemplateById(id)) {
      items.push_back(Models::TicketItem::FromTemplate(*ticket));
    }
  }
  return items;
}

// Follows the same rules as ToTickets. Reload replaces the income table before it first converts
// anything that comes here, so incomes are right from the first run.
std::vector<Models::IncomeItem> ToIncomes(const RepeatedField<int>& ids,
                                          const PZ::PZConfigManager& config) {
  std::vector<Models::IncomeItem> items;
  for (const int id : ids) {
    if (const auto income = config.GetIncomeTemplateById(id)) {
      items.push_back(Models::IncomeItem::FromTemplate(*income));
    }
  }
  return items;
}

}  // namespace

// The template id is not checked against the currency table, so an unknown currency passes through
// here.
Models::CurrencyItem ToModel(const CurrencyItemDto& dto) {
  return {.TemplateId = dto.template_id(), .Value = dto.value()};
}

Models::CurrencyItemMultiple ToModel(const CurrencyItemMultipleDto& dto) {
  return {.TemplateId = dto.template_id(), .Multiple = dto.multiple()};
}

// The getter payout_curreny_item is spelled as the message has it, unlike the one in
// IncomeTemplateDto. When the payout is unset, protobuf gives a default message, and the model
// gets an item made from that.
Models::IncomeItem ToModel(const IncomeItemDto& dto) {
  return {.TemplateId = dto.template_id(),
          .Period = dto.period(),
          .HasDuration = dto.has_duration(),
          .Duration = dto.duration(),
          .PayoutCurrencyItem = ToModel(dto.payout_curreny_item())};
}

// This ticket arrives with its roles and duration, so no table is needed, unlike the tickets that
// ToTickets makes from ids.
Models::TicketItem ToModel(const TicketItemDto& dto) {
  return {.TemplateId = dto.template_id(),
          .Roles = ToRoles(dto.roles()),
          .HasDuration = dto.has_duration(),
          .Duration = dto.duration()};
}

// Carries the part's id next to the template's; nothing here checks that the two agree.
Models::SkinItem ToModel(const SkinItemDto& dto) {
  return {.TemplateId = dto.template_id(),
          .SkinPartTemplateId = dto.skin_part_template_id(),
          .AllowDuplicateItems = dto.allow_duplicate_items()};
}

// Filled through setters, unlike the other models here. A list that is empty in the message is set
// as an empty one.
Models::ItemCollection ToModel(const ItemCollectionDto& dto) {
  Models::ItemCollection items;
  items.SetCurrencies(ToModels(dto.currencies()));
  items.SetTickets(ToModels(dto.tickets()));
  items.SetIncomes(ToModels(dto.incomes()));
  items.SetSkins(ToModels(dto.skins()));
  return items;
}

// A play without gained items gets an empty collection, as the default message has empty lists.
Models::PuzzlePlayInfo ToModel(const PuzzlePlayInfoDto& dto) {
  return {.PuzzleId = dto.puzzle_id(),
          .PuzzlePlayRecordId = dto.puzzle_play_record_id(),
          .PlayTime = dto.play_time(),
          .NumTotalSteps = dto.num_total_steps(),
          .ClearSteps = dto.clear_steps(),
          .Result = dto.result(),
          .GainedItems = ToModel(dto.gained_items())};
}

// The upper limit is only recorded here; ToModel for CurrencyItemDto does not apply it to values.
Models::CurrencyTemplate ToModel(const CurrencyTemplateDto& dto) {
  return {.Id = dto.id(), .Name = dto.name(), .MaxValue = dto.max_value()};
}

// ToIncomes makes its items from these rows. The payout is converted even when it is unset, as in
// IncomeItemDto.
Models::IncomeTemplate ToModel(const IncomeTemplateDto& dto) {
  return {.Id = dto.id(),
          .Name = dto.name(),
          .Period = dto.period(),
          .HasDuration = dto.has_duration(),
          .Duration = dto.duration(),
          .PayoutCurrencyItem = ToModel(dto.payout_currency_item())};
}

// ToTickets makes its items from these rows, so a player template or shop product sees a changed
// ticket only when it is converted after this table is replaced.
Models::TicketTemplate ToModel(const TicketTemplateDto& dto) {
  return {.Id = dto.id(),
          .Name = dto.name(),
          .Roles = ToRoles(dto.roles()),
          .HasDuration = dto.has_duration(),
          .Duration = dto.duration()};
}

// The part stays an id. PZSkinControl joins the two tables when a skin is first asked for, so they
// can be loaded in either order.
Models::SkinTemplate ToModel(const SkinTemplateDto& dto) {
  return {.Id = dto.id(),
          .Name = dto.name(),
          .SkinPartTemplateId = dto.skin_part_template_id(),
          .AllowDuplicateItems = dto.allow_duplicate_items()};
}

// PZSkinControl uses CategoryName and PartInCategoryName as the part's category and subcategory,
// and finds parts by Name.
Models::SkinPartTemplate ToModel(const SkinPartTemplateDto& dto) {
  return {.Id = dto.id(),
          .Name = dto.name(),
          .CategoryName = dto.category_name(),
          .PartInCategoryName = dto.part_in_category_name()};
}

// The statistic stays an id, and the bounds are copied as sent, with no test that the minimum is
// below the maximum.
Models::AchievementTemplate ToModel(const AchievementTemplateDto& dto) {
  return {.Id = dto.id(),
          .Name = dto.name(),
          .ProgressStatTemplateId = dto.progress_stat_template_id(),
          .ProgressStatMinValue = dto.progress_stat_min_value(),
          .ProgressStatMaxValue = dto.progress_stat_max_value(),
          .CanSetByClient = dto.can_set_by_client()};
}

Models::StatTemplate ToModel(const StatTemplateDto& dto) {
  return {.Id = dto.id(),
          .Name = dto.name(),
          .IsIncrementalOnly = dto.is_incremental_only(),
          .MinValue = dto.min_value(),
          .MaxValue = dto.max_value()};
}

// The table is keyed by Level, so two rows for one level make Reload throw.
Models::PlayerLevelExpTemplate ToModel(const PlayerLevelExpTemplateDto& dto) {
  return {.Level = dto.level(), .Exp = dto.exp()};
}

// The presence test is needed because the getter of an unset message gives a default one. Without
// it, "no default item" would look like an item with default values.
Models::RandomItemTemplate ToModel(const RandomItemTemplateDto& dto) {
  return {.Id = dto.id(),
          .Name = dto.name(),
          .NullDefaultCurrencyItem = dto.has_null_default_currency_item()
                                         ? std::optional(ToModel(dto.null_default_currency_item()))
                                         : std::nullopt};
}

// The currency item is optional in the same way as above. The skin has no such test: its id is
// copied whether or not one was set.
Models::RandomItemElementTemplate ToModel(const RandomItemElementTemplateDto& dto) {
  return {.Id = dto.id(),
          .RandomItemTemplateId = dto.random_item_template_id(),
          .Rate = dto.rate(),
          .CurrencyItem =
              dto.has_currency_item() ? std::optional(ToModel(dto.currency_item())) : std::nullopt,
          .CurrencyItemMaxBonusValue = dto.currency_item_max_bonus_value(),
          .SkinTemplateId = dto.skin_template_id()};
}

// The message's puzzle pool becomes the model's match pool. The product is kept by id here, and
// Reload weaves the row once the products are loaded.
Models::TikloUpgradeTemplate ToModel(const TikloUpgradeTemplateDto& dto) {
  return {.Level = dto.level(),
          .NewMainPlayMatchPool = dto.new_main_play_puzzle_pool(),
          .ProductId = dto.product_id()};
}

// GetHintCostTemplateByStepIdx goes by the row's place in the list, not by this StepIdx, so the
// order in which the rows are sent matters.
Models::HintCostTemplate ToModel(const HintCostTemplateDto& dto) {
  return {.StepIdx = dto.step_idx(), .ProductId = dto.product_id()};
}

// Designated initializers have to follow the order in which the struct declares its members, so a
// new field belongs at the same place in both. Rewards are kept as ids until Reload weaves the
// stage. The goal item has no presence test, so an unset one becomes an item with default values.
Models::StageTemplate ToModel(const StageTemplateDto& dto) {
  return {.Id = dto.id(),
          .Name = dto.name(),
          .Type = dto.type(),
          .HasTimeLimit = dto.has_time_limit(),
          .TimeLimit = dto.time_limit(),
          .PuzzleRatingA = dto.puzzle_rating_a(),
          .PuzzleRatingB = dto.puzzle_rating_b(),
          .PuzzleRatingC = dto.puzzle_rating_c(),
          .PuzzleRatingD = dto.puzzle_rating_d(),
          .BackoffRating = dto.backoff_rating(),
          .EnablePlayerRatingIncrease = dto.enable_player_rating_increase(),
          .RatingK = dto.rating_k(),
          .RatingA = dto.rating_a(),
          .RatingB = dto.rating_b(),
          .RatingC = dto.rating_c(),
          .EnableInternalTimeOver = dto.enable_internal_time_over(),
          .InternalTimeOver_Factor_A = dto.internal_time_over_factor_a(),
          .InternalTimeOver_Factor_B = dto.internal_time_over_factor_b(),
          .InternalTimeOver_Factor_C = dto.internal_time_over_factor_c(),
          .InternalTimeOver_RatingK = dto.internal_time_over_rating_k(),
          .InternalTimeOver_RatingA = dto.internal_time_over_rating_a(),
          .InternalTimeOver_RatingB = dto.internal_time_over_rating_b(),
          .InternalTimeOver_RatingC = dto.internal_time_over_rating_c(),
          .CurrencyItemMultipleInPlay = ToModels(dto.currency_item_multiple_in_play()),
          .GoalCurrencyItem = ToModel(dto.goal_currency_item()),
          .GoalCurrencyItemMaxBonusValue = dto.goal_currency_item_max_bonus_value(),
          .HintLimitN = dto.hint_limit_n(),
          .RewardIdsOnEndPlay = ToVector(dto.reward_ids_on_end_play()),
          .ShouldResetStageCounter = dto.should_reset_stage_counter(),
          .StageCounterToAdd = dto.stage_counter_to_add(),
          .SpawnMinTikloLevel = dto.spawn_min_tiklo_level(),
          .SpawnMaxTikloLevel = dto.spawn_max_tiklo_level(),
          .SpawnMinStageCounter = dto.spawn_min_stage_counter(),
          .SpawnMaxStageCounter = dto.spawn_max_stage_counter(),
          .SpawnRate = dto.spawn_rate()};
}

// The roulette and the product are ids at this point; Reload weaves the row after the tables are
// in place. The open rewards are converted along with it, since they come inside this message and
// have no table of their own.
Models::StageEndPlayRewardTemplate ToModel(const StageEndPlayRewardTemplateDto& dto) {
  return {.Id = dto.id(),
          .Name = dto.name(),
          .PlayResult = dto.play_result(),
          .ProductIdToGrant = dto.product_id_to_grant(),
          .DefaultRoulettId = dto.default_roulette_id(),
          .TreasureBoxId = dto.treasure_box_id(),
          .TreasureBoxOpenRewards = ToModels(dto.treasure_box_open_rewards())};
}

// Both ids are copied, whichever of them is set; the choice between product and roulette is not
// made here.
Models::TreasureBoxOpenReward ToModel(const TreasureBoxOpenRewardDto& dto) {
  return {.Rate = dto.rate(), .ProductId = dto.product_id(), .RouletteId = dto.roulette_id()};
}

// The pockets keep the order of the message, so a position in the list means the same on both
// sides.
Models::RouletteTemplate ToModel(const RouletteTemplateDto& dto) {
  return {.Id = dto.id(),
          .Name = dto.name(),
          .IsSpecial = dto.is_special(),
          .Pockets = ToModels(dto.pockets())};
}

// The multiple has no presence test, so a pocket sent without one gets a multiple with default
// values, which cannot be told from one sent that way.
Models::RoulettePocketTemplate ToModel(const RoulettePocketTemplateDto& dto) {
  return {.Rate = dto.rate(),
          .CurrencyMultiple = ToModel(dto.currency_multiple()),
          .ProductId = dto.product_id()};
}

// The order of the hashes carries meaning: FindGuidePuzzleHash uses the player's progress in the
// guide as the position in this list.
Models::PuzzleGuide ToModel(const PuzzleGuideDto& dto) {
  return {.Id = dto.id(), .PuzzleHashList = ToVector(dto.puzzle_hashes())};
}

// The currencies arrive whole, but tickets and incomes arrive as ids and are looked up in the
// config. Reload therefore converts the player templates only after both tables have been
// replaced; done earlier, new tickets would be missing from the first payout.
Models::PlayerTemplate ToModel(const PlayerTemplateDto& dto, const PZ::PZConfigManager& config) {
  return {.Id = dto.id(),
          .Name = dto.name(),
          .NicknameRegex = dto.nickname_regex(),
          .InitRating = dto.init_rating(),
          .MinRating = dto.min_rating(),
          .MaxRating = dto.max_rating(),
          .InitLevel = dto.init_level(),
          .InitMainPlayMatchPool = dto.init_main_play_match_pool(),
          .InitPayoutCurrencies = ToModels(dto.init_payout_currencies()),
          .InitPayoutTickets = ToTickets(dto.init_payout_ticket_template_ids(), config),
          .InitPayoutIncomes = ToIncomes(dto.init_payout_income_template_ids(), config)};
}

// Reload calls this twice for each product and keeps the second result, so it must do nothing but
// build the model. Tickets and incomes become items here, while the random items stay ids.
Models::ShopProductTemplate ToModel(const ShopProductTemplateDto& dto,
                                    const PZ::PZConfigManager& config) {
  return {.Id = dto.id(),
          .ProductId = dto.product_id(),
          .Price = {ToModel(dto.price())},
          .PayoutCurrencies = ToModels(dto.payout_currencies()),
          .PayoutTickets = ToTickets(dto.payout_ticket_template_ids(), config),
          .PayoutIncomes = ToIncomes(dto.payout_income_template_ids(), config),
          .RandomItemTemplateIds = ToVector(dto.random_item_template_ids()),
          .IsClientRequestAllowed = dto.is_client_request_allowed()};
}

}  // namespace Plovik::Extensions::DtoExtensions
