#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/sounds.h"
#include "app/core/throbber_control.h"
#include "app/core/ui_component.h"
#include "platform/engine/animator.h"
#include "platform/engine/widgets/label.h"

// Small widgets for any template.
namespace PZ {

// Takes the part of its parent that the screen's safe area has of the screen, once.
class PZUISafeArea : public PZUIComponent {
  Q_OBJECT

 protected:
  void OnCreate() override;
};

// Lets a template play effect sounds.
class PZUISoundPlayer : public PZUIComponent {
  Q_OBJECT

 public:
  static void PlayEffect(EPZEffectSound effectType);
  // By a member's exact name or its number; anything else plays nothing.
  static void PlayEffect(std::string_view effectTypeName);
  Q_INVOKABLE void playEffect(const QString& name) const { PlayEffect(name.toStdString()); }
};

// Fills the Label that is its parent with a localised text.
class PZUIText : public PZUIComponent {
  Q_OBJECT

 public:
  PZ_FIELD(QString, localizationKey)

  // A blank key leaves the template's text.
  void Localize(const std::vector<std::string>& args = {});
  void SetText(std::string_view text) { PZ::SetText(label(), text); }

 protected:
  void OnCreate() override { Localize(); }

 private:
  Label* label() const { return qobject_cast<Label*>(parentItem()); }
};

// The busy indicator, which lies above every scene.
class PZUIThrobber : public PZThrobberView {
  Q_OBJECT

 public:
  PZ_REF(Animator, animator)

  void Switch(bool isOn) override { SetBool(animator, "isOn", isOn); }

 protected:
  void OnCreate() override { KeepAcrossScenes(this); }
};

// An area that answers at the press, where a button waits for the release.
class PZUIPointerDownHandler : public PZUIComponent {
  Q_OBJECT

 public:
  PZUIPointerDownHandler() { setAcceptedMouseButtons(Qt::AllButtons); }

  // The handlers that code adds; those of the template hang on the signal, and stay.
  Event<> onPointerDown;

 Q_SIGNALS:
  void pressed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace PZ
