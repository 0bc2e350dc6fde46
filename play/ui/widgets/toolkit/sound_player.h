#pragma once

#include <string_view>

#include "app/core/content/sounds.h"
#include "app/core/ui_component.h"

namespace PZ {

// Lets a template play effect sounds.
class PZUISoundPlayer : public PZUIComponent {
  Q_OBJECT

 public:
  static void PlayEffect(EPZEffectSound effectType);
  // By a member's exact name or its number; anything else plays nothing.
  static void PlayEffect(std::string_view effectTypeName);
  Q_INVOKABLE void playEffect(const QString& name) const { PlayEffect(name.toStdString()); }
};

}  // namespace PZ
