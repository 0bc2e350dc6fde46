#pragma once

#include <QQmlComponent>

#include "platform/engine/objects/fields.h"

namespace PZ {

// How one kind of skin looks.
class SkinTemplateRow : public QObject {
  Q_OBJECT
  // QML keeps the name "id" for itself.
  Q_PROPERTY(int templateId MEMBER id)

 public:
  int id = 0;
  PZ_REF(QQmlComponent, objectTemplate)
  PZ_FIELD(QString, thumbnailSprite)
};

// The looks of the skins of one part, by the ids of the back end's table.
class PZSkinTemplatePreset : public QObject {
  Q_OBJECT

 public:
  using SkinTemplate = SkinTemplateRow;

  PZ_REFS(SkinTemplateRow, skinTemplates)

  // The first row of that id, or null.
  SkinTemplate* FindSkinTemplate(int id) const;
  SkinTemplate* GetRandomSkinTemplate() const;

  // For keeping a preset in order. Each also drops the empty rows.
  void SortById();
  void FilterByIdRange(int minInclusive, int maxExclusive);
  void FilterHeads() { FilterByIdRange(10000, 20000); }
  void FilterBodies() { FilterByIdRange(20000, 30000); }
  void FilterBackgrounds() { FilterByIdRange(40000, 50000); }
};

}  // namespace PZ
