#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/control.h"
#include "app/game/dto_list.h"
#include "app/game/skin.h"
#include "platform/engine/objects/event.h"

namespace PZ {

// Mirrors the player's skins and what they wear, and asks the back end to change the latter.
//
// Templates and parts are made from the game tables on first use and live as long as the control,
// so a pointer to one stays good. An id that the tables lack is logged and gives null.
class PZSkinControl : public PZControl {
 public:
  using OnEquippedSkinsChanged = Event<const std::vector<PZSkin>&>;

  // None of these raises onEquippedSkinsChanged.
  void SetToPlayer(const Plovik::PlayerItemCollectionDto& items);
  void AddToPlayer(const Plovik::PlayerItemCollectionDto& items);
  void AddToPlayer(const DtoList<Plovik::PlayerSkinItemDto>& items, bool shouldClearBeforeAdd);
  // Granted items have no id yet, so they get 0.
  void AddToPlayer(const DtoList<Plovik::SkinItemDto>& items);

  const PZSkinTemplate* GetSkinTemplate(int id);
  const PZSkinPart* GetSkinPart(int id);
  // In table order. Empty until the part has been made, as GetMaxSkinAmount does.
  std::vector<const PZSkinTemplate*> GetSkinTemplatesAll(std::string_view partName);
  int GetMaxSkinAmount(std::string_view partName);

  std::optional<PZSkin> GetPlayerSkin(const PZSkinTemplate* skinTemplate) const;
  int GetPlayerSkinAmount(std::string_view partName) const;
  const std::vector<PZSkin>& GetPlayerSkins() const { return playerSkins_; }

  std::vector<PZSkin> GetEquippedSkins() const;
  std::optional<PZSkin> GetEquippedSkin(int partId) const;
  bool IsEquippedSkin(const std::optional<PZSkin>& skin) const;

  // A change of what the player wears is asked of the back end, and takes effect when it has
  // agreed. BeginChange refuses one that changes nothing, or whose part has a change under way;
  // FinishChange ends the one begun.
  bool BeginChange(const PZSkin& skin, bool isEquipped);
  void FinishChange(const PZSkin& skin, bool isEquipped, bool succeeded);
  // The changes of the part begun so far.
  int ChangeCount(int partId) const;
  // After a failed change, which the back end may have carried out and only its reply been lost:
  // shows the skin that the list says the part wears, unless a change of it has been begun since
  // ChangeCount gave `changes`, which may have come after the list.
  void ApplyWornSkin(int partId, int changes, const Plovik::GetAllSkinItemsRep& reply);

  OnEquippedSkinsChanged onEquippedSkinsChanged;

 private:
  std::map<int, PZSkinTemplate> idToSkinTemplateDict_;
  std::map<int, PZSkinPart> idToSkinPartDict_;
  std::map<std::string, int, std::less<>> nameToSkinPartIdDict_;
  std::vector<PZSkin> playerSkins_;
  std::map<int, PZSkin> partIdToEquippedSkinDict_;
  std::set<int> pendingToChangePartIdSet_;
  std::map<int, int> changeCounts_;  // By part: the changes begun.
};

namespace PZSkinExtensions {
// Anybody's items as skins. One whose template is unknown is left out.
std::vector<PZSkin> ToSkins(const DtoList<Plovik::PlayerSkinItemDto>& items);
}  // namespace PZSkinExtensions

}  // namespace PZ
