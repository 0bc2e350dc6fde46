/*
 * Turns the back end's skin messages into PZSkin values and keeps two views of them: the list of
 * owned skins and, by part, the skin worn. Templates and parts are looked up in the game tables
 * when first asked for and then cached; caching a part also records its name, which
 * GetSkinTemplatesAll depends on. A change of wear runs through BeginChange and then FinishChange
 * with the outcome. After a failure ApplyWornSkin can settle the matter from a list of the
 * player's items, and the count of changes tells whether that list still applies.
 */
#include "app/game/skin_control.h"

#include <algorithm>

#include "app/core/manager.h"
#include "app/game/server_config_control.h"
#include "platform/engine/log.h"
#include "protocol/messages/dtos.h"
#include "protocol/schema/CharacterManagementService.pb.h"

namespace PZ {

void PZSkinControl::SetToPlayer(const Plovik::PlayerItemCollectionDto& items) {
  AddToPlayer(items.skins(), /*shouldClearBeforeAdd=*/true);
}

void PZSkinControl::AddToPlayer(const Plovik::PlayerItemCollectionDto& items) {
  AddToPlayer(items.skins(), /*shouldClearBeforeAdd=*/false);
}

void PZSkinControl::AddToPlayer(const DtoList<Plovik::PlayerSkinItemDto>& items,
                                bool shouldClearBeforeAdd) {
  if (shouldClearBeforeAdd) {
    playerSkins_.clear();
    // Without this, a part that the new list leaves bare would go on showing its old skin.
    partIdToEquippedSkinDict_.clear();
  }
  for (const Plovik::PlayerSkinItemDto& item : items) {
    const PZSkinTemplate* skinTemplate = GetSkinTemplate(item.template_id());
    const PZSkinPart* part = GetSkinPart(item.skin_part_template_id());
    // The part named by the item is only tested for existence; the skin itself takes its part from
    // the template.
    if (!skinTemplate || !part) continue;
    // The reference is good only until the next emplace_back, which may move the elements, so the
    // map below stores a copy.
    const PZSkin& skin = playerSkins_.emplace_back(PZSkin{item.id(), *skinTemplate});
    if (item.is_equipped()) partIdToEquippedSkinDict_[skin.part().id] = skin;
  }
  // Being stable, the sort keeps skins with equal ids, such as granted ones with 0, in their order
  // of arrival.
  std::ranges::stable_sort(playerSkins_, {}, &PZSkin::id);
}

void PZSkinControl::AddToPlayer(const DtoList<Plovik::SkinItemDto>& items) {
  for (const Plovik::SkinItemDto& item : items) {
    if (const PZSkinTemplate* skinTemplate = GetSkinTemplate(item.template_id())) {
      // Goes to the end of the list; the next sort puts it ahead of skins with positive ids.
      playerSkins_.push_back({0, *skinTemplate});
    }
  }
}

const PZSkinTemplate* PZSkinControl::GetSkinTemplate(int id) {
  if (!idToSkinTemplateDict_.contains(id)) {
    const auto row = PZManager::serverConfig().config().GetSkinTemplateById(id);
    // A row whose part is unknown counts as missing, so a template is cached only together with
    // its part.
    const PZSkinPart* part = row ? GetSkinPart(row->SkinPartTemplateId) : nullptr;
    if (!part) {
      Log::Error("Cannot find any skin template: id=\"{}\"", id);
      return nullptr;
    }
    idToSkinTemplateDict_[id] = {.id = id, .name = row->Name, .part = *part};
  }
  // A std::map does not move its elements when others are inserted, so the pointer outlives later
  // calls.
  return &idToSkinTemplateDict_[id];
}

const PZSkinPart* PZSkinControl::GetSkinPart(int id) {
  if (!idToSkinPartDict_.contains(id)) {
    const auto row = PZManager::serverConfig().config().GetSkinPartTemplateById(id);
    if (!row) {
      Log::Error("Cannot find any skin part template: id=\"{}\"", id);
      return nullptr;
    }
    idToSkinPartDict_[id] = {.id = id,
                             .name = row->Name,
                             .category = row->CategoryName,
                             .subcategory = row->PartInCategoryName};
    // The only place that fills the name index. If two parts share a name, the one cached last is
    // found by it.
    nameToSkinPartIdDict_[row->Name] = id;
  }
  return &idToSkinPartDict_[id];
}

std::vector<const PZSkinTemplate*> PZSkinControl::GetSkinTemplatesAll(std::string_view partName) {
  const auto part = nameToSkinPartIdDict_.find(partName);
  if (part == nameToSkinPartIdDict_.end()) return {};
  std::vector<const PZSkinTemplate*> all;
  for (const auto& row : PZManager::serverConfig().config().SkinTemplates()) {
    if (row->SkinPartTemplateId == part->second) all.push_back(GetSkinTemplate(row->Id));
  }
  return all;
}

int PZSkinControl::GetMaxSkinAmount(std::string_view partName) {
  return static_cast<int>(std::ranges::count_if(
      PZManager::serverConfig().config().SkinTemplates(), [&](const auto& row) {
        // Caches the part of every row it visits, known or not by name so far, and so fills the
        // name index as well.
        const PZSkinPart* part = GetSkinPart(row->SkinPartTemplateId);
        return part && part->name == partName;
      }));
}

std::optional<PZSkin> PZSkinControl::GetPlayerSkin(const PZSkinTemplate* skinTemplate) const {
  if (!skinTemplate) return std::nullopt;
  // Of several copies of one template, the first in the list is given.
  const auto skin = std::ranges::find(playerSkins_, skinTemplate->id, &PZSkin::templateId);
  return skin != playerSkins_.end() ? std::optional(*skin) : std::nullopt;
}

int PZSkinControl::GetPlayerSkinAmount(std::string_view partName) const {
  return static_cast<int>(std::ranges::count_if(
      playerSkins_, [&](const PZSkin& skin) { return skin.part().name == partName; }));
}

std::vector<PZSkin> PZSkinControl::GetEquippedSkins() const {
  std::vector<PZSkin> equipped;
  for (const auto& [partId, skin] : partIdToEquippedSkinDict_) equipped.push_back(skin);
  return equipped;
}

std::optional<PZSkin> PZSkinControl::GetEquippedSkin(int partId) const {
  const auto entry = partIdToEquippedSkinDict_.find(partId);
  return entry != partIdToEquippedSkinDict_.end() ? std::optional(entry->second) : std::nullopt;
}

bool PZSkinControl::IsEquippedSkin(const std::optional<PZSkin>& skin) const {
  if (!skin) return false;
  const std::optional<PZSkin> equipped = GetEquippedSkin(skin->part().id);
  // Compares the ids of the owned items, not their templates, so another copy of the worn skin
  // does not count as worn.
  return equipped && equipped->id == skin->id;
}

bool PZSkinControl::BeginChange(const PZSkin& skin, bool isEquipped) {
  // Taking off a skin that is not worn, or putting on the one that is, ends here.
  if (IsEquippedSkin(skin) == isEquipped) return false;
  // The insertion fails when the part is already in the set. Other parts are not held up.
  if (!pendingToChangePartIdSet_.insert(skin.part().id).second) return false;
  ++changeCounts_[skin.part().id];
  return true;
}

void PZSkinControl::FinishChange(const PZSkin& skin, bool isEquipped, bool succeeded) {
  const int partId = skin.part().id;
  // Done on failure too, or the part could never be changed again.
  pendingToChangePartIdSet_.erase(partId);
  if (!succeeded) return;
  if (isEquipped) {
    partIdToEquippedSkinDict_[partId] = skin;
  } else {
    partIdToEquippedSkinDict_.erase(partId);
  }
  onEquippedSkinsChanged.Raise(GetEquippedSkins());
}

int PZSkinControl::ChangeCount(int partId) const {
  const auto count = changeCounts_.find(partId);
  return count != changeCounts_.end() ? count->second : 0;
}

void PZSkinControl::ApplyWornSkin(int partId, int changes,
                                  const Plovik::GetAllSkinItemsRep& reply) {
  if (reply.result() != Plovik::RESULT_TYPES_SUCCEEDED || ChangeCount(partId) != changes) return;
  std::optional<PZSkin> worn;
  for (const Plovik::PlayerSkinItemDto& item : reply.items()) {
    const PZSkinTemplate* skinTemplate =
        item.is_equipped() ? GetSkinTemplate(item.template_id()) : nullptr;
    // If the list marks several items of the part as worn, the last one wins.
    if (skinTemplate && skinTemplate->part.id == partId) worn = PZSkin{item.id(), *skinTemplate};
  }
  const std::optional<PZSkin> shown = GetEquippedSkin(partId);
  // The ids are compared only when both sides have a skin. With 7 worn and 7 shown nothing is
  // raised; with none worn and 7 shown, the code goes on and erases the entry.
  if (worn.has_value() == shown.has_value() && (!worn || worn->id == shown->id)) return;
  if (worn) {
    partIdToEquippedSkinDict_[partId] = *worn;
  } else {
    partIdToEquippedSkinDict_.erase(partId);
  }
  onEquippedSkinsChanged.Raise(GetEquippedSkins());
}

std::vector<PZSkin> PZSkinExtensions::ToSkins(const DtoList<Plovik::PlayerSkinItemDto>& items) {
  std::vector<PZSkin> skins;
  for (const Plovik::PlayerSkinItemDto& item : items) {
    if (const PZSkinTemplate* skinTemplate =
            PZManager::skin().GetSkinTemplate(item.template_id())) {
      skins.push_back({item.id(), *skinTemplate});
    }
  }
  return skins;
}

}  // namespace PZ
