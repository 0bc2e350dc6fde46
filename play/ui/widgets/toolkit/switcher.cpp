/*
 * Activates the target at one index and deactivates the rest. A name that is not found gives -1,
 * which equals no index and so hides them all.
 */
#include "play/ui/widgets/toolkit/switcher.h"

namespace PZ {

void PZUISwitcher::SetActiveIndex(int index) {
  for (int i = 0; i < std::ssize(targets); ++i) SetActive(targets[i], i == index);
  activeIndex_ = index;
}

int PZUINamedSwitcher::GetIndexFromName(std::string_view name) const {
  for (int i = 0; i < std::ssize(targets); ++i) {
    if (targets[i] && targets[i]->objectName().toStdString() == name) return i;
  }
  return -1;
}

}  // namespace PZ
