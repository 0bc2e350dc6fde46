#pragma once

#include <QPointer>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/control.h"
#include "app/core/popup_type.h"
#include "app/core/ui_popup.h"
#include "platform/engine/engine.h"

namespace PZ {

struct PZManagerConfig;

// A blank header or body leaves the template's own.
struct PZPopupOpenArgs {
  std::string header;
  std::string body;
  PopupAction closeAction;
};

// Opens popups under the current scene's view, and gives the back key its meaning.
class PZPopupControl : public PZControl {
 public:
  void Initialize(PZManager& manager) override;

  // Null, with a warning in the log, for a popup that cannot be made.
  PZUIPopup* Open(EPZPopupType popupType, PZPopupOpenArgs args = {});
  // Also null when the popup that opened is no such class.
  template <typename Popup>
  Popup* Open(EPZPopupType popupType, PZPopupOpenArgs args = {}) {
    return dynamic_cast<Popup*>(Open(popupType, std::move(args)));
  }
  PZUIPopup* OpenSimple(std::string_view body, PopupAction closeAction);
  // Begins to make a popup of that type in the frames to come, for the next Open of that type in
  // the same scene, whose frame then need not make it all. `showAhead` is given the popup once it
  // is made, asleep, to set what it will show, so that that is drawn before it opens too.
  void Prepare(EPZPopupType popupType, PopupAction showAhead = {});

  // Asks the newest popup to close, and tells whether there was one.
  bool TryCloseLast();

 protected:
  void OnUpdate() override;

 private:
  // Gives those that are made what they are to show.
  void ShowAhead();

  const PZManagerConfig* config_ = nullptr;
  std::map<std::string, std::string, std::less<>> nameToTemplateDict_;

  struct Prepared {
    QPointer<QQuickItem> parent;
    std::unique_ptr<Preparation> preparation;
    PopupAction showAhead;  // Until the popup is made.
  };
  std::map<EPZPopupType, Prepared> prepared_;
};

}  // namespace PZ
