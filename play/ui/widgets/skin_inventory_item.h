#pragma once

#include <optional>
#include <vector>

#include "app/core/ui_component.h"
#include "app/game/skin.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/picture.h"
#include "play/board/skins/skin_template_preset.h"

namespace PZ {

// One skin in a list. A click puts it on or takes it off, if the player owns it, and otherwise
// tells how it is won.
class PZUISkinInventoryItem : public PZUIComponent {
  Q_OBJECT

 public:
  PZ_REFS(PZSkinTemplatePreset, skinTemplatePresets)
  PZ_REF(Picture, thumbnailImage)
  PZ_REF(QQuickItem, dimRect)
  PZ_REF(QQuickItem, equipMarkRect)
  PZ_REF(Button, equipButton)
  PZ_REF(Button, lockedButton)  // Over a skin that the player does not own.

  // Does nothing for null.
  void SetSkin(const PZSkinTemplate* skinTemplate);
  void SetThumbnailImage(const QString& image) { SetSource(thumbnailImage, image); }
  void SetEquipMark(bool isVisible) { SetActive(equipMarkRect, isVisible); }
  void SetDim(bool isDimmed) { SetActive(dimRect, isDimmed); }
  void SetEquipButton(Action onClick) { SetActionOrDisable(equipButton, std::move(onClick)); }

  const std::optional<PZSkinTemplate>& cachedSkinTemplate() const { return cachedSkinTemplate_; }

 protected:
  void OnActivate() override;

 private:
  QString FindThumbnail(int templateId) const;
  void OnClickEquipButton();
  void OnClickLockedButton();
  void OnEquippedSkinsChanged(const std::vector<PZSkin>& equippedSkins);

  std::optional<PZSkinTemplate> cachedSkinTemplate_;
  std::optional<PZSkin> cachedPlayerSkin_;
};

}  // namespace PZ
