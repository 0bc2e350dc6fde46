/*
 * Setters that store a value and emit a signal only if it differs from the old one, so that a
 * template and code which write to each other come to rest. Shares are clamped before they are
 * compared: setting 2 on a full Graphic emits nothing.
 */
#include "platform/engine/widgets/values.h"

#include <algorithm>

namespace PZ {
namespace {

template <typename T>
bool Change(T& field, const T& value) {
  // The field already holds the new value when the caller emits its signal.
  return std::exchange(field, value) != value;
}

// Not a number counts as 0.
float Share(float value) { return value > 0 ? std::min(value, 1.0F) : 0; }

}  // namespace

void Graphic::SetColor(const QColor& color) {
  if (Change(color_, color)) Q_EMIT colorChanged();
}

void Graphic::SetFillAmount(float amount) {
  if (Change(fillAmount_, Share(amount))) Q_EMIT fillAmountChanged();
}

void Slider::SetValue(float value) {
  if (Change(value_, Share(value))) Q_EMIT valueChanged();
}

void LayoutElement::SetFlexibleWidth(float width) {
  if (Change(flexibleWidth_, width)) Q_EMIT flexibleWidthChanged();
}

void InputField::SetLetters(const QString& letters) {
  QString kept = letters.left(kMostLetters);
  // A character stored as a surrogate pair may straddle the limit; its first half alone would be
  // invalid text, so it goes too.
  if (kept.size() == kMostLetters && kept.back().isHighSurrogate()) kept.chop(1);
  if (!Change(letters_, kept)) return;
  Q_EMIT textChanged();
  onValueChanged.Raise(text());
}

void InputField::SetMaxLength(int length) {
  if (Change(maxLength_, std::max(length, 0))) Q_EMIT maxLengthChanged();
}

}  // namespace PZ
