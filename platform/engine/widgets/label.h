#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/widgets/raster_item.h"
#include "platform/engine/widgets/rich_text.h"

class QTextLayout;

namespace PZ {

// A text in the game's font. It takes the size of its text unless it is given one; a text that
// does not fit a given size is made smaller until it does, and so is never cut off.
class Label : public RasterItem {
  Q_OBJECT
  // Shown letter for letter, whatever it holds: the way for any text from outside. A text longer
  // than a screen can show is cut to kMostLetters, the last of them an ellipsis.
  Q_PROPERTY(QString text READ letters WRITE SetLetters NOTIFY textChanged)
  // The game's own texts, with the tags of RichText.
  Q_PROPERTY(QString richText READ markup WRITE SetMarkup NOTIFY textChanged)
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
  Q_PROPERTY(int size MEMBER size_ NOTIFY styleChanged)
  Q_PROPERTY(bool bold MEMBER bold_ NOTIFY styleChanged)
  Q_PROPERTY(bool wrap MEMBER wrap_ NOTIFY styleChanged)
  // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight, and Qt.AlignTop or Qt.AlignBottom for a text
  // that is not to stand in the middle.
  Q_PROPERTY(int align MEMBER align_ NOTIFY styleChanged)

 public:
  // A popup's body, the largest text on a screen, holds about this many at its smallest scale. The
  // cut comes before the layout, which takes minutes for a text of some megabytes.
  static constexpr qsizetype kMostLetters = 2000;

  explicit Label(QQuickItem* parent = nullptr);
  ~Label() override;

  // What the player reads.
  std::string text() const { return content_.letters.toStdString(); }
  void SetText(std::string_view text) { SetLetters(QString::fromUtf8(text)); }
  void SetRichText(std::string_view markup) { SetMarkup(QString::fromUtf8(markup)); }

  const QString& letters() const { return content_.letters; }
  void SetLetters(const QString& letters);
  const QString& markup() const { return markup_; }
  void SetMarkup(const QString& markup);

  // The id of the link at a point of this item; empty where there is none.
  std::string LinkAt(QPointF point) const;

 Q_SIGNALS:
  void textChanged();
  void colorChanged();
  void styleChanged();

 protected:
  QImage Render(QSize pixels) override;
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  struct Typeset {
    std::unique_ptr<QTextLayout> layout;
    QSizeF extent;
  };

  void Show(RichText content);
  void Measure();
  Typeset Set(qreal scale) const;
  Typeset SetToFit() const;
  QPointF OriginOf(const Typeset& typeset) const;

  RichText content_;
  QString markup_;
  QColor color_{Qt::white};
  int size_ = 48;
  bool bold_ = true;
  bool wrap_ = false;
  int align_ = Qt::AlignHCenter;
};

// For a label that a template may have left out.
inline void SetText(Label* label, std::string_view text) {
  if (label) label->SetText(text);
}
inline void SetRichText(Label* label, std::string_view markup) {
  if (label) label->SetRichText(markup);
}

}  // namespace PZ
