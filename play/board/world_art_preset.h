#pragma once

#include <QColor>
#include <QQmlComponent>

#include "platform/engine/objects/fields.h"

namespace PZ {

// A designer's note of a colour that a preset's templates exchange for another.
class ColorReplacement : public QObject {
  Q_OBJECT

 public:
  PZ_FIELD(QColor, templateColor)
  PZ_FIELD(QColor, instanceColor)
  PZ_FIELD(QString, comment)
};

// The templates from which a board is built. Each has its origin in the middle of its cell.
class PZWorldArtPreset : public QObject {
  Q_OBJECT

 public:
  PZ_FIELD(QString, title)
  PZ_REFS(QQmlComponent, templatesByClassID)
  // Taken in turn along each row and each column; an empty entry leaves its cells bare.
  PZ_REFS(QQmlComponent, floorTemplates)
  PZ_REF(QQmlComponent, hintTemplate)
  PZ_REF(QQmlComponent, highlightTemplate)
  PZ_REFS(ColorReplacement, colorReplacements)
};

}  // namespace PZ
