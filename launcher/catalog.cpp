/*
 * Puts together the configuration with which the game's manager is set up: its controls, scenes,
 * popups, sounds, sandbox maps and text tables. Small templates turn a class or an enum into the
 * entry that the manager's tables expect, so most additions are one line in a list. Names of enum
 * members double as file names for sounds and popups, so renaming a member means renaming its
 * file. The assets are read while the configuration is built, so they must be reachable by then.
 */
#include "launcher/catalog.h"

#include <nlohmann/json.hpp>

#include "app/core/content/localization_control.h"
#include "app/core/content/sandbox_control.h"
#include "app/core/content/sound_control.h"
#include "app/core/content/table_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/core/scene_control.h"
#include "app/core/thread_safe_control.h"
#include "app/core/throbber_control.h"
#include "app/game/currency_control.h"
#include "app/game/server_config_control.h"
#include "app/game/skin_control.h"
#include "app/game/stage_play_control.h"
#include "app/game/tiklo_control.h"
#include "app/online/account_control.h"
#include "app/online/cdn_config_control.h"
#include "app/online/network_control.h"
#include "app/online/qorv_service_control.h"
#include "app/services/adjust_control.h"
#include "app/services/ads_control.h"
#include "app/services/animator_control.h"
#include "app/services/haptic_control.h"
#include "app/services/notification_control.h"
#include "platform/engine/media/assets.h"
#include "play/scenes/lobby_scene.h"
#include "play/scenes/login_scene.h"
#include "play/scenes/main_play_scene.h"
#include "play/scenes/play_result_scene.h"
#include "play/scenes/sandbox_scene.h"
#include "play/scenes/startup_scene.h"
#include "play/ui/popups/account_delete_popup.h"
#include "play/ui/popups/link_popups.h"
#include "play/ui/popups/locked_skin_popup.h"
#include "play/ui/popups/nickname_change_popup.h"
#include "play/ui/popups/option_popup.h"
#include "play/ui/popups/replay_popup.h"
#include "play/ui/popups/reward_popups.h"
#include "play/ui/popups/skin_inventory_popup.h"
#include "play/ui/popups/terms_agreement_popup.h"
#include "play/ui/popups/tiklo_level_up_popup.h"
#include "play/ui/popups/tiklo_roadmap_popup.h"

