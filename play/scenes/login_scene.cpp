#include "play/scenes/login_scene.h"

#include "app/core/content/localization_control.h"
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
#include "app/online/services/stage_play_service.h"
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

// A host that fails for good is fetched from all the same, but the player is told: the retry popup
// stands in for the busy indicator until it is closed, or until the files come.
Routine PZLoginScene::DoFetchConfiguration() {
  PZCdnConfigControl& cdn = PZManager::cdnConfig();
  const auto failingSince = std::make_shared<std::chrono::system_clock::time_point>(Time::UtcNow());
  QPointer<PZUIPopup> retryPopup;
  do {
    cdn.TryCurlCDNConfig();
    const auto start = Time::UtcNow();
    do {
      PZManager::throbber().Switch(!retryPopup);
      co_await Seconds(kPollSeconds);
      if (!cdn.Success() && !retryPopup && Time::UtcNow() - *failingSince > kFetchPatience) {
        retryPopup = PZManager::popup().Open(EPZPopupType::NetworkRetry);
        if (retryPopup) {
          retryPopup->SetCloseAction(
              [failingSince](PZUIPopup&) { *failingSince = Time::UtcNow(); });
        }
      }
    } while (!cdn.GotResponse() && Time::UtcNow() - start <= kFetchPatience);
    PZManager::throbber().Switch(false);
  } while (!cdn.Success());
  if (retryPopup) retryPopup->Close();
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

  if (account.loginResult == Plovik::RESULT_TYPES_SUCCEEDED) {
    PZManager::adjust().SendEvent(PZAdjustControl::Event::TapToConnect);
    Connect();
  } else {
    FollowRefusal(account.loginResult);
  }
}

void PZLoginScene::FollowRefusal(Plovik::ResultTypes verdict) {
  const auto startOver = [] { PZManager::scene().Load(EPZSceneType::Login); };
  const PZLocalizationControl& l10n = PZManager::l10n();
  if (verdict == Plovik::RESULT_TYPES_BANNED) {
    OpenBlockedUserPopup();
  } else if (verdict == Plovik::RESULT_TYPES_REQUIRES_TERMS_AGREEMENT) {
    PZPrefStore::DeleteAll();
    AskForTermsAgreement();
  } else if (verdict == Plovik::RESULT_TYPES_INTERNAL_CLIENT_ERROR) {
    // The device could not finish its part, or could not read the back end's answer.
    PZNetworkControl::OpenRetryPopup(startOver, l10n.Localize("SignInFailedPopupTitle"),
                                     PZManager::account().isIdentityUnreadable
                                         ? l10n.Localize("SignInUnreadablePopupContent")
                                         : l10n.Localize("SignInFailedPopupContent"));
  } else {
    // A verdict that the game cannot follow; a new sign-in may bring another.
    PZNetworkControl::OpenRetryPopup(startOver, l10n.Localize("SignInRefusedPopupTitle"),
                                     l10n.Localize("SignInRefusedPopupContent"));
  }
}

void PZLoginScene::AskForTermsAgreement() {
  auto* const popup =
      PZManager::popup().Open<PZUITermsAgreementPopup>(EPZPopupType::TermsAgreement);
  if (!popup) return;
  // The popup has closed by the time the answer comes, so every answer must lead somewhere.
  const auto onReply = WhileAlive(this, [this](const auto& reply) {
    if (reply.result() == Plovik::RESULT_TYPES_SUCCEEDED) {
      RegisterAndConnect();
    } else {
      FollowRefusal(PZManager::account().loginResult);
    }
  });
  popup->SetAgreeAction([onReply] {
    PZManager::account().SignInWithQorvAuthentication(/*isAgreedToTerms=*/true, onReply);
  });
}

// What the last run of the game claimed and never heard answered goes first, since entering would
// settle that play without the claim.
void PZLoginScene::Connect() {
  PZManager::sound().PlayEffect(EPZEffectSound::Connect);
  PZManager::network().stagePlayService()->SendUnanswered(
      WhileAlive(this, &PZLoginScene::EnterGame));
}

void PZLoginScene::EnterGame() {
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

// An account that has just agreed to the terms is new, and has no player yet: registering one
// first spares an entry that could only be answered PlayerNotFound. Whatever the answer, the entry
// follows, and registers the player itself if it must.
void PZLoginScene::RegisterAndConnect() {
  PZManager::network().playerManagementService()->RegisterPlayer(
      WhileAlive(this, [this](const Plovik::RegisterPlayerRep& /*reply*/) { Connect(); }),
      WhileAlive(this, &PZLoginScene::Connect), /*showsError=*/false);
}

void PZLoginScene::ShowMaintenanceAnnouncementPopup(std::string_view body) {
  PZUIPopup* const popup = PZManager::popup().Open(EPZPopupType::MaintenanceAnnouncement);
  if (!popup) return;
  popup->closable = false;
  popup->SetBodyText(body);
}

void PZLoginScene::OpenBlockedUserPopup() { PZNetworkControl::OpenBlockedUserPopup(); }

}  // namespace PZ
