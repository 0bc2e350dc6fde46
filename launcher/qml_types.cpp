#include "platform/engine/qml_types.h"

#include <mutex>

#include "app/core/ui_popup.h"
#include "launcher/catalog.h"
#include "platform/device/ads/house_card.h"
#include "play/board/grid_push_relation_curve_set.h"
#include "play/board/plovik_world_player_input_handler.h"
#include "play/board/scene_components.h"
#include "play/board/skins/plovik_skin_camera_director.h"
#include "play/board/skins/variation_presets.h"
#include "play/board/world_camera_director.h"
#include "play/scenes/ui_sandbox_scene.h"
#include "play/ui/popups/account_delete_popup.h"
#include "play/ui/popups/link_popups.h"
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
#include "play/ui/widgets/competition_result.h"
#include "play/ui/widgets/currency_anim.h"
#include "play/ui/widgets/currency_views.h"
#include "play/ui/widgets/player_currency.h"
#include "play/ui/widgets/progress_bars.h"
#include "play/ui/widgets/roulette.h"
#include "play/ui/widgets/setting_toggle.h"
#include "play/ui/widgets/status_bar.h"
#include "play/ui/widgets/switcher.h"
#include "play/ui/widgets/tiklo.h"
#include "play/ui/widgets/toolkit.h"

namespace PZ {
namespace {

void RegisterAll() {
  // Advertising
  RegisterQmlTypes<HouseCard>();

  // Toolkit
  RegisterQmlTypes<PZUISwitcher, PZUINamedSwitcher, PZUISafeArea, PZUISoundPlayer, PZUIText,
                   PZUIThrobber, PZUIPointerDownHandler>();

  // Board
  RegisterQmlTypes<PZPlovikWorldController, PZPlovikWorldPlayerInputHandler, PZWorldArtPreset,
                   ColorReplacement, PZGridPushRelationCurveSet, PZWorldCameraDirector,
                   PZUIWorldRenderer, PZGlobalTransform, PZPlatformSwitcher>();

  // Skins
  RegisterQmlTypes<PZSkinTemplatePreset, SkinTemplateRow, SkinPartRow, PZPlovikSkinController,
                   PZIngameBackgroundSkinController, PZPlovikSkinCameraDirector,
                   PZUIPlovikSkinRenderer, PZTemplateVariationPreset, PZSpriteVariationPreset,
                   VariationRow, TemplateVariation, SpriteVariation>();

  // Holdings and progress
  RegisterQmlTypes<PZCurrencySpritePreset, PZUICurrency, PZUIReward, PZUIRewardItem,
                   PZUICurrencyAnim, PZUIPlayerCurrency, PZUIPlayerCurrencyBar>();
  RegisterQmlTypes<PZUIPlayerLevel, PZUIPlayerLevelProgressBar, PZUITreasureBoxProgressBar>();
  RegisterQmlTypes<PZUITiklo, TikloModelRow, PZUITikloLevelCollection, TikloMarkRow>();
  RegisterQmlTypes<PZUITikloLevelUpItem, PZTikloLevelUpItemPreset, TikloLevelUpRow>();
  RegisterQmlTypes<PZUIRoulette, PZUIRouletteItem>();

  // Scene views
  RegisterQmlTypes<PZUIMainPlayScene, StageIntro, StageColor, PZUISettingToggle,
                   PZUICompetitionResult>();
  RegisterQmlTypes<PZUIPlayResultScene>();
  RegisterQmlTypes<PZUICompetitionResult>();
  RegisterQmlTypes<PZUILoginScene, PZUISplash>();
  RegisterQmlTypes<PZUILobbyScene, PZUIStatusBar>();
  RegisterQmlTypes<PZUISandboxScene>();

  // Popups
  RegisterQmlTypes<PZUIOptionPopup, ToggleController, PZUIReplayPopup>();
  RegisterQmlTypes<PZUIPopup, PZUIConfirmPopup>();
  RegisterQmlTypes<PZUITikloLevelUpPopup, PZUITikloLevelUpRoadmapPopup>();
  RegisterQmlTypes<PZUIBlockedUserPopup, PZUITermsAgreementPopup, PZUIVersionUpdatePopup>();
  RegisterQmlTypes<PZUIAccountDeletePopup, PZUINicknameChangePopup>();
  RegisterQmlTypes<PZUISkinInventoryItem, SkinTabRow, PZUIPlovikSkinInventoryPopup,
                   PZUINewSkinPopup, PZUIDailyPlayRewardPopup>();
}

}  // namespace

void RegisterGameTypes() {
  static std::once_flag once;
  std::call_once(once, RegisterAll);
}

}  // namespace PZ
