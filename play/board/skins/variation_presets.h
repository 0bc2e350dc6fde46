#pragma once

#include <QColor>

#include "platform/engine/objects/scene_object.h"

// A designer's notes on the variants of a template. They load with it, and no code reads them.
namespace PZ {

// What one variant puts under one transform.
class TemplateVariation : public QObject {
  Q_OBJECT

 public:
  PZ_REF(QQmlComponent, desiredTemplate)
};

// What one variant does to one sprite.
class SpriteVariation : public QObject {
  Q_OBJECT

 public:
  PZ_FIELD(bool, enabled)
  PZ_FIELD(QColor, desiredColor)
};

// One variant: a variation for each of the preset's transforms or sprites.
class VariationRow : public QObject {
  Q_OBJECT

 public:
  PZ_REFS(QObject, variations)
};

// Variants that exchange the objects under some transforms.
class PZTemplateVariationPreset : public SceneObject {
  Q_OBJECT

 public:
  PZ_REFS(QQuickItem, transforms)
  PZ_REFS(VariationRow, presets)
};

// Variants that hide and recolour some sprites.
class PZSpriteVariationPreset : public SceneObject {
  Q_OBJECT

 public:
  PZ_REFS(QQuickItem, spriteRenderers)
  PZ_REFS(VariationRow, presets)
};

}  // namespace PZ
