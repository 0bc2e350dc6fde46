#pragma once

#include <string>
#include <string_view>

#include "platform/engine/objects/scene_object.h"

namespace PZ {

// What an Animator does for one trigger: it emits `fired` and plays the animation inside it.
class Trigger : public QObject {
  Q_OBJECT
  Q_CLASSINFO("DefaultProperty", "animation")

 public:
  PZ_FIELD(QString, name)
  PZ_REF(QObject, animation)

  void Fire();
  bool IsPlaying() const { return animation && animation->property("running").toBool(); }

 Q_SIGNALS:
  void fired();
};

// The named parameters through which code moves a template.
//
//   Animator {
//     property bool isOn                                  // "isOn"
//     property int deltaX                                 // "DeltaX": QML wants a small letter
//     Trigger { name: "open"; NumberAnimation { ... } }
//   }
//
// A template need not answer every parameter; the values of the others are only kept.
class Animator : public SceneObject {
  Q_OBJECT

 public:
  using SceneObject::SceneObject;

  void SetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value) { Set(name, value); }
  void SetInteger(std::string_view name, int value) { Set(name, value); }
  void SetFloat(std::string_view name, float value) { Set(name, value); }

  bool GetBool(std::string_view name) const { return Get(name).toBool(); }
  int GetInteger(std::string_view name) const { return Get(name).toInt(); }
  float GetFloat(std::string_view name) const { return Get(name).toFloat(); }

  // The name of the latest trigger while its animation plays; empty at rest.
  std::string CurrentState() const;

 Q_SIGNALS:
  void triggered(const QString& name);

 private:
  void Set(std::string_view name, const QVariant& value);
  QVariant Get(std::string_view name) const;

  QPointer<Trigger> latest_;
};

// For an animator that a template may have left out.
inline void SetTrigger(Animator* animator, std::string_view name) {
  if (animator) animator->SetTrigger(name);
}
inline void SetBool(Animator* animator, std::string_view name, bool value) {
  if (animator) animator->SetBool(name, value);
}
inline void SetInteger(Animator* animator, std::string_view name, int value) {
  if (animator) animator->SetInteger(name, value);
}

}  // namespace PZ