namespace PZ {
namespace {

// The address of the function for this control, not a call of it: listing a control creates
// nothing yet.
template <typename Control>
constexpr auto kControl = &PZManager::AddControl<Control>;

// Each call makes a new scene and returns it as a bare pointer, so the caller has to see to its
// lifetime. The lambda captures nothing.
template <typename Scene>
constexpr PZSceneAttribute kScene{[]() -> PZScene* { return new Scene; }};

// Qt's description of the class stands for it here. A popup class needs its own Q_OBJECT, or this
// would silently name its base class instead.
template <typename Popup>
constexpr PZPopupAttribute kPopup{&Popup::staticMetaObject};

// Every sound has the file of its name, mastered at the level at which it is to be heard.
template <typename Sound>
std::vector<PZSoundSet<Sound>> ClipsIn(std::string_view folder) {
  // Goes through the members of the enum, so a new sound needs no entry here, only its file: a
  // member Click in the folder "effects" gives sound/effects/Click.ogg. Whether the file exists is
  // not checked at this point.
  std::vector<PZSoundSet<Sound>> sets;
  for (const Sound sound : EnumMembers<Sound>()) {
    sets.push_back({sound, fmt::format("sound/{}/{}.ogg", folder, EnumName(sound))});
  }
  return sets;
}

PZSandboxConfig SandboxMaps() {
  PZSandboxConfig sandbox;
  // Keeps the maps in the order of the file. Malformed JSON, or a map without a title or a level,
  // throws, and so no configuration is made.
  for (const auto& map : nlohmann::json::parse(ReadTextAsset("puzzles/sandbox.json"))) {
    sandbox.mapAssets.push_back({map.at("title"), map.at("level")});
  }
  return sandbox;
}

}  // namespace

PZManagerConfig ShippedConfig() {
  PZManagerConfig config;

  // An ordered list, read row by row from left to right. Place a new control with regard to those
  // it depends on, not just at the end.
  config.startupOrder = {
      kControl<PZThreadSafeControl>,   kControl<PZTableControl>,
      kControl<PZLocalizationControl>, kControl<PZSceneControl>,
      kControl<PZThrobberControl>,     kControl<PZPopupControl>,
      kControl<PZSandboxControl>,      kControl<PZCdnConfigControl>,
      kControl<PZAdjustControl>,       kControl<PZNetworkControl>,
      kControl<PZAccountControl>,      kControl<PZQorvServiceControl>,
      kControl<PZServerConfigControl>, kControl<PZCurrencyControl>,
      kControl<PZSkinControl>,         kControl<PZStagePlayControl>,
      kControl<PZSoundControl>,        kControl<PZAdsControl>,
      kControl<PZNotificationControl>, kControl<PZAnimatorControl>,
      kControl<PZHapticControl>,       kControl<PZTikloControl>,
  };

  config.sceneAttributes = {
      {EPZSceneType::Startup, kScene<PZStartupScene>},
      {EPZSceneType::Login, kScene<PZLoginScene>},
      {EPZSceneType::MainPlay, kScene<PZMainPlayScene>},
      {EPZSceneType::Lobby, kScene<PZLobbyScene>},
      {EPZSceneType::Sandbox, kScene<PZSandboxScene>},
      {EPZSceneType::PlayResult, kScene<PZPlayResultScene>},
  };

  // Types may share a class: Simple and Credit are both a PZUIPopup, Confirm and NegativeConfirm
  // both a PZUIConfirmPopup. What tells them apart is the QML file that each type gets below.
  config.popupAttributes = {
      {EPZPopupType::Simple, kPopup<PZUIPopup>},
      {EPZPopupType::Confirm, kPopup<PZUIConfirmPopup>},
      {EPZPopupType::BlockedUser, kPopup<PZUIBlockedUserPopup>},
      {EPZPopupType::TikloLevelUp, kPopup<PZUITikloLevelUpPopup>},
      {EPZPopupType::TikloLevelUpRoadmap, kPopup<PZUITikloLevelUpRoadmapPopup>},
      {EPZPopupType::NicknameChange, kPopup<PZUINicknameChangePopup>},
      {EPZPopupType::PlovikSkinInventory, kPopup<PZUIPlovikSkinInventoryPopup>},
      {EPZPopupType::NewSkin, kPopup<PZUINewSkinPopup>},
      {EPZPopupType::TermsAgreement, kPopup<PZUITermsAgreementPopup>},
      {EPZPopupType::Replay, kPopup<PZUIReplayPopup>},
      {EPZPopupType::AccountDelete, kPopup<PZUIAccountDeletePopup>},
      {EPZPopupType::Option, kPopup<PZUIOptionPopup>},
      {EPZPopupType::Credit, kPopup<PZUIPopup>},
      {EPZPopupType::NetworkRetry, kPopup<PZUIPopup>},
      {EPZPopupType::VersionUpdate, kPopup<PZUIVersionUpdatePopup>},
      {EPZPopupType::MaintenanceAnnouncement, kPopup<PZUIPopup>},
      {EPZPopupType::NegativeConfirm, kPopup<PZUIConfirmPopup>},
      {EPZPopupType::CommonAnnouncement, kPopup<PZUIPopup>},
      {EPZPopupType::DailyPlayReward, kPopup<PZUIDailyPlayRewardPopup>},
      {EPZPopupType::LockedSkin, kPopup<PZUILockedSkinPopup>},
  };
  // Derived from the table above, which must be filled first, so that no popup can be listed
  // without a template. NewSkin, for example, gets popups/NewSkin.qml.
  for (const auto& [type, attribute] : config.popupAttributes) {
    const std::string name(EnumName(type));
    config.popupTemplates.push_back({name, "popups/" + name + ".qml"});
  }

  config.sound = {ClipsIn<EPZBGMSound>("music"), ClipsIn<EPZEffectSound>("effects")};
  config.sandbox = SandboxMaps();
  // Both tables are passed on as text and not parsed here, unlike the sandbox maps, so a mistake
  // in their content does not show in this function.
  config.configTable = ReadTextAsset("client/tuning.json");
  config.localizationTable = ReadTextAsset("client/localization.json");
  return config;
}

}  // namespace PZ
