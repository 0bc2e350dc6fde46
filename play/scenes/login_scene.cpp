#include "play/scenes/login_scene.h"

#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/core/scene_control.h"
#include "app/core/storage/pref_store.h"
#include "app/core/throbber_control.h"
#include "app/online/account_control.h"
#include "app/online/cdn_config_control.h"
#include "app/online/network_control.h"
#include "app/online/services/auth_service.h"
#include "app/online/services/player_management_service.h"
#include "app/services/adjust_control.h"
#include "app/services/ads_control.h"
#include "app/services/notification_control.h"
#include "platform/device/device.h"
#include "play/ui/popups/terms_agreement_popup.h"
#include "play/ui/views/login_view.h"

namespace PZ {
namespace {

constexpr float kSplashFadingSeconds = 0.5F;
constexpr float kSplashStayingSeconds = 1;
constexpr double kPollSeconds = 0.5;
constexpr std::chrono::seconds kFetchPatience{10};

}  // namespace

void PZLoginScene::OnCreate() { ui_ = GetUI<PZUILoginScene>(); }

void PZLoginScene::Initialize(std::shared_ptr<PZSceneOpenArgs> /*args*/) {
  if (!ui_) return;
  ui_->SetConnectButton({});
  ui_->SetVersionText(Device::ApplicationVersion());
  ui_->StartSplash(kSplashFadingSeconds, kSplashStayingSeconds);
  if (auto* const ads = PZManager::Find<PZAdsControl>()) ads->HideBannerAd();
  StartRoutine(DoPrepareToConnect());
}

Routine PZLoginScene::DoPrepareToConnect() {
  while (!PZManager::hasInitialized()) co_await NextFrame();
  PZManager::adjust().SendEvent(PZAdjustControl::Event::SignIn);

  co_await DoFetchConfiguration();
  PZCdnConfigControl& cdn = PZManager::cdnConfig();
  // The advertising rules may have arrived before the review state was known.
  if (cdn.ConfigData.isReviewState) cdn.AdsSettingsData.TurnOffAllAds();

  PZManager::network().InitializeServices();
  PZManager::Notification().LazyInit();
  co_await PZManager::Notification().RequestPermission();

  PZManager::sound().PlayBgm(EPZBGMSound::Login);
  PZManager::account().SignIn();
  ShowEnvironment();
  ui_->TriggerPlovikAnimator("open");

  if (cdn.ConfigData.isUnderMaintenance) {
    ShowMaintenanceAnnouncementPopup(cdn.ConfigData.maintenanceAnnouncement);
  } else if (cdn.IsUpdateRequired()) {
    PZManager::popup().Open(EPZPopupType::VersionUpdate);
  } else {
    co_await DoFollowSignIn();
  }
}

Routine PZLoginScene::DoFetchConfiguration() {
  PZCdnConfigControl& cdn = PZManager::cdnConfig();
  do {
    cdn.TryCurlCDNConfig();
    PZManager::throbber().Switch(true);
    const auto start = Time::UtcNow();
    do {
      co_await Seconds(kPollSeconds);
    } while (!cdn.GotResponse() && Time::UtcNow() - start <= kFetchPatience);
    PZManager::throbber().Switch(false);
  } while (!cdn.Success());
}

void PZLoginScene::ShowEnvironment() {
  if (PZCdnConfigControl::SelectedEnvironment() == PZCdnConfigControl::Environment::DEV) {
    ui_->SetVersionText(Device::ApplicationVersion() + "/DEV");
  } else if (PZManager::cdnConfig().ConfigData.isReviewState) {
    ui_->SetVersionText(Device::ApplicationVersion() + "/REVIEW");
  }
}

Routine PZLoginScene::DoFollowSignIn() {
  const PZAccountControl& account = PZManager::account();
  while (account.loginResult == Plovik::RESULT_TYPES_NO_RESULT) co_await Seconds(kPollSeconds);

  if (account.loginResult == Plovik::RESULT_TYPES_BANNED) {
    OpenBlockedUserPopup();
  } else if (account.loginResult == Plovik::RESULT_TYPES_REQUIRES_TERMS_AGREEMENT) {
    PZPrefStore::DeleteAll();
    AskForTermsAgreement();
  } else if (account.loginResult == Plovik::RESULT_TYPES_SUCCEEDED) {
    PZManager::adjust().SendEvent(PZAdjustControl::Event::TapToConnect);
    Connect();
  } else {
    // A verdict that the game cannot follow; a new sign-in may bring another.
    PZNetworkControl::OpenRetryPopup([] { PZManager::scene().Load(EPZSceneType::Login); });
  }
}

void PZLoginScene::AskForTermsAgreement() {
  auto* const popup =
      PZManager::popup().Open<PZUITermsAgreementPopup>(EPZPopupType::TermsAgreement);
  if (!popup) return;
  const auto onReply = WhileAlive(this, [this](const auto& reply) {
    if (reply.result() == Plovik::RESULT_TYPES_SUCCEEDED) Connect();
  });
  popup->SetAgreeAction([onReply] {
    PZManager::account().SignInWithQorvAuthentication(/*isAgreedToTerms=*/true, onReply);
  });
}

void PZLoginScene::Connect() {
  PZManager::sound().PlayEffect(EPZEffectSound::Connect);
  PZManager::network().playerManagementService()->EnterGame(
      WhileAlive(this, [this](const Plovik::EnterGameRep& reply) {
        if (reply.result() == Plovik::RESULT_TYPES_SUCCEEDED) {
          PZManager::cdnConfig().StartToCheckUpdate();
          PZManager::scene().Load(EPZSceneType::Lobby);
        } else {
          ui_->SetConnectButton(WhileAlive(this, &PZLoginScene::Connect));
        }
      }));
}

void PZLoginScene::ShowMaintenanceAnnouncementPopup(std::string_view body) {
  PZUIPopup* const popup = PZManager::popup().Open(EPZPopupType::MaintenanceAnnouncement);
  if (!popup) return;
  popup->closable = false;
  popup->SetBodyText(body);
}

void PZLoginScene::OpenBlockedUserPopup() { PZNetworkControl::OpenBlockedUserPopup(); }

}  // namespace PZ
