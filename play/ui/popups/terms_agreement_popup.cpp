/*
 * Holds the player at the terms until every box is checked and the agree button is clicked. Each
 * change of a box works out again whether that button is enabled. Clicks are observed on their way
 * to the children, and one that lands on a link in the text opens it.
 */
#include "play/ui/popups/terms_agreement_popup.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>

#include "app/core/content/localization_control.h"
#include "app/core/manager.h"
#include "base/text.h"
#include "platform/device/device.h"
#include "play/ui/popups/link_popups.h"

namespace PZ {

void PZUITermsAgreementPopup::UpdateCheckButtoneState() {
  // A missing toggle counts as unchecked and keeps the button disabled, whereas an empty list
  // counts as all checked.
  const auto isChecked = [](const Toggle* toggle) { return toggle && toggle->isOn(); };
  SetInteractable(agreeButton, std::ranges::all_of(checkToggles, isChecked));
}

void PZUITermsAgreementPopup::OnClickAgreeButton() {
  if (agreeAction) agreeAction();
  // OnCreate made the popup unclosable, so this has to come before Close.
  closable = true;
  Close();
}

void PZUITermsAgreementPopup::OnPointerClick(QPointF screenPosition) {
  if (!contentTmpText) return;
  const std::string link = contentTmpText->LinkAt(contentTmpText->mapFromScene(screenPosition));
  if (!IsBlank(link)) OpenLink(link);
}

void PZUITermsAgreementPopup::OnCreate() {
  PZUIPopup::OnCreate();
  closable = false;
  // Qt calls childMouseEventFilter only for an item that has this set.
  setFiltersChildMouseEvents(true);
  const Deployment::Links& links = Device::Get().deployment().links;
  SetRichText(contentTmpText,
              PZManager::l10n().Localize("TermsPopupContent", {links.terms, links.privacy}));
}

void PZUITermsAgreementPopup::OnActivate() {
  PZUIPopup::OnActivate();
  for (Toggle* toggle : Present(checkToggles)) {
    // Each activation starts with the boxes cleared. That happens before the subscription, so the
    // button's state is worked out once at the end instead.
    toggle->SetOn(false);
    SubscribeWhileActive(toggle->onValueChanged,
                         &PZUITermsAgreementPopup::OnCheckToggleValueChange);
  }
  AddClickWhileActive(agreeButton, this, &PZUITermsAgreementPopup::OnClickAgreeButton);
  UpdateCheckButtoneState();
}

// A label takes no presses, so the clicks are watched on their way to the frame behind it.
bool PZUITermsAgreementPopup::childMouseEventFilter(QQuickItem* /*child*/, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const QEventPoint& point = static_cast<QPointerEvent*>(event)->point(0);
  // A press that travels is a drag, not a click. From (100, 100) to (103, 104) the distance is 3 +
  // 4 = 7, which is a click if the platform's drag distance is 10.
  const QPointF drag = point.globalPosition() - point.globalPressPosition();
  if (drag.manhattanLength() < QGuiApplication::styleHints()->startDragDistance()) {
    OnPointerClick(point.scenePosition());
  }
  // The event is never consumed, so boxes and buttons still get their release.
  return false;
}

}  // namespace PZ
