#pragma once

#include <string_view>

#include "app/core/ui_component.h"
#include "platform/engine/motion/animator.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/label.h"

// The widgets that show the companion and what its levels bring.
namespace PZ {

// The companion's model from a level on.
class TikloModelRow : public QObject {
  Q_OBJECT

 public:
  PZ_FIELD(int, requiredLevel, 0)
  PZ_REF(QQmlComponent, tikloTemplate)
};

// The companion with its level.
class PZUITiklo : public PZUIComponent {
  Q_OBJECT

 public:
  using LevelItem = TikloModelRow;

  PZ_REFS(TikloModelRow, levelItems)
  PZ_REF(Label, levelTmpText)
  PZ_REF(QQuickItem, tikloPlaceHolder)
  PZ_REF(Button, roadmapButton)
  PZ_FIELD(bool, canOpenRoadmap, false)

  void SetTiklo(int level);
  void SetTiklo(ObjectTemplate* tikloTemplate);
  // The first of the highest rows that the level has reached, or null.
  const LevelItem* FindLevelItem(int currentLevel) const;
  void OnClickRoadmapButton();

 protected:
  void OnActivate() override {
    if (roadmapButton) roadmapButton->onlyRunsOfItsScreen = true;
    AddClickWhileActive(roadmapButton, this, &PZUITiklo::OnClickRoadmapButton);
  }
};

// A mark that is shown from a level on.
class TikloMarkRow : public QObject {
  Q_OBJECT

 public:
  PZ_FIELD(int, requiredLevel, 0)
  PZ_REF(QQuickItem, activeRect)
};

// A set of marks that light up as the companion rises.
class PZUITikloLevelCollection : public PZUIComponent {
  Q_OBJECT

 public:
  using LevelItem = TikloMarkRow;

  PZ_REFS(TikloMarkRow, levelItems)

  void SetTikloLevel(int currentLevel);
};

// The picture and the words for what one level brings.
class TikloLevelUpRow : public QObject {
  Q_OBJECT

 public:
  PZ_FIELD(int, level, 0)
  PZ_REF(QQmlComponent, iconTemplate)
  PZ_FIELD(QString, descriptionL10nKey)
};

// What every level brings.
class PZTikloLevelUpItemPreset : public QObject {
  Q_OBJECT

 public:
  using LevelItem = TikloLevelUpRow;

  PZ_REFS(TikloLevelUpRow, levelItems)

  // The first row of exactly that level, or null.
  const LevelItem* FindLevelItem(int level) const;
};

// One entry in a list of levels.
class PZUITikloLevelUpItem : public PZUIComponent {
  Q_OBJECT

 public:
  PZ_REF(Animator, animator)
  PZ_REF(PZTikloLevelUpItemPreset, itemPreset)
  PZ_REF(Label, levelTmpText)
  PZ_REF(QQuickItem, iconPlaceHolder)
  PZ_REF(Label, descriptionTmpText)

  // A level that the preset lacks shows its number alone.
  void SetLevel(int level);
  void SetLevelText(int level);
  void SetIcon(ObjectTemplate* iconTemplate);
  void SetDescriptionText(std::string_view description) {
    SetRichText(descriptionTmpText, description);
  }
  void SetHighlight(bool isHighlight) { SetBool(animator, "isHighlight", isHighlight); }
};

}  // namespace PZ
