#include "backend/data/tables.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

#include "backend/data/embedded_files.h"
#include "backend/data/secrets.h"

namespace Plovik::Backend {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rival, nickname, skins, perfectPercent)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Characters, starterSkins, nicknameAdjectives, nicknameAnimals,
                                   rivals)

namespace {

std::string_view TableText(std::string_view name) {
  return FindEmbeddedFile(fmt::format("tables/{}.json", name)).value();
}

// Each file is a ConfigDto in its JSON form that holds the rows of one subject.
ConfigDto LoadConfig() {
  ConfigDto config;
  for (const char* name : {"players", "stages", "rewards", "hints", "levels", "skins"}) {
    ConfigDto part;
    const auto status =
        google::protobuf::util::JsonStringToMessage(std::string(TableText(name)), &part);
    if (!status.ok()) {
      throw std::runtime_error(fmt::format("The table {}.json: {}", name, status.ToString()));
    }
    config.MergeFrom(part);
  }
  const std::string hash = Sha256(config.SerializeAsString());
  config.mutable_metadata()->set_hash(hash);
  return config;
}

template <typename Row>
using Rows = google::protobuf::RepeatedPtrField<Row>;

template <typename Row, typename Key, typename Field>
const Row* FindRow(const Rows<Row>& rows, const Key& key, Field field) {
  const auto row = std::ranges::find(rows, key, field);
  return row == rows.end() ? nullptr : &*row;
}

template <typename Row, typename Key, typename Field = decltype(&Row::id)>
const Row& GetRow(const Rows<Row>& rows, const Key& key, Field field = &Row::id) {
  if (const Row* row = FindRow(rows, key, field)) return *row;
  throw std::out_of_range(
      fmt::format("No {} \"{}\" in the tables", Row::descriptor()->name(), key));
}

}  // namespace

Tables::Tables()
    : rows_(std::async(std::launch::async, [] {
        return Rows{.config = LoadConfig(),
                    .characters = nlohmann::json::parse(TableText("characters")).get<Characters>(),
                    .puzzles = LoadPuzzlePack()};
      })) {}

const CurrencyTemplateDto& Tables::Currency(int id) const {
  return GetRow(config().currency_template_list(), id);
}

int Tables::CoinId() const {
  return GetRow(config().currency_template_list(), std::string("COIN"), &CurrencyTemplateDto::name)
      .id();
}

const IncomeTemplateDto& Tables::Income(int id) const {
  return GetRow(config().income_template_list(), id);
}

const SkinTemplateDto& Tables::Skin(int id) const {
  return GetRow(config().skin_template_list(), id);
}

const ShopProductTemplateDto& Tables::Product(const std::string& productId) const {
  return GetRow(config().shop_product_template_list(), productId,
                &ShopProductTemplateDto::product_id);
}

const RandomItemTemplateDto& Tables::RandomItem(int id) const {
  return GetRow(config().random_item_template_list(), id);
}

const StageTemplateDto& Tables::Stage(int id) const {
  return GetRow(config().stage_template_list(), id);
}

const StageEndPlayRewardTemplateDto& Tables::Reward(const StageTemplateDto& stage,
                                                    PuzzlePlayResultTypes result) const {
  for (int id : stage.reward_ids_on_end_play()) {
    const auto& reward = GetRow(config().stage_end_play_reward_template_list(), id);
    if (reward.play_result() == result) return reward;
  }
  throw std::out_of_range(fmt::format("The stage {} has no reward for {}", stage.name(),
                                      PuzzlePlayResultTypes_Name(result)));
}

const RouletteTemplateDto& Tables::Roulette(int id) const {
  return GetRow(config().roulette_template_list(), id);
}

const TikloUpgradeTemplateDto* Tables::FindUpgrade(int level) const {
  return FindRow(config().tiklo_upgrade_template_list(), level, &TikloUpgradeTemplateDto::level);
}

const PuzzleGuideDto& Tables::Guide(int id) const {
  return GetRow(config().puzzle_guide_list(), id);
}

const Puzzle& Tables::GuidePuzzle(int guideId, int progress) const {
  int position = 0;
  for (const Puzzle& puzzle : puzzles()) {
    if (puzzle.role != PuzzleRole::kGuide || puzzle.tier != guideId) continue;
    if (position++ == progress) return puzzle;
  }
  throw std::out_of_range(fmt::format("The guide {} has no puzzle {}", guideId, progress));
}

}  // namespace Plovik::Backend
