#include "platform/engine/widgets/picture.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <chrono>
#include <span>
#include <unordered_map>

#include "platform/engine/log.h"
#include "platform/engine/media/assets.h"

namespace PZ {
namespace {

constexpr qsizetype kCacheBytes = 12 << 20;

// Of each file, the nanoseconds that a pixel of it took the last time that it was drawn: one
// picture may take ten times what another of its size does.
std::unordered_map<QString, double>& FileRates() {
  static std::unordered_map<QString, double> rates;  // The main thread's alone.
  return rates;
}

QByteArray ReadSvg(const QString& source) {
  return ReadAsset("art/" + source.toStdString() + ".svg");
}

bool IsOpaque(const QImage& image) {
  const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()),
                         image.sizeInBytes() / sizeof(QRgb));
  return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QImage RenderSvg(const QByteArray& svg, QSize pixels, const QColor& tint) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);

  QSvgRenderer renderer(svg);
  // Despite rounding, a picture of the item's own proportions must reach every edge.
  QSizeF fitted = renderer.viewBoxF().size().scaled(pixels, Qt::KeepAspectRatio);
  if (pixels.width() - fitted.width() < 2 && pixels.height() - fitted.height() < 2) fitted = pixels;
  QRectF target(QPointF(), fitted);
  target.moveCenter(QRectF(image.rect()).center());

  QPainter painter(&image);
  renderer.render(&painter, target);
  if (tint.isValid()) {
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tint);
  }
  painter.end();

  // The renderer leaves out whatever lies under an opaque image.
  if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

}  // namespace

Picture::Picture(QQuickItem* parent) : RasterItem(parent) {
  connect(this, &Picture::tintChanged, this, &Picture::Invalidate);
}

void Picture::SetSource(const QString& source) {
  if (source == source_) return;
  source_ = source;
  Invalidate();
  Q_EMIT sourceChanged();
}

QSizeF Picture::NaturalSize(const QString& source) {
  // The files are the game's own and never change; each throw of confetti asks for five.
  static std::unordered_map<QString, QSizeF> sizes;  // The main thread's alone.
  if (const auto known = sizes.find(source); known != sizes.end()) return known->second;
  QSizeF size(0, 0);
  Log::Guard("a picture", [&] {
    size = QSvgRenderer(ReadSvg(source)).viewBoxF().size();
    sizes.emplace(source, size);
  });
  return size;
}

bool Picture::HasImageFor(QSize pixels) const {
  return source_.isEmpty() || Cache().contains(CacheKey(pixels));
}

QImage Picture::Render(QSize pixels) {
  if (source_.isEmpty()) return {};

  const QString key = CacheKey(pixels);
  if (const QImage* const cached = Cache().object(key)) return *cached;

  QImage image;
  Log::Guard("a picture", [&] {
    const auto start = std::chrono::steady_clock::now();
    image = RenderSvg(ReadSvg(source_), pixels, tint_);
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    FileRates()[source_] = took.count() / (pixels.width() * pixels.height());
    Cache().insert(key, new QImage(image), image.sizeInBytes());
  });
  return image;
}

std::chrono::nanoseconds Picture::ExpectedDrawing(QSize pixels) const {
  if (HasImageFor(pixels)) return {};
  const auto rate = FileRates().find(source_);
  if (rate == FileRates().end()) return RasterItem::ExpectedDrawing(pixels);
  return AtRate(rate->second, pixels);
}

QCache<QString, QImage>& Picture::Cache() {
  static QCache<QString, QImage> cache(kCacheBytes);
  return cache;
}

QString Picture::CacheKey(QSize pixels) const {
  return QStringLiteral("%1 %2x%3 %4")
      .arg(source_)
      .arg(pixels.width())
      .arg(pixels.height())
      .arg(tint_.isValid() ? tint_.name(QColor::HexArgb) : QString());
}

}  // namespace PZ
