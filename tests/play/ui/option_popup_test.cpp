#include "play/ui/popups/option_popup.h"

#include <gmock/gmock.h>

#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/services/haptic_control.h"
#include "app/services/notification_control.h"
#include "app/services/sound_control.h"
#include "tests/support/online_game.h"
#include "tests/support/opened_links.h"

namespace PZ {
namespace {

class OptionPopup : public testing::Test, public OnlineGame {
 protected:
  OptionPopup() { EnterLobby(); }

  PZUIOptionPopup& Show() {
    auto& popup = *PZManager::popup().Open<PZUIOptionPopup>(EPZPopupType::Option);
    Wait(0.3);
    return popup;
  }
};

TEST_F(OptionPopup, EachSwitchShowsAndStoresItsSetting) {
  const struct {
    QPointer<ToggleController> PZUIOptionPopup::*toggle;
    bool (*setting)();
  } switches[] = {
      {&PZUIOptionPopup::bgmToggle, PZSoundControl::isBgmOn},
      {&PZUIOptionPopup::soundToggle, PZSoundControl::isEffectOn},
      {&PZUIOptionPopup::hapticToggle, [] { return PZManager::Haptic().useHaptic(); }},
      {&PZUIOptionPopup::noticeToggle, PZNotificationControl::useNotification},
  };
  for (const auto& [member, setting] : switches) {
    ToggleController* toggle = Show().*member;
    const qreal onX = toggle->handle->x();
    EXPECT_TRUE(toggle->isOn && setting());
    Click(toggle->toggle);
    EXPECT_FALSE(setting());
    EXPECT_GT(toggle->handle->x(), toggle->handleOffset) << "The knob slides.";
    PressKey(Qt::Key_Escape);

    toggle = Show().*member;
    EXPECT_EQ(toggle->handle->x(), toggle->handleOffset);
    EXPECT_EQ(toggle->toggleBgImage->color(), toggle->offColorBg);
    if (member == &PZUIOptionPopup::hapticToggle) SavePicture("Option");
    Click(toggle->toggle);
    Wait(0.25);
    EXPECT_TRUE(setting());
    EXPECT_EQ(toggle->handle->x(), onX);
    PressKey(Qt::Key_Escape);
  }
}

TEST_F(OptionPopup, LeadsToItsLinksTheCreditsWithTheirMusicAndTheDeletion) {
  PZManager::sound().PlayBgm(EPZBGMSound::MainPlayBoss);
  PZUIOptionPopup& popup = Show();
  EXPECT_TRUE(Shows("Version 1.0.0"));

  OpenedLinks opened;
  for (Button* button : {popup.csButton, popup.discordButton, popup.termsButton}) Click(button);
  const Deployment::Links& links = options.deployment.links;
  EXPECT_THAT(opened.urls, testing::ElementsAre(links.supportMail, links.chatGroup, links.terms));

  Click(popup.creditButton);
  Wait(0.3);
  SavePicture("Credit");
  EXPECT_TRUE(Shows("Fluid R3 sound font by Frank Wen"));
  EXPECT_EQ(PZManager::sound().lastPlayedBgmType, EPZBGMSound::Credit);
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(PZManager::sound().lastPlayedBgmType, EPZBGMSound::MainPlayBoss);

  Click(popup.deleteAccountButton);
  EXPECT_NE(FindPopup(EPZPopupType::AccountDelete), nullptr);
}

}  // namespace
}  // namespace PZ
