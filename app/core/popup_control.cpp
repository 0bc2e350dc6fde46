/*
 * Turns a popup type into a popup under the current view, using two tables: the template path,
 * found by the type's name, and the root class, found by the type itself. Open takes a copy that
 * Prepare began earlier if it was made for the same parent, and otherwise instantiates the
 * template at once. Every frame, OnUpdate drops copies whose parent has gone, fills in those that
 * are ready and then handles the back key.
 */
#include "app/core/popup_control.h"

#include <ranges>
#include <stdexcept>

#include "app/core/manager.h"
#include "app/core/manager_config.h"
#include "app/core/scene_control.h"
#include "base/text.h"
#include "platform/engine/engine.h"
#include "platform/engine/window/input.h"

namespace PZ {
namespace {

// Where popups open: under the current scene's view, or the scene itself while it has none.
QQuickItem* PopupParent() {
  QQuickItem* const view = PZManager::scene().currentUi();
  return view ? view : Engine::Get().scene();
}

}  // namespace

void PZPopupControl::Initialize(PZManager& manager) {
  // The pointer stays valid because the manager deletes its controls before it lets go of the
  // configuration.
  config_ = &manager.config();
  for (const auto& [name, objectTemplate] : config_->popupTemplates) {
    if (!nameToTemplateDict_.emplace(name, objectTemplate).second) {
      throw std::runtime_error(fmt::format("Two popup templates are named \"{}\".", name));
    }
  }
}

PZUIPopup* PZPopupControl::Open(EPZPopupType popupType, PZPopupOpenArgs args) {
  const std::string_view name = EnumName(popupType);
  const auto objectTemplate = nameToTemplateDict_.find(name);
  if (objectTemplate == nameToTemplateDict_.end()) {
    Log::Warning("Cannot find a popup template: name=\"{}\"", name);
    return nullptr;
  }
  const auto attribute = config_->popupAttributes.find(popupType);
  if (attribute == config_->popupAttributes.end()) {
    Log::Warning("Cannot find a popup attribute: name=\"{}\"", name);
    return nullptr;
  }

  QQuickItem* const parent = PopupParent();
  // The entry leaves the map even if its parent doesn't match, so a prepared copy serves one Open
  // at most. A showAhead that hasn't run by then never will, so the caller must still set the
  // popup's contents after Open.
  const auto prepared = prepared_.extract(popupType);
  QQuickItem* const copy =
      !prepared.empty() && prepared.mapped().parent == parent
          ? Engine::Get().Take(*prepared.mapped().preparation, parent)
          : Instantiate(Engine::Get().LoadTemplate(objectTemplate->second), parent);
  // Fails when the root isn't of the configured class, and also when that class isn't a PZUIPopup.
  auto* const popup = qobject_cast<PZUIPopup*>(attribute->second.type->cast(copy));
  if (!popup) {
    Log::Warning("Cannot get a popup component: name=\"{}\"", name);
    Destroy(copy);
    return nullptr;
  }

  popup->setObjectName(QString::fromUtf8(name));
  if (!IsBlank(args.header)) popup->SetHeaderText(args.header);
  if (!IsBlank(args.body)) popup->SetBodyText(args.body);
  if (args.closeAction) popup->SetCloseAction(std::move(args.closeAction));
  return popup;
}

PZUIPopup* PZPopupControl::OpenSimple(std::string_view body, PopupAction closeAction) {
  PZUIPopup* const popup = Open(EPZPopupType::Simple);
  if (!popup) return nullptr;
  popup->SetHeaderText("");
  // Set directly because Open skips a blank body, which would leave the template's own text
  // showing.
  popup->SetBodyText(body);
  popup->SetCloseAction(std::move(closeAction));
  return popup;
}

void PZPopupControl::Prepare(EPZPopupType popupType, PopupAction showAhead) {
  const auto objectTemplate = nameToTemplateDict_.find(EnumName(popupType));
  // A repeated call keeps the first preparation and drops the new showAhead. An unknown template
  // is passed over silently here; Open logs the warning.
  if (objectTemplate == nameToTemplateDict_.end() || prepared_.contains(popupType)) return;
  prepared_[popupType] = {
      PopupParent(), Engine::Get().Prepare(*Engine::Get().LoadTemplate(objectTemplate->second)),
      std::move(showAhead)};
}

void PZPopupControl::ShowAhead() {
  for (Prepared& prepared : std::views::values(prepared_)) {
    if (!prepared.showAhead || !prepared.preparation->isReady()) continue;
    if (auto* const popup = qobject_cast<PZUIPopup*>(prepared.preparation->object())) {
      prepared.showAhead(*popup);
    }
    // Cleared even if the object was no PZUIPopup, so each callback is tried just once.
    prepared.showAhead = nullptr;
  }
}

bool PZPopupControl::TryCloseLast() {
  PZUIPopup* newest = nullptr;
  for (PZUIPopup* popup : FindObjects<PZUIPopup>()) {
    // With equal times, the popup that comes later in the search wins.
    if (!newest || popup->createdTime >= newest->createdTime) newest = popup;
  }
  // Whether the popup really closes is its own affair; the result is true either way, so the scene
  // doesn't get the key as well.
  if (newest) newest->OnBackKey();
  return newest != nullptr;
}

void PZPopupControl::OnUpdate() {
  // What was made ahead for a scene that has gone goes with it.
  std::erase_if(prepared_, [](const auto& prepared) { return !prepared.second.parent; });
  ShowAhead();
  // The scene control's accessor throws before its start-up step, so the key is ignored until all
  // controls stand.
  if (!PZManager::hasInitialized() || !Input::Get().WasPressed(Qt::Key_Escape)) return;
  if (!TryCloseLast()) PZManager::scene().TryCloseLast();
}

}  // namespace PZ
