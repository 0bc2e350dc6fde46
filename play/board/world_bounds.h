#pragma once

#include <QRectF>
#include <span>
#include <vector>

class QQuickItem;

// Boxes in the world of a camera, whose y() is their lowest edge.
namespace PZ {

// The box of everything that the item and the shown items below it draw.
std::vector<QRectF> DrawnBoxesOf(QQuickItem* root);

// The smallest box around them all; for none, the unit box at the origin.
QRectF BoxAround(std::span<const QRectF> boxes);

}  // namespace PZ
