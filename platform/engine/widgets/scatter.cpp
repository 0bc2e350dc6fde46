/*
 * Places a set of pictures by a formula of time_ alone, with nothing carried over from frame to
 * frame. A change of sources, count or scale makes the pieces anew, while a change of time, reach
 * or fall only lays out those that exist. No piece is made before the component is complete.
 */
#include "platform/engine/widgets/scatter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/widgets/picture.h"

namespace PZ {
namespace {

// The golden angle spreads any number of pieces evenly around the circle.
constexpr qreal kGoldenAngle = 2.4;
// The throw is flatter than it is wide.
constexpr qreal kFlatness = 0.6;

}  // namespace

Scatter::Scatter(QQuickItem* parent) : QQuickItem(parent) {
  connect(this, &Scatter::shapeChanged, this, &Scatter::LayOut);
  connect(this, &Scatter::piecesChanged, this, &Scatter::MakePieces);
}

void Scatter::SetTime(qreal time) {
  if (time == time_) return;
  time_ = time;
  LayOut();
  Q_EMIT timeChanged();
}

void Scatter::componentComplete() {
  QQuickItem::componentComplete();
  MakePieces();
}

void Scatter::MakePieces() {
  if (!isComponentComplete()) return;
  for (Picture* piece : std::exchange(pieces_, {})) delete piece;
  // Without a source, the remainders below would divide by zero.
  if (sources_.isEmpty()) return;
  std::vector<QSizeF> sizes;
  for (const QString& source : sources_) {
    sizes.push_back(Picture::NaturalSize(source) * pieceScale_);
  }
  for (int index = 0; index < count_; ++index) {
    auto* const piece = new Picture(this);
    piece->setSize(sizes[index % sizes.size()]);
    piece->SetSource(sources_[index % sources_.size()]);
    pieces_.push_back(piece);
  }
  LayOut();
}

void Scatter::LayOut() {
  // The flight is quick at first and slows, while the drop gathers speed: at time 0.5 a piece has
  // flown 0.94 of its way but fallen only a quarter of fall_.
  const qreal flight = 1 - std::pow(1 - time_, 4);
  const qreal drop = fall_ * time_ * time_;
  for (std::size_t index = 0; index < pieces_.size(); ++index) {
    Picture& piece = *pieces_[index];
    piece.setVisible(time_ < 1);
    if (time_ >= 1) continue;
    const auto order = static_cast<qreal>(index);
    const qreal angle = order * kGoldenAngle;
    // The ways go round in fours, 0.55, 0.7, 0.85 and 1 of reach_, so that the pieces do not form
    // a single ring.
    const qreal way = reach_ * (0.55 + static_cast<qreal>(index % 4) * 0.15) * flight;
    piece.setPosition({std::cos(angle) * way - piece.width() / 2,
                       std::sin(angle) * way * kFlatness + drop - piece.height() / 2});
    // Opaque until time 0.75, then fading evenly: 0.4 at time 0.9.
    piece.setOpacity(std::min<qreal>(1, 4 * (1 - time_)));
    piece.setRotation(order * 50 + time_ * (index % 2 ? 400 : -400));
  }
}

}  // namespace PZ
