#pragma once

#include <string_view>

#include "app/core/ui_component.h"

namespace PZ {

// Shows one of several objects, or none.
class PZUISwitcher : public PZUIComponent {
  Q_OBJECT

 public:
  PZ_REFS(QQuickItem, targets)

  int activeIndex() const { return activeIndex_; }
  // An index outside the list hides every target.
  void SetActiveIndex(int index);
  bool IsValidIndex(int index) const { return index >= 0 && index < std::ssize(targets); }

 private:
  int activeIndex_ = 0;
};

// A switcher whose targets are chosen by their objectName.
class PZUINamedSwitcher : public PZUISwitcher {
  Q_OBJECT

 public:
  // -1 when no target has that name.
  int GetIndexFromName(std::string_view name) const;
  void SetActiveName(std::string_view name) { SetActiveIndex(GetIndexFromName(name)); }
  bool IsValidName(std::string_view name) const { return IsValidIndex(GetIndexFromName(name)); }
};

}  // namespace PZ
