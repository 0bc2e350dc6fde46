#pragma once

#include <QColor>
#include <string>

#include "platform/engine/objects/scene_object.h"
#include "platform/engine/widgets/label.h"

// Widgets that only hold a value between code and a template, which draws it.
namespace PZ {

// An image whose colour and filled share code sets. Its alpha is the item's opacity.
class Graphic : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QColor color READ color WRITE SetColor NOTIFY colorChanged)
  Q_PROPERTY(float fillAmount READ fillAmount WRITE SetFillAmount NOTIFY fillAmountChanged)

 public:
  using QQuickItem::QQuickItem;

  QColor color() const { return color_; }
  void SetColor(const QColor& color);
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

 Q_SIGNALS:
  void colorChanged();
  void fillAmountChanged();

 private:
  QColor color_{Qt::white};
  float fillAmount_ = 1;
};

// A handle's place on a track, from 0 to 1.
class Slider : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(float value READ value WRITE SetValue NOTIFY valueChanged)

 public:
  using QQuickItem::QQuickItem;

  float value() const { return value_; }
  void SetValue(float value);

 Q_SIGNALS:
  void valueChanged();

 private:
  float value_ = 0;
};

// An item's share of the row that holds it.
class LayoutElement : public QObject {
  Q_OBJECT
  Q_PROPERTY(
      float flexibleWidth READ flexibleWidth WRITE SetFlexibleWidth NOTIFY flexibleWidthChanged)

 public:
  using QObject::QObject;

  float flexibleWidth() const { return flexibleWidth_; }
  void SetFlexibleWidth(float width);

 Q_SIGNALS:
  void flexibleWidthChanged();

 private:
  float flexibleWidth_ = 0;
};

// A line that the player types. Its template keeps `text` in step with a TextInput, which takes
// no more than `maxLength` characters from the keyboard (0: any number), and never more than
// `mostLetters`, so that a long paste is cut before it is laid out.
class InputField : public SceneObject {
  Q_OBJECT
  Q_PROPERTY(QString text READ letters WRITE SetLetters NOTIFY textChanged)
  Q_PROPERTY(int maxLength READ maxLength WRITE SetMaxLength NOTIFY maxLengthChanged)
  Q_PROPERTY(int mostLetters READ mostLetters CONSTANT)

 public:
  // As many as a label shows; no name that the game takes is near as long.
  static constexpr int kMostLetters = static_cast<int>(Label::kMostLetters);

  using SceneObject::SceneObject;

  int mostLetters() const { return kMostLetters; }

  std::string text() const { return letters_.toStdString(); }
  const QString& letters() const { return letters_; }
  void SetLetters(const QString& letters);
  int maxLength() const { return maxLength_; }
  void SetMaxLength(int length);

  Event<const std::string&> onValueChanged;

 Q_SIGNALS:
  void textChanged();
  void maxLengthChanged();

 private:
  QString letters_;
  int maxLength_ = 0;
};

inline void SetFillAmount(Graphic* graphic, float amount) {
  if (graphic) graphic->SetFillAmount(amount);
}

}  // namespace PZ
