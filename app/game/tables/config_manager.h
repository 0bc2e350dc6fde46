#pragma once

#include <set>
#include <string>
#include <string_view>

#include "app/game/models/player.h"
#include "app/game/models/stage.h"
#include "app/game/tables/keyed_table.h"

namespace PZ {

namespace Models = Plovik::Models;

// The back end's game tables, as models. Views keep the order of the message; a lookup that misses
// gives null.
class PZConfigManager {
 public:
  // Orders UTF-8 texts without regard to letter case.
  struct LessIgnoringCase {
    bool operator()(const std::string& left, const std::string& right) const;
  };
  using Nicknames = std::set<std::string, LessIgnoringCase>;

  // Replaces the hash and then one table after another. Throws for a message without metadata, and
  // at the first table in which two rows share a key; the steps before it stay done.
  void Reload(const Plovik::ConfigDto& dto);
  // Forgets the hash, so that the back end sends the tables again.
  void Invalidate() { configHash_.clear(); }

  const std::string& ConfigHash() const { return configHash_; }
  const auto& AchievementTemplates() const { return achievementTemplatesById_.rows(); }
  const auto& CurrencyTemplates() const { return currencyTemplates_; }
  const auto& IncomeTemplates() const { return incomeTemplatesById_.rows(); }
  const auto& PlayerLevelExpList() const { return playerLevelExpTemplatesByLevel_.rows(); }
  const auto& PlayerTemplates() const { return playerTemplates_; }
  const auto& RestrictedNicknames() const { return restrictedNicknames_; }
  const auto& ShopProductTemplates() const { return shopProductTemplatesByProductId_.rows(); }
  const auto& StageTemplates() const { return stageTemplates_; }
  const auto& StatTemplates() const { return statTemplatesById_.rows(); }
  const auto& SkinTemplates() const { return skinTemplatesById_.rows(); }
  const auto& SkinPartTemmplates() const { return skinPartTemplatesById_.rows(); }
  const auto& TicketTemplates() const { return ticketTemplatesById_.rows(); }
  const auto& TikloUpgradeTemplates() const { return tikloUpgradeTemplateByLevel_.rows(); }
  const auto& PuzzleGuides() const { return puzzleGuides_; }

  Models::Handle<Models::AchievementTemplate> GetAchievementTemplateById(int id) const;
  Models::Handle<Models::CurrencyTemplate> GetCurrencyTemplateById(int id) const;
  Models::Handle<Models::IncomeTemplate> GetIncomeTemplateById(int id) const;
  Models::Handle<Models::PlayerLevelExpTemplate> GetPlayerLevelExpTemplateByLevel(int level) const;
  Models::Handle<Models::PlayerTemplate> GetPlayerTemplateById(int id) const;
  bool IsRestrictedNickname(const std::string& nickname) const;
  Models::Handle<Models::ShopProductTemplate> GetShopProductTemplateByProductId(
      const std::string& productId) const;
  Models::Handle<Models::StageTemplate> GetStageTemplateById(int id) const;
  Models::Handle<Models::StatTemplate> GetStatTemplateById(int id) const;
  Models::Handle<Models::SkinTemplate> GetSkinTemplateById(int id) const;
  Models::Handle<Models::SkinPartTemplate> GetSkinPartTemplateById(int id) const;
  Models::Handle<Models::TicketTemplate> GetTicketTemplateById(int id) const;
  Models::Handle<Models::StageEndPlayRewardTemplate> GetStageEndPlayRewardSetById(int id) const;
  Models::Handle<Models::RouletteTemplate> GetRouletteById(int id) const;
  Models::Handle<Models::TikloUpgradeTemplate> GetTikloUpgradeTemplateByLevel(int level) const;
  // By position in the table, from 0.
  Models::Handle<Models::HintCostTemplate> GetHintCostTemplateByStepIdx(int stepIdx) const;

  // The back end sends no table for these two, so they find nothing.
  Models::Handles<Models::StageRewardTemplate> GetStageRewardTemplatesByStageType(
      Plovik::MainStageTypes stageType) const;
  Models::Handle<Models::TreasureBoxOpenReward> GetTreasureBoxOpenRewardById(int id) const;

 private:
  template <class Row>
  using ById = KeyedTable<Row, &Row::Id>;
  template <class Row>
  using ByLevel = KeyedTable<Row, &Row::Level>;

  std::string configHash_;
  ById<Models::AchievementTemplate> achievementTemplatesById_;
  Models::Handles<Models::CurrencyTemplate> currencyTemplates_;
  ById<Models::IncomeTemplate> incomeTemplatesById_;
  ByLevel<Models::PlayerLevelExpTemplate> playerLevelExpTemplatesByLevel_;
  Models::Handles<Models::PlayerTemplate> playerTemplates_;
  Nicknames restrictedNicknames_;
  KeyedTable<Models::ShopProductTemplate, &Models::ShopProductTemplate::ProductId>
      shopProductTemplatesByProductId_;
  Models::Handles<Models::StageTemplate> stageTemplates_;
  ById<Models::StageEndPlayRewardTemplate> stageEndPlayRewardsById_;
  ById<Models::RouletteTemplate> roulettesById_;
  ById<Models::StatTemplate> statTemplatesById_;
  ById<Models::SkinTemplate> skinTemplatesById_;
  ById<Models::SkinPartTemplate> skinPartTemplatesById_;
  ById<Models::TicketTemplate> ticketTemplatesById_;
  ByLevel<Models::TikloUpgradeTemplate> tikloUpgradeTemplateByLevel_;
  Models::Handles<Models::HintCostTemplate> hintCostTemplates_;
  Models::Handles<Models::PuzzleGuide> puzzleGuides_;
};

}  // namespace PZ
