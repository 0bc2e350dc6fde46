/*
 * Fills the lobby view with the player's skins, level and currencies, wires its buttons and keeps
 * it current. OnCreate finds the view; Initialize fills it and starts a routine that refreshes the
 * currencies every second and loads the login scene once the version check asks for it. Skin
 * changes arrive through a subscription that lasts while the scene is active. Handlers that belong
 * to the scene are wrapped in WhileAlive, so a late tap or reply cannot reach a destroyed scene.
 */
#include "play/scenes/lobby_scene.h"

#include "app/core/content/localization_control.h"
#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/core/scene_control.h"
#include "app/core/storage/pref_store.h"
#include "app/game/currency_control.h"
#include "app/game/skin_control.h"
#include "app/game/tiklo_control.h"
#include "app/online/cdn_config_control.h"
#include "app/online/network_control.h"
#include "app/online/services/stage_play_service.h"
#include "app/services/ads_control.h"
#include "app/services/notification_control.h"
#include "platform/engine/engine.h"
#include "play/ui/popups/skin_inventory_popup.h"
#include "play/ui/views/lobby_view.h"

namespace PZ {

void PZLobbyScene::OnCreate() { ui_ = GetUI<PZUILobbyScene>(); }

void PZLobbyScene::OnActivate() {
  SubscribeWhileActive(PZManager::skin().onEquippedSkinsChanged,
                       &PZLobbyScene::OnEquippedSkinsChanged);
}

void PZLobbyScene::Initialize(std::shared_ptr<PZSceneOpenArgs> /*args*/) {
  // The routine started below uses ui_ without a check, so nothing may start without a view.
  if (!ui_) return;
  ui_->SetEquippedSkins(PZManager::skin().GetEquippedSkins());
  ui_->SetTiklo(PZManager::tiklo().level());
  ui_->SetTikloLevelCollection(PZManager::tiklo().level());
  ui_->SetPlovikSkinButtonRectAnimator(PZPrefStore::GetObject<PZSkinPref>().CallsToInventory());

  OfferPlay();
  ui_->SetSandboxButton(WhileAlive(this, &PZLobbyScene::OnClickSandboxButton));
  ui_->SetPlovikSkinButton(WhileAlive(this, &PZLobbyScene::OnClickPlovikSkinButton));
  ui_->SetOptionButton(OnClickOptionButton);

  PZManager::ads().ShowBannerAd();
  PZManager::sound().PlayBgm(EPZBGMSound::Lobby);
  PZManager::Notification().ScheduleNotificationsAll();
  TryShowAnnouncementPopup();
  StartRoutine(DoUpdate());
}

void PZLobbyScene::Close() {
  auto* const popup = PZManager::popup().Open<PZUIConfirmPopup>(EPZPopupType::Confirm);
  if (!popup) return;
  popup->SetHeaderText("");
  popup->SetBodyText(PZManager::l10n().Localize("ApplicationQuitPopupContent"));
  popup->SetConfirmAction([](PZUIPopup&) { Engine::Get().Quit(); });
}

bool PZLobbyScene::TryShowAnnouncementPopup() {
  const PZCdnConfigData& config = PZManager::cdnConfig().ConfigData;
  if (!config.showCommonAnnouncement) return false;
  PZUIPopup* const popup = PZManager::popup().Open(EPZPopupType::CommonAnnouncement);
  if (popup) popup->SetBodyText(config.commonAnnouncement);
  return popup != nullptr;
}

// The first round runs at once and then one follows each second, so a changed balance shows within
// about a second. A true answer from the check ends the loop, and the login scene takes over.
Routine PZLobbyScene::DoUpdate() {
  while (true) {
    ui_->SetPlayerCurrenciesText(PZManager::currency().GetPlayerCurrenciesAll());
    if (PZManager::cdnConfig().TryCheckMinimumVersion()) break;
    co_await Seconds(1);
  }
  PZManager::scene().Load(EPZSceneType::Login);
}

void PZLobbyScene::OfferPlay() {
  ui_->SetPlayButton(WhileAlive(this, &PZLobbyScene::OnClickPlayButton));
}

void PZLobbyScene::OnClickPlayButton() {
  // An empty handler leaves a second tap nothing to start while the request is under way. The
  // reply puts the handler back whatever its result, so the player can try again.
  ui_->SetPlayButton({});
  PZManager::network().stagePlayService()->StartMainPlay(
      WhileAlive(this, [this](const Plovik::StartMainPlayRep&) { OfferPlay(); }));
}

void PZLobbyScene::OnClickSandboxButton() {
  ui_->SetSandboxButton({});
  PZManager::scene().Load(EPZSceneType::Sandbox);
}

void PZLobbyScene::OnClickPlovikSkinButton() {
  ui_->SetPlovikSkinButtonRectAnimator(false);
  PZUIPlovikSkinInventoryPopup::Open();
}

void PZLobbyScene::OnClickOptionButton() { PZManager::popup().Open(EPZPopupType::Option); }

void PZLobbyScene::OnEquippedSkinsChanged(const std::vector<PZSkin>& equippedSkins) {
  if (ui_) ui_->SetEquippedSkins(equippedSkins);
}

}  // namespace PZ
