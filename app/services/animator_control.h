/*
 * Passes animation parameters to the Animator of one scene object or of a whole span. The span
 * forms call the single forms in order, so an empty span does nothing and objects without an
 * Animator do not stop the rest. The control keeps no state of its own.
 */
#pragma once

#include <span>
#include <string_view>

#include "app/core/control.h"
#include "platform/engine/motion/animator.h"

namespace PZ {

// Sets animation parameters on scene objects, passing over those that have no Animator.
class PZAnimatorControl : public PZControl {
 public:
  using Objects = std::span<QQuickItem* const>;

  void SetTrigger(QQuickItem* object, std::string_view name) const {
    // The PZ:: prefix is needed: inside the class the plain name finds the members, which hide the
    // namespace function.
    PZ::SetTrigger(GetComponent<Animator>(object), name);
  }
  void SetBool(QQuickItem* object, std::string_view name, bool value) const {
    PZ::SetBool(GetComponent<Animator>(object), name, value);
  }
  void SetInteger(QQuickItem* object, std::string_view name, int value) const {
    PZ::SetInteger(GetComponent<Animator>(object), name, value);
  }
  void SetFloat(QQuickItem* object, std::string_view name, float value) const {
    // This one calls the component directly, so it has to test for a missing Animator itself.
    if (auto* const animator = GetComponent<Animator>(object)) animator->SetFloat(name, value);
  }

  void SetTrigger(Objects objects, std::string_view name) const {
    for (QQuickItem* object : objects) SetTrigger(object, name);
  }
  void SetBool(Objects objects, std::string_view name, bool value) const {
    for (QQuickItem* object : objects) SetBool(object, name, value);
  }
  void SetInteger(Objects objects, std::string_view name, int value) const {
    for (QQuickItem* object : objects) SetInteger(object, name, value);
  }
  void SetFloat(Objects objects, std::string_view name, float value) const {
    for (QQuickItem* object : objects) SetFloat(object, name, value);
  }
};

}  // namespace PZ
