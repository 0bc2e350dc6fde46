/*
 * Chooses what to show for a companion level from rows of data, and puts the chosen template into
 * a placeholder. The model goes by the highest required level that has been reached, while an
 * entry in the list of levels needs a row of exactly its own level.
 */
#include "play/ui/widgets/progress/tiklo.h"

#include <string>

#include "app/core/content/localization_control.h"
#include "app/core/manager.h"
#include "play/ui/popups/tiklo_roadmap_popup.h"

namespace PZ {
namespace {

void ReplaceContent(QQuickItem* placeholder, ObjectTemplate* objectTemplate) {
  if (!placeholder) return;
  // Clears the old content first, so that setting a level again replaces the object instead of
  // adding a second one. This happens for a null template too.
  DestroyChildren(placeholder);
  Instantiate(objectTemplate, placeholder);
}

}  // namespace

void PZUITiklo::SetTiklo(int level) {
  const LevelItem* const row = FindLevelItem(level);
  SetText(levelTmpText, fmt::format("Lv.{0}", level));
  SetTiklo(row ? row->tikloTemplate.data() : nullptr);
}

void PZUITiklo::SetTiklo(ObjectTemplate* tikloTemplate) {
  ReplaceContent(tikloPlaceHolder, tikloTemplate);
}

const PZUITiklo::LevelItem* PZUITiklo::FindLevelItem(int currentLevel) const {
  const LevelItem* best = nullptr;
  for (const LevelItem* row : Present(levelItems)) {
    // The rows need no order: with required levels of 1, 10 and 5, level 7 passes over 10 and ends
    // on 5.
    if (row->requiredLevel > currentLevel) continue;
    if (!best || row->requiredLevel > best->requiredLevel) best = row;
  }
  return best;
}

void PZUITiklo::OnClickRoadmapButton() {
  // Read at the click, so the flag can still change while the widget is active.
  if (canOpenRoadmap) PZUITikloLevelUpRoadmapPopup::OpenAtCurrentLevel();
}

void PZUITikloLevelCollection::SetTikloLevel(int currentLevel) {
  for (const LevelItem* row : Present(levelItems)) {
    // Set both ways for each row, so a lower level puts marks out again.
    SetActive(row->activeRect, currentLevel >= row->requiredLevel);
  }
}

const PZTikloLevelUpItemPreset::LevelItem* PZTikloLevelUpItemPreset::FindLevelItem(
    int level) const {
  for (const LevelItem* row : Present(levelItems)) {
    if (row->level == level) return row;
  }
  return nullptr;
}

void PZUITikloLevelUpItem::SetLevel(int level) {
  const auto* const row = itemPreset ? itemPreset->FindLevelItem(level) : nullptr;
  SetLevelText(level);
  // The icon and the words are written even without a row, so an entry used again for another
  // level keeps nothing of the last one.
  SetIcon(row ? row->iconTemplate.data() : nullptr);
  SetDescriptionText(row ? PZManager::l10n().Localize(row->descriptionL10nKey.toStdString()) : "");
}

void PZUITikloLevelUpItem::SetLevelText(int level) { SetText(levelTmpText, std::to_string(level)); }

void PZUITikloLevelUpItem::SetIcon(ObjectTemplate* iconTemplate) {
  ReplaceContent(iconPlaceHolder, iconTemplate);
}

}  // namespace PZ
