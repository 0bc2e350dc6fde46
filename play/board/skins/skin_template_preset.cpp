/*
 * Searches, sorts and filters a list of rows by id, and draws one at random.
 */
#include "play/board/skins/skin_template_preset.h"

#include <QRandomGenerator>
#include <algorithm>

namespace PZ {

SkinTemplateRow* PZSkinTemplatePreset::FindSkinTemplate(int id) const {
  const auto found =
      std::ranges::find_if(skinTemplates, [id](const auto& row) { return row && row->id == id; });
  return found == skinTemplates.end() ? nullptr : found->data();
}

SkinTemplateRow* PZSkinTemplatePreset::GetRandomSkinTemplate() const {
  if (skinTemplates.empty()) return nullptr;
  // May be an empty row, so the caller checks for null.
  return skinTemplates[QRandomGenerator::global()->bounded(static_cast<int>(skinTemplates.size()))];
}

void PZSkinTemplatePreset::SortById() {
  std::erase_if(skinTemplates, [](const auto& row) { return !row; });
  // The sort is stable, so FindSkinTemplate still finds the same row among equal ids.
  std::ranges::stable_sort(skinTemplates, {}, [](const auto& row) { return row->id; });
}

// The range 10000 to 20000 keeps 10000 and drops 20000.
void PZSkinTemplatePreset::FilterByIdRange(int minInclusive, int maxExclusive) {
  std::erase_if(skinTemplates, [&](const auto& row) {
    return !row || row->id < minInclusive || row->id >= maxExclusive;
  });
}

}  // namespace PZ
