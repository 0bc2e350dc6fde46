/*
 * Makes the game's own C++ classes known to QML, so that templates can create them.
 * RegisterGameTypes is the one way in from outside; it goes through a once-flag to RegisterAll,
 * which hands over the classes in lists grouped by subject. The lists are the only state of
 * interest here, and they must be through before the first template that names one of these
 * classes is loaded, which is why the Game constructor calls this ahead of its scenes.
 */
#include "platform/engine/objects/qml_types.h"

#include <mutex>

#include "app/core/ui_popup.h"
#include "launcher/catalog.h"
#include "platform/device/ads/house_card.h"
#include "play/board/global_transform.h"
#include "play/board/grid_push_relation_curve_set.h"
#include "play/board/plovik_world_player_input_handler.h"
#include "play/board/skins/plovik_skin_camera_director.h"
#include "play/board/skins/variation_presets.h"
#include "play/board/world_camera_director.h"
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
#include "play/ui/views/lobby_view.h"
#include "play/ui/views/login_view.h"
#include "play/ui/views/main_play_view.h"
#include "play/ui/views/play_result_view.h"
#include "play/ui/views/sandbox_view.h"
#include "play/ui/widgets/competition_result.h"
#include "play/ui/widgets/currency/currency_anim.h"
#include "play/ui/widgets/currency/currency_views.h"
#include "play/ui/widgets/currency/player_currency.h"
#include "play/ui/widgets/progress/progress_bars.h"
#include "play/ui/widgets/progress/tiklo.h"
#include "play/ui/widgets/roulette.h"
#include "play/ui/widgets/settings/setting_toggle.h"
#include "play/ui/widgets/status_bar.h"
#include "play/ui/widgets/toolkit/platform_switcher.h"
#include "play/ui/widgets/toolkit/pointer_down_handler.h"
#include "play/ui/widgets/toolkit/safe_area.h"
#include "play/ui/widgets/toolkit/sound_player.h"
#include "play/ui/widgets/toolkit/switcher.h"
#include "play/ui/widgets/toolkit/text.h"
#include "play/ui/widgets/toolkit/throbber.h"

namespace PZ {
namespace {

// The classes are template arguments, so one that is renamed or removed fails the build here. The
// compiler does not notice one that is left out: that shows only when a template asks for it. A
// new class for the templates therefore needs its header above and its name in a list.
void RegisterAll() {
  // Advertising
  RegisterQmlTypes<HouseCard>();

  // Toolkit
  RegisterQmlTypes<PZUISwitcher, PZUINamedSwitcher, PZPlatformSwitcher, PZUISafeArea,
                   PZUISoundPlayer, PZUIText, PZUIThrobber, PZUIPointerDownHandler>();

  // Board
  RegisterQmlTypes<PZPlovikWorldController, PZPlovikWorldPlayerInputHandler, PZWorldArtPreset,
                   ColorReplacement, PZGridPushRelationCurveSet, PZWorldCameraDirector,
                   PZUIWorldRenderer, PZGlobalTransform>();

  // Skins
  RegisterQmlTypes<PZSkinTemplatePreset, SkinTemplateRow, SkinPartRow, PZPlovikSkinController,
                   PZIngameBackgroundSkinController, PZPlovikSkinCameraDirector,
                   PZUIPlovikSkinRenderer, PZTemplateVariationPreset, PZSpriteVariationPreset,
                   VariationRow, TemplateVariation, SpriteVariation>();

  // Widgets
  RegisterQmlTypes<PZCurrencySpritePreset, PZUICurrency, PZUIReward, RewardRow, PZUICurrencyAnim,
                   PZUIPlayerCurrency, PZUIPlayerCurrencyBar>();
  RegisterQmlTypes<PZUIPlayerLevel, PZUIPlayerLevelProgressBar, PZUITreasureBoxProgressBar>();
  RegisterQmlTypes<PZUITiklo, TikloModelRow, PZUITikloLevelCollection, TikloMarkRow>();
  RegisterQmlTypes<PZUITikloLevelUpItem, PZTikloLevelUpItemPreset, TikloLevelUpRow>();
  RegisterQmlTypes<PZUISettingToggle, ToggleController>();
  RegisterQmlTypes<PZUIRoulette, PZUIRouletteItem>();
  // A widget's class and the popup with a similar name stand in different groups:
  // PZUISkinInventoryItem is here, PZUIPlovikSkinInventoryPopup is further down.
  RegisterQmlTypes<PZUICompetitionResult, PZUISkinInventoryItem, PZUIStatusBar>();

  // Scene views
  RegisterQmlTypes<PZUILoginScene, PZUISplash, PZUILobbyScene, PZUIMainPlayScene, StageIntro,
                   StageColor, PZUIPlayResultScene, PZUISandboxScene>();

  // Popups
  RegisterQmlTypes<PZUIPopup, PZUIConfirmPopup, PZUIOptionPopup, PZUIReplayPopup>();
  RegisterQmlTypes<PZUITikloLevelUpPopup, PZUITikloLevelUpRoadmapPopup>();
  RegisterQmlTypes<PZUIBlockedUserPopup, PZUITermsAgreementPopup, PZUIVersionUpdatePopup,
                   PZUIAccountDeletePopup, PZUINicknameChangePopup>();
  RegisterQmlTypes<PZUIPlovikSkinInventoryPopup, SkinTabRow, PZUINewSkinPopup,
                   PZUIDailyPlayRewardPopup, PZUILockedSkinPopup>();
}

}  // namespace

// May be called again at no cost. Each Game calls it as it is built, so a second Game in the same
// process finds the types registered and goes straight on.
void RegisterGameTypes() {
  // Static, as the flag has to outlast the call; a plain local would be new each time and the
  // lists would run again.
  static std::once_flag once;
  // A second thread that arrives meanwhile waits here until the lists are through. If RegisterAll
  // throws, the flag stays unset and the next call tries again.
  std::call_once(once, RegisterAll);
}

}  // namespace PZ
