#pragma once

#include <span>
#include <string_view>

#include "app/game/skin.h"
#include "platform/engine/objects/scene_object.h"
#include "play/board/skins/skin_template_preset.h"

namespace PZ {

// Where the skin of one part is worn.
class SkinPartRow : public QObject {
  Q_OBJECT

 public:
  PZ_FIELD(QString, name)  // The part's name in the back end's table.
  PZ_REF(QQuickItem, placeholder)
  PZ_REF(PZSkinTemplatePreset, skinTemplatePreset)  // An avatar has one for each part.
  // Whether the part can be shown without a skin, as a head can without a hat; a body or a scenery
  // shows its default look instead.
  PZ_FIELD(bool, canBeBare, false)
};

// Wears at most one skin on each of its parts. Skins that it has no part or no look for are passed
// over, so it may be given all that a player has equipped. A part's place shows its default look
// while it is empty; a part that can be bare is, when the skins given leave it out.
class PZSkinWearer : public SceneObject {
  Q_OBJECT

 public:
  using SkinPart = SkinPartRow;

  PZ_REFS(SkinPartRow, skinParts)

  void EquipSkinsAll(std::span<const PZSkin> skins);
  void EquipSkin(const PZSkin& skin);
  void UnequipSkinsAll();
  void UnequipSkin(std::string_view skinPartName) { InstantiateSkin(skinPartName, nullptr); }
  void InstantiateSkin(std::string_view skinPartName, ObjectTemplate* objectTemplate);

  SkinPart* FindSkinPart(std::string_view skinPartName) const;
  virtual PZSkinTemplatePreset* FindSkinTemplatePreset(const PZSkin& skin) const = 0;

 protected:
  PZSkinWearer() = default;
};

// Dresses an avatar of the player piece.
class PZPlovikSkinController : public PZSkinWearer {
  Q_OBJECT

 public:
  PZ_FIELD(bool, randomSkinsOnActivate)

  void EquipRandomSkinsAll();
  PZSkinTemplatePreset* FindSkinTemplatePreset(const PZSkin& skin) const override;
  // The box around all that it draws, in the camera's world.
  QRectF GetOuterBounds();

 protected:
  void OnActivate() override;
};

// Shows the equipped background behind a play.
class PZIngameBackgroundSkinController : public PZSkinWearer {
  Q_OBJECT

 public:
  PZ_REF(PZSkinTemplatePreset, skinTemplatePreset)

  PZSkinTemplatePreset* FindSkinTemplatePreset(const PZSkin& /*skin*/) const override {
    return skinTemplatePreset;
  }
};

// Both pass over a wearer that the template left out.
void Dress(PZSkinWearer* wearer, std::span<const PZSkin> skins);
void Dress(const Refs<PZPlovikSkinController>& avatars, std::span<const PZSkin> skins);

}  // namespace PZ
