/*
 * Connects code to a template by name: values are kept as properties of the animator, while a
 * trigger is sought among its direct children, fired and remembered, so that CurrentState can ask
 * its animation whether it still runs.
 */
#include "platform/engine/motion/animator.h"

#include <cctype>

namespace PZ {
namespace {

std::string PropertyName(std::string_view parameter) {
  std::string name(parameter);
  if (!name.empty()) name.front() = static_cast<char>(std::tolower(name.front()));
  return name;
}

}  // namespace

void Trigger::Fire() {
  Q_EMIT fired();
  if (animation) QMetaObject::invokeMethod(animation, "restart");
}

void Animator::SetTrigger(std::string_view name) {
  const QString wanted = QString::fromUtf8(name);
  for (Trigger* trigger : findChildren<Trigger*>(Qt::FindDirectChildrenOnly)) {
    if (trigger->name != wanted) continue;
    // Remembered before it fires, so a handler of fired already finds it as the latest. Of several
    // triggers with one name, the last stays.
    latest_ = trigger;
    trigger->Fire();
  }
  Q_EMIT triggered(wanted);
}

std::string Animator::CurrentState() const {
  return latest_ && latest_->IsPlaying() ? latest_->name.toStdString() : std::string();
}

void Animator::Set(std::string_view name, const QVariant& value) {
  setProperty(PropertyName(name).c_str(), value);
}

QVariant Animator::Get(std::string_view name) const { return property(PropertyName(name).c_str()); }

}  // namespace PZ
