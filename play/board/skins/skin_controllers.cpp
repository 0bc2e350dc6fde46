/*
 * Dresses an object by filling the placeholders of its named parts with instances of templates. A
 * skin's part name leads to a preset, its template id to a row there, and InstantiateSkin swaps
 * the placeholder's children. Equipping a whole set strips the parts first, so nothing from the
 * last set stays on.
 */
#include "play/board/skins/skin_controllers.h"

#include <algorithm>

#include "play/board/world_bounds.h"

namespace PZ {

void PZSkinWearer::EquipSkinsAll(std::span<const PZSkin> skins) {
  UnequipSkinsAll();
  for (const PZSkin& skin : skins) EquipSkin(skin);
  // Given what is worn, a part that wears nothing is shown bare; given nothing, the default look.
  if (skins.empty()) return;
  for (const SkinPart* part : Present(skinParts)) {
    if (!part->canBeBare) continue;
    // A listed skin counts as worn even if no look was found for it; its part then keeps the
    // default look.
    const bool isWorn = std::ranges::any_of(
        skins, [&](const PZSkin& skin) { return part->name.toStdString() == skin.part().name; });
    // An empty child is enough to hide the default look. The placeholder owns it, and the next
    // InstantiateSkin on the part destroys it.
    if (!isWorn && part->placeholder) new QQuickItem(part->placeholder);
  }
}

void PZSkinWearer::EquipSkin(const PZSkin& skin) {
  const PZSkinTemplatePreset* const preset = FindSkinTemplatePreset(skin);
  const SkinTemplateRow* const row = preset ? preset->FindSkinTemplate(skin.templateId()) : nullptr;
  if (row) InstantiateSkin(skin.part().name, row->objectTemplate);
}

void PZSkinWearer::UnequipSkinsAll() {
  for (const SkinPart* part : Present(skinParts)) UnequipSkin(part->name.toStdString());
}

void PZSkinWearer::InstantiateSkin(std::string_view skinPartName, ObjectTemplate* objectTemplate) {
  const SkinPart* const part = FindSkinPart(skinPartName);
  if (!part || !part->placeholder) return;
  // Clearing comes first, so of two skins for one part the later stays.
  DestroyChildren(part->placeholder);
  Instantiate(objectTemplate, part->placeholder);
}

SkinPartRow* PZSkinWearer::FindSkinPart(std::string_view skinPartName) const {
  for (SkinPart* part : Present(skinParts)) {
    if (part->name.toStdString() == skinPartName) return part;
  }
  return nullptr;
}

void PZPlovikSkinController::OnActivate() {
  if (randomSkinsOnActivate) EquipRandomSkinsAll();
}

void PZPlovikSkinController::EquipRandomSkinsAll() {
  UnequipSkinsAll();
  for (const SkinPart* part : Present(skinParts)) {
    // Passed over, the part stays as UnequipSkinsAll left it, with its default look.
    if (!part->skinTemplatePreset) continue;
    if (const SkinTemplateRow* const row = part->skinTemplatePreset->GetRandomSkinTemplate()) {
      InstantiateSkin(part->name.toStdString(), row->objectTemplate);
    }
  }
}

PZSkinTemplatePreset* PZPlovikSkinController::FindSkinTemplatePreset(const PZSkin& skin) const {
  const SkinPart* const part = FindSkinPart(skin.part().name);
  return part ? part->skinTemplatePreset.data() : nullptr;
}

QRectF PZPlovikSkinController::GetOuterBounds() { return BoxAround(DrawnBoxesOf(this)); }

void Dress(PZSkinWearer* wearer, std::span<const PZSkin> skins) {
  if (wearer) wearer->EquipSkinsAll(skins);
}

void Dress(const Refs<PZPlovikSkinController>& avatars, std::span<const PZSkin> skins) {
  for (PZPlovikSkinController* avatar : avatars) Dress(avatar, skins);
}

}  // namespace PZ
