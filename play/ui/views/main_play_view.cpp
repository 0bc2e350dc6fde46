/*
 * Turns calls about a main play into changes on the widgets around the board. What depends on the
 * type of stage, the intros and the background colour, is looked up in rows that the template
 * supplies, by the name of the type. The titles share one switcher and the two price marks of the
 * next hint exclude each other, so the latest call decides which of them shows. Widgets that the
 * template leaves out are passed over.
 */
#include "play/ui/views/main_play_view.h"

#include "app/core/content/localization_control.h"
#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "app/online/cdn_config_control.h"

namespace PZ {
namespace {

// Positions within defaultOrCompetitionTitleSwitcher, whose entries must keep this order.
constexpr int kDefaultTitleIndex = 0;
constexpr int kCompetitionTitleIndex = 1;

// The first row of the type wins, so the order of the rows matters where two name the same type.
// The result is null when no row fits, and callers must test for it.
template <typename Row>
const Row* FirstFor(const Refs<Row>& rows, Plovik::MainStageTypes stageType) {
  for (const Row* row : Present(rows)) {
    if (row->IsFor(stageType)) return row;
  }
  return nullptr;
}

}  // namespace

// The names are compared as exact text: a row that says "boss" does not fit the member "Boss".
bool StageRow::IsFor(Plovik::MainStageTypes type) const {
  return stageType.toStdString() == Plovik::MemberName(type);
}

bool PZUIMainPlayScene::HasIntro(Plovik::MainStageTypes stageType) const {
  return FirstFor(stageIntros, stageType) != nullptr;
}

float PZUIMainPlayScene::GetIntroDuration(Plovik::MainStageTypes stageType) const {
  const StageIntro* const row = FirstFor(stageIntros, stageType);
  return row ? row->duration : 0;
}

// Goes through the rows itself instead of using FirstFor, so that intros of other types are
// switched off in the same pass. The blocker goes up only if a row fits, and it stays up until
// EndIntro, since HideIntrosAll does not touch it.
void PZUIMainPlayScene::ShowIntro(Plovik::MainStageTypes stageType) {
  for (const StageIntro* row : Present(stageIntros)) SetActive(row->intro, row->IsFor(stageType));
  SetActive(introBlocker, HasIntro(stageType));
}

void PZUIMainPlayScene::HideIntrosAll() {
  for (const StageIntro* row : Present(stageIntros)) SetActive(row->intro, false);
}

void PZUIMainPlayScene::SwitchGuide(std::string_view name) {
  if (guideSwitcher) guideSwitcher->SetActiveName(name);
}

void PZUIMainPlayScene::SetTitle(std::string_view title) {
  for (Label* label : titleTmpTexts) SetText(label, title);
  if (defaultOrCompetitionTitleSwitcher) {
    defaultOrCompetitionTitleSwitcher->SetActiveIndex(kDefaultTitleIndex);
  }
}

void PZUIMainPlayScene::SetCompetitonTitle(std::string_view title) {
  SetText(competitionTitleTmpText, title);
  if (defaultOrCompetitionTitleSwitcher) {
    defaultOrCompetitionTitleSwitcher->SetActiveIndex(kCompetitionTitleIndex);
  }
}

void PZUIMainPlayScene::SetCompetitorNickname(std::string_view nickname) {
  SetText(competitorNicknameTmpText, nickname);
}

void PZUIMainPlayScene::SetStepCount(int count) {
  SetRichText(stepCountTmpText, PZManager::l10n().LocalizeCount("MoveCount", count));
}

void PZUIMainPlayScene::SetBackgroundColor(Plovik::MainStageTypes stageType) {
  const StageColor* const row = FirstFor(stageColors, stageType);
  if (backgroundImage && row) backgroundImage->SetColor(row->color);
}

void PZUIMainPlayScene::SetBackgroundSkin(std::span<const PZSkin> skins) {
  Dress(ingameBackgroundSkinController, skins);
}

void PZUIMainPlayScene::SetMyPlovikSkin(std::span<const PZSkin> skins) {
  Dress(myPlovikSkinControllers, skins);
}

void PZUIMainPlayScene::SetCompetitorPlovikSkin(std::span<const PZSkin> skins) {
  Dress(competitorPlovikSkinControllers, skins);
}

void PZUIMainPlayScene::SetTriggerToBodyRectAnimator(std::string_view name) {
  SetTrigger(bodyRectAnimator, name);
}

void PZUIMainPlayScene::SetTriggerToWorldOverlayAnimator(std::string_view name) {
  SetTrigger(worldOverlayAnimator, name);
}

void PZUIMainPlayScene::SetPlovikSkinButtonRectAnimator(bool isEmphasized) {
  SetBool(plovikSkinButtonRectAnimator, "isEmphasized", isEmphasized);
}

void PZUIMainPlayScene::SetResetProgress(float progress) {
  const bool isHolding = progress > 0 && progress < 1;
  // Must come before SetActive below, which makes the rectangle visible: the hidden rectangle is
  // what marks the start of a hold. With 0.1, 0.5 and 1 in turn, the sound plays at 0.1 only, and
  // the rectangle hides at 1.
  if (isHolding && resetProgressRect && !resetProgressRect->isVisible()) {
    PZManager::sound().PlayEffect(EPZEffectSound::ResetProgressStart);
  }
  SetActive(resetProgressRect, isHolding);
  SetFillAmount(resetProgressImage, progress);
}

void PZUIMainPlayScene::SetNumHintsText(int count) {
  SetText(numHintsTmpText, std::to_string(count));
}

void PZUIMainPlayScene::SetNextHintCost(const std::optional<PZCurrency>& cost) {
  // No cost and an amount of 0 count alike as no price. The widget then keeps its old content, but
  // is hidden.
  const bool hasPrice = cost && cost->amount != 0;
  if (hasPrice && nextHintCost) nextHintCost->SetCurrency(cost, /*isCost=*/true);
  SetActive(nextHintCost, hasPrice);
  SetActive(nextHintCostWithAd, false);
}

void PZUIMainPlayScene::SetNextHintCostWithAd() {
  // Hides both marks first. The order matters, because SetNextHintCost also switches the ad mark
  // off; without an ad rule for hints, neither mark shows.
  SetNextHintCost(std::nullopt);
  const auto rule = PZManager::cdnConfig().AdsSettingsData.GetAdValueIfOn(EKXAdsType::IngameHint);
  SetActive(nextHintCostWithAd, rule.has_value());
}

}  // namespace PZ
