/*
 * Typesets a text with QTextLayout and paints it into an image. Plain letters and markup both pass
 * through Show, which stores them and has Measure take the implicit size at full scale. Render and
 * LinkAt each typeset anew through SetToFit, so a link is looked up in the same layout that is
 * painted.
 */
#include "platform/engine/widgets/label.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace PZ {
namespace {

constexpr qreal kUnlimitedWidth = 100'000;
constexpr qreal kSmallestScale = 0.3;

QFont GameFont(qreal size, bool bold) {
  QFont font({bold ? QStringLiteral("Quicksand") : QStringLiteral("Quicksand Medium"),
              QStringLiteral("NanumSquareRound")});
  // Cut to whole pixels, and at least 1, since QFont takes no pixel size of zero: 48 at a scale of
  // 0.94 is 45.12, so 45.
  font.setPixelSize(std::max(1, static_cast<int>(size)));
  font.setWeight(bold ? QFont::Bold : QFont::Medium);
  // The letters keep their places at every scale of the window.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

// The text, or as much of it as a label shows and an ellipsis, cut between two whole letters.
QString Shortened(const QString& letters) {
  if (letters.size() <= Label::kMostLetters) return letters;
  // Whether a place lies between two letters depends only on its neighbours.
  QTextBoundaryFinder letter(QTextBoundaryFinder::Grapheme,
                             letters.left(Label::kMostLetters + Label::kMostLetters / 10));
  // Leaves room for the ellipsis: of 5000 letters the first 1999 stay, or slightly fewer where
  // that place falls inside a letter made of several code units.
  letter.setPosition(Label::kMostLetters - 1);
  const qsizetype end = letter.isAtBoundary() ? letter.position() : letter.toPreviousBoundary();
  return letters.left(std::max<qsizetype>(end, 0)) + QChar(0x2026);
}

}  // namespace

Label::Label(QQuickItem* parent) : RasterItem(parent) {
  connect(this, &Label::colorChanged, this, &Label::Invalidate);
  connect(this, &Label::styleChanged, this, &Label::Measure);
}

Label::~Label() = default;

void Label::SetLetters(const QString& letters) {
  QString shown = Shortened(letters);
  // While markup is set, equal letters are not enough to return, since their colours, sizes and
  // links must go.
  if (markup_.isEmpty() && shown == content_.letters) return;
  markup_.clear();
  Show({.letters = std::move(shown)});
}

void Label::SetMarkup(const QString& markup) {
  // Empty markup goes on, because markup_ is also empty after SetLetters, whose text must then be
  // cleared.
  if (!markup.isEmpty() && markup == markup_) return;
  markup_ = markup;
  Show(RichText::Parse(markup));
}

std::string Label::LinkAt(QPointF point) const {
  const Typeset typeset = SetToFit();
  // From the item's coordinates to those of the layout, which Render draws at the same origin.
  point -= OriginOf(typeset);
  for (int i = 0; i < typeset.layout->lineCount(); ++i) {
    const QTextLine line = typeset.layout->lineAt(i);
    if (!line.naturalTextRect().contains(point)) continue;
    // Asks for the letter under the point, not the nearest gap between two letters, which could
    // belong to the next span.
    const int letter = line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
    for (const RichText::Span& span : content_.spans) {
      if (letter >= span.start && letter < span.start + span.length) return span.link.toStdString();
    }
  }
  return {};
}

QImage Label::Render(QSize pixels) {
  if (content_.letters.isEmpty()) return {};
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);

  const Typeset typeset = SetToFit();
  QPainter painter(&image);
  // Taken from the longer side, where a fraction of a pixel lost to whole numbers distorts the
  // scale least.
  const qreal scale = width() > height() ? pixels.width() / width() : pixels.height() / height();
  painter.scale(scale, scale);
  painter.setPen(color_);
  typeset.layout->draw(&painter, OriginOf(typeset));
  return image;
}

void Label::componentComplete() {
  RasterItem::componentComplete();
  Measure();
}

void Label::geometryChange(const QRectF& now, const QRectF& before) {
  RasterItem::geometryChange(now, before);
  // Only a wrapped text has line breaks that depend on the width. A change of height alone is
  // passed over, such as one that Measure causes through the implicit size.
  if (wrap_ && widthValid() && now.width() != before.width()) Measure();
}

void Label::Show(RichText content) {
  content_ = std::move(content);
  Measure();
  Q_EMIT textChanged();
}

void Label::Measure() {
  // While a template is still setting properties nothing is laid out; componentComplete then
  // measures once for all of them.
  if (!isComponentComplete()) return;
  const QSizeF extent = Set(1).extent;
  setImplicitSize(std::ceil(extent.width()), std::ceil(extent.height()));
  Invalidate();
}

Label::Typeset Label::Set(qreal scale) const {
  QString letters = content_.letters;
  // QTextLayout breaks a line at this separator, not at a newline. One character replaces one, so
  // the spans keep their positions.
  letters.replace(u'\n', QChar::LineSeparator);
  auto layout = std::make_unique<QTextLayout>(letters, GameFont(size_ * scale, bold_));
  layout->setCacheEnabled(true);

  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setUseDesignMetrics(true);
  layout->setTextOption(option);

  QList<QTextLayout::FormatRange> formats;
  for (const RichText::Span& span : content_.spans) {
    QTextCharFormat format;
    if (span.size > 0) format.setFont(GameFont(span.size * scale, bold_));
    if (span.color.isValid()) format.setForeground(span.color);
    if (!span.link.isEmpty()) format.setFontUnderline(true);
    formats.append({span.start, span.length, format});
  }
  layout->setFormats(formats);

  QSizeF extent(0, 0);
  layout->beginLayout();
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(wrap_ && widthValid() ? width() : kUnlimitedWidth);
    // The lines are aligned by hand, as an unwrapped one is laid out in a width far beyond the
    // item's. In an item 300 wide, a line of 200 starts at 0, 50 or 100 for left, centre or right.
    const qreal spare = width() - line.naturalTextWidth();
    const qreal x = (align_ & Qt::AlignLeft) ? 0 : (align_ & Qt::AlignRight) ? spare : spare / 2;
    line.setPosition({x, extent.height()});
    extent = {std::max(extent.width(), line.naturalTextWidth()), extent.height() + line.height()};
  }
  layout->endLayout();
  return {std::move(layout), extent};
}

Label::Typeset Label::SetToFit() const {
  for (qreal scale = 1;; scale *= 0.94) {
    Typeset typeset = Set(scale);
    const bool fits = typeset.extent.width() <= width() && typeset.extent.height() <= height();
    // The scales run 1, 0.94, 0.8836 and so on. The first below kSmallestScale, about 0.29 after
    // twenty steps, is taken whether or not the text fits, which ends the loop even for an item
    // without a size.
    if (fits || scale < kSmallestScale) return typeset;
  }
}

QPointF Label::OriginOf(const Typeset& typeset) const {
  const qreal spare = height() - typeset.extent.height();
  // Only the height is shared out here; Set has already given each line its x.
  return {0, (align_ & Qt::AlignTop) ? 0 : (align_ & Qt::AlignBottom) ? spare : spare / 2};
}

}  // namespace PZ
