/*
 * Rebuilds the game tables from one message and answers lookups in them. Reload works in passes:
 * it turns the rows into shared models, puts them into the tables, and then weaves some of them in
 * place with the whole manager at hand. Rows that resolve ids while they are converted depend on
 * the tables already loaded, so the order of the steps matters. Some tables are keyed; the others
 * are plain lists that are searched from the front or indexed by position.
 */
#include "app/game/tables/config_manager.h"

#include <QString>
#include <algorithm>

#include "app/game/tables/dto_extensions.h"
#include "app/game/tables/model_extensions.h"

namespace PZ {
namespace {

using Models::Handle;
using Models::Handles;
using Plovik::Extensions::DtoExtensions::ToModel;
using Plovik::Extensions::ModelExtensions::Weave;

// The rows as models that can still be woven.
template <class Dto, class... Config>
auto Convert(const google::protobuf::RepeatedPtrField<Dto>& dtos, const Config&... config) {
  using Row = decltype(ToModel(dtos[0], config...));
  // The dtos[0] above stands inside decltype and is never evaluated, so an empty table converts to
  // an empty vector.
  std::vector<std::shared_ptr<Row>> rows;
  rows.reserve(dtos.size());
  for (const Dto& dto : dtos) rows.push_back(std::make_shared<Row>(ToModel(dto, config...)));
  return rows;
}

// Copies the pointers and not the rows, so what Weave later does to a row through the original
// vector also shows through these handles.
template <class Row>
Handles<Row> ReadOnly(const std::vector<std::shared_ptr<Row>>& rows) {
  return {rows.begin(), rows.end()};
}

// Searches from the front, so of two rows with one id the first is found. The keyed tables refuse
// such a pair instead.
template <class Row>
Handle<Row> FirstWithId(const Handles<Row>& rows, int id) {
  const auto row = std::ranges::find(rows, id, &Row::Id);
  return row != rows.end() ? *row : nullptr;
}

}  // namespace

// Names that differ only in case are neither less nor greater than each other, so the set treats
// them as one: with "Robin" in it, "rOBIN" is found too.
bool PZConfigManager::LessIgnoringCase::operator()(const std::string& left,
                                                   const std::string& right) const {
  return QString::fromStdString(left).compare(QString::fromStdString(right), Qt::CaseInsensitive) <
         0;
}

void PZConfigManager::Reload(const Plovik::ConfigDto& dto) {
  // Tested before anything is changed, so such a message leaves the hash and the tables as they
  // were.
  if (!dto.has_metadata()) throw std::runtime_error("The game tables have no metadata");
  // A throw further down leaves this hash in place, which is why the caller has to call Invalidate
  // when Reload fails.
  configHash_ = dto.metadata().hash();

  // These five are held in variables because their rows are changed again by the weaving below.
  const auto stages = Convert(dto.stage_template_list());
  const auto rewards = Convert(dto.stage_end_play_reward_template_list());
  const auto roulettes = Convert(dto.roulette_template_list());
  const auto upgrades = Convert(dto.tiklo_upgrade_template_list());
  const auto hintCosts = Convert(dto.hint_cost_template_list());
  // A lambda because it runs twice. Converting a product looks up its tickets and incomes through
  // this object, so the result depends on which tables are in place at that moment.
  const auto loadProducts = [&] {
    shopProductTemplatesByProductId_.Replace("product",
                                             Convert(dto.shop_product_template_list(), *this));
  };

  achievementTemplatesById_.Replace("achievement", Convert(dto.achievement_template_list()));
  currencyTemplates_ = ReadOnly(Convert(dto.currency_template_list()));
  incomeTemplatesById_.Replace("income", Convert(dto.income_template_list()));
  playerLevelExpTemplatesByLevel_.Replace("player level",
                                          Convert(dto.player_level_exp_template_list()));
  restrictedNicknames_ =
      Nicknames(dto.restricted_nickname_list().begin(), dto.restricted_nickname_list().end());
  // The incomes are already the new ones, but the tickets are still those of the load before, or
  // none on the first load. This run gives the weaving the new products; the run at the end gives
  // them the new tickets.
  loadProducts();
  stageTemplates_ = ReadOnly(stages);
  stageEndPlayRewardsById_.Replace("stage reward", rewards);
  roulettesById_.Replace("roulette", roulettes);
  statTemplatesById_.Replace("statistic", Convert(dto.stat_template_list()));
  skinTemplatesById_.Replace("skin", Convert(dto.skin_template_list()));
  skinPartTemplatesById_.Replace("skin part", Convert(dto.skin_part_template_list()));
  ticketTemplatesById_.Replace("ticket", Convert(dto.ticket_template_list()));
  tikloUpgradeTemplateByLevel_.Replace("upgrade", upgrades);
  hintCostTemplates_ = ReadOnly(hintCosts);
  puzzleGuides_ = ReadOnly(Convert(dto.puzzle_guide_list()));

  // Weaving waits until the tables above are replaced, since Weave is given the whole manager. The
  // player templates are still the old ones here.
  for (const auto& stage : stages) Weave(*stage, *this);
  for (const auto& reward : rewards) Weave(*reward, *this);
  for (const auto& roulette : roulettes) Weave(*roulette, *this);
  for (const auto& upgrade : upgrades) Weave(*upgrade, *this);
  for (const auto& hintCost : hintCosts) Weave(*hintCost, *this);

  // Both pay out tickets, and the ticket table has only now become the new one.
  playerTemplates_ = ReadOnly(Convert(dto.player_template_list(), *this));
  loadProducts();
}

Handle<Models::AchievementTemplate> PZConfigManager::GetAchievementTemplateById(int id) const {
  return achievementTemplatesById_.Find(id);
}

Handle<Models::CurrencyTemplate> PZConfigManager::GetCurrencyTemplateById(int id) const {
  return FirstWithId(currencyTemplates_, id);
}

Handle<Models::IncomeTemplate> PZConfigManager::GetIncomeTemplateById(int id) const {
  return incomeTemplatesById_.Find(id);
}

Handle<Models::PlayerLevelExpTemplate> PZConfigManager::GetPlayerLevelExpTemplateByLevel(
    int level) const {
  return playerLevelExpTemplatesByLevel_.Find(level);
}

Handle<Models::PlayerTemplate> PZConfigManager::GetPlayerTemplateById(int id) const {
  return FirstWithId(playerTemplates_, id);
}

bool PZConfigManager::IsRestrictedNickname(const std::string& nickname) const {
  // The set's own order is used, so letter case makes no difference.
  return restrictedNicknames_.contains(nickname);
}

Handle<Models::ShopProductTemplate> PZConfigManager::GetShopProductTemplateByProductId(
    const std::string& productId) const {
  return shopProductTemplatesByProductId_.Find(productId);
}

Handle<Models::StageTemplate> PZConfigManager::GetStageTemplateById(int id) const {
  return FirstWithId(stageTemplates_, id);
}

Handle<Models::StatTemplate> PZConfigManager::GetStatTemplateById(int id) const {
  return statTemplatesById_.Find(id);
}

Handle<Models::SkinTemplate> PZConfigManager::GetSkinTemplateById(int id) const {
  return skinTemplatesById_.Find(id);
}

Handle<Models::SkinPartTemplate> PZConfigManager::GetSkinPartTemplateById(int id) const {
  return skinPartTemplatesById_.Find(id);
}

Handle<Models::TicketTemplate> PZConfigManager::GetTicketTemplateById(int id) const {
  return ticketTemplatesById_.Find(id);
}

Handle<Models::StageEndPlayRewardTemplate> PZConfigManager::GetStageEndPlayRewardSetById(
    int id) const {
  return stageEndPlayRewardsById_.Find(id);
}

Handle<Models::RouletteTemplate> PZConfigManager::GetRouletteById(int id) const {
  return roulettesById_.Find(id);
}

Handle<Models::TikloUpgradeTemplate> PZConfigManager::GetTikloUpgradeTemplateByLevel(
    int level) const {
  return tikloUpgradeTemplateByLevel_.Find(level);
}

Handle<Models::HintCostTemplate> PZConfigManager::GetHintCostTemplateByStepIdx(int stepIdx) const {
  // The position decides, and the row's own StepIdx is not compared. With four rows, 0 to 3 give a
  // row, and -1 and 4 give null.
  return stepIdx >= 0 && stepIdx < std::ssize(hintCostTemplates_) ? hintCostTemplates_[stepIdx]
                                                                  : nullptr;
}

Handles<Models::StageRewardTemplate> PZConfigManager::GetStageRewardTemplatesByStageType(
    Plovik::MainStageTypes) const {
  return {};
}

Handle<Models::TreasureBoxOpenReward> PZConfigManager::GetTreasureBoxOpenRewardById(int) const {
  return nullptr;
}

}  // namespace PZ
