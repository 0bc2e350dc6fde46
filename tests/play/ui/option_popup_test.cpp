/*
 * Checks the options popup: its switches, its links, the credits and the way to account deletion.
 * The switches are followed through closing and reopening, so that both the stored setting and the
 * drawn knob are covered. Links are tested in three ways: caught by the test, refused by a system
 * that cannot open them, and handed to small shell scripts that play the system's opener. The
 * scripts report through their exit code and error output, or through files in a temporary folder,
 * which must outlive them.
 */
#include "play/ui/popups/option_popup.h"

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/services/haptic_control.h"
#include "app/services/notification_control.h"
#include "platform/device/device.h"
#include "platform/engine/window/input.h"
#include "tests/play/play_test.h"
#include "tests/support/opened_links.h"

namespace PZ {
namespace {

// A shell script of that body in the folder, to stand for the program that takes a link; its path.
std::string WriteProgram(const QTemporaryDir& folder, std::string_view name,
                         std::string_view body) {
  const QString path = folder.filePath(QString::fromUtf8(name));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("The program cannot be written.");
  file.write(fmt::format("#!/bin/sh\n{}\n", body).c_str());
  // Closed before it is run, since Linux refuses to execute a file that is still open for writing.
  file.close();
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return path.toStdString();
}

class OptionPopup : public PlayTest {
 protected:
  void SetUp() override { game.EnterLobby(); }

  PZUIOptionPopup& Show() { return OpenPopup<PZUIOptionPopup>(EPZPopupType::Option); }
};

TEST_F(OptionPopup, EachSwitchShowsAndStoresItsSetting) {
  // Pairs a pointer to the popup's member with a function that reads the setting, so that one loop
  // serves all four switches. A lambda without captures converts to such a function pointer.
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
    // The knob's place when on, kept to compare with after the switch has gone off and on again.
    const qreal onX = toggle->handle->x();
    EXPECT_TRUE(toggle->isOn && setting());
    game.Click(toggle->toggle);
    EXPECT_FALSE(setting());
    // `handleOffset` is the knob's place when off. Right after the click it has not got there yet,
    // so it is moving and has not jumped.
    EXPECT_GT(toggle->handle->x(), toggle->handleOffset) << "The knob slides.";
    game.PressKey(Qt::Key_Escape);

    // Looked up again, because the old pointer belongs to the popup that was just closed. The new
    // one must start with its knob already at the off end, without a slide.
    toggle = Show().*member;
    EXPECT_EQ(toggle->handle->x(), toggle->handleOffset);
    EXPECT_EQ(toggle->toggleBgImage->color(), toggle->offColorBg);
    if (member == &PZUIOptionPopup::hapticToggle) game.SavePicture("Option");
    game.Click(toggle->toggle);
    // Gives the knob time to finish its slide before its place is compared.
    game.Wait(0.25);
    EXPECT_TRUE(setting());
    EXPECT_EQ(toggle->handle->x(), onX);
    game.PressKey(Qt::Key_Escape);
  }
}

TEST_F(OptionPopup, LeadsToItsLinksTheCreditsWithTheirMusicAndTheDeletion) {
  // Starts a track that is not the lobby's, so that closing the credits must bring back what was
  // playing and not some default.
  PZManager::sound().PlayBgm(EPZBGMSound::MainPlayBoss);
  PZUIOptionPopup& popup = Show();
  EXPECT_TRUE(game.Shows("Version 1.0.0"));

  // Catches the addresses while it lives, so nothing is really opened. They are compared in the
  // order of the clicks.
  OpenedLinks opened;
  for (Button* button : {popup.csButton, popup.discordButton, popup.termsButton})
    game.Click(button);
  const Deployment::Links& links = game.options.deployment.links;
  EXPECT_THAT(opened.urls, testing::ElementsAre(links.supportMail, links.chatGroup, links.terms));

  game.Click(popup.creditButton);
  game.Wait(0.3);
  game.SavePicture("Credit");
  EXPECT_TRUE(game.Shows("Fluid R3 sound font by Frank Wen"));
  EXPECT_EQ(PZManager::sound().lastPlayedBgmType, EPZBGMSound::Credit);
  game.PressKey(Qt::Key_Escape);
  EXPECT_EQ(PZManager::sound().lastPlayedBgmType, EPZBGMSound::MainPlayBoss);

  game.Click(popup.deleteAccountButton);
  EXPECT_NE(game.FindPopup(EPZPopupType::AccountDelete), nullptr);
}

// With no program to take a link (as offscreen, where nothing is caught), a button shows the
// address rather than doing nothing.
TEST_F(OptionPopup, ShowsTheAddressThatNothingOpens) {
  // The offscreen platform logs this for a link it cannot open, which is expected here.
  game.log.Allow("does not support QPlatformServices::openUrl()");
  PZUIOptionPopup& popup = Show();
  const Deployment::Links& links = game.options.deployment.links;
  const std::pair<Button*, std::string> buttons[] = {{popup.csButton, links.supportMail},
                                                     {popup.discordButton, links.chatGroup},
                                                     {popup.termsButton, links.terms}};
  for (const auto& [button, address] : buttons) {
    game.Click(button);
    Await(EPZPopupType::Simple);
    EXPECT_TRUE(
        game.Shows("Nothing on this device can open the link. You will find it at:\n" + address))
        << address;
    game.PressKey(Qt::Key_Escape);
    game.Wait(0.3);
    // Escape must close the message alone: the options popup below stays and serves the next
    // button.
    EXPECT_EQ(game.FindPopup(EPZPopupType::Simple), nullptr);
  }
  EXPECT_NE(game.FindPopup(EPZPopupType::Option), nullptr);
}

// Where the system hands a link to a program that looks for what opens it, as on a Linux desktop,
// that program's answer is heard: "no method available" is a link that nothing opened.
TEST_F(OptionPopup, HearsWhetherTheProgramThatTakesALinkFoundWhatOpensIt) {
  const QTemporaryDir folder;
  const struct {
    std::string opener;
    bool isOpened;
  } cases[] = {
      {WriteProgram(folder, "none", R"(echo "no method available for opening '$1'" >&2; exit 3)"),
       false},
      {WriteProgram(folder, "browser", "exit 0"), true},
      {folder.filePath("missing").toStdString(), false},
  };
  PZUIOptionPopup& popup = Show();
  for (const auto& [opener, isOpened] : cases) {
    SCOPED_TRACE(opener);
    Device::Get().linkOpener = opener;
    // Counts the answers, so that the wait below ends on a failure as well as on a success.
    int answers = 0;
    Device::OpenUrl("https://plovik.example/chat", [&](bool opened) {
      ++answers;
      EXPECT_EQ(opened, isOpened);
    });
    // The callback holds references to locals of this round, so it must have run before the round
    // ends.
    game.StepUntil([&] { return answers > 0; }, "the program's answer");

    // The same opener again, now through the popup: a success must stay silent, and a failure must
    // show the address.
    game.Click(popup.discordButton);
    if (isOpened) {
      // A message that should not come can only be waited for, so this leaves it time to appear.
      game.Wait(0.5);
      EXPECT_EQ(game.FindPopup(EPZPopupType::Simple), nullptr);
      continue;
    }
    Await(EPZPopupType::Simple);
    EXPECT_TRUE(game.Shows("Nothing on this device can open the link. You will find it at:\n" +
                           game.options.deployment.links.chatGroup));
    game.PressKey(Qt::Key_Escape);
    game.Wait(0.3);
  }
}

// A burst of taps on a link opens it once, however soon the system takes it; and a tap while the
// program that looks for what opens it is still looking does not ask it again.
TEST_F(OptionPopup, OpensALinkOnceForABurstAndOnceWhileItsProgramLooks) {
  PZUIOptionPopup& popup = Show();
  const std::string& address = game.options.deployment.links.chatGroup;
  const QPointF onLink = game.CenterOf(popup.discordButton);
  {
    OpenedLinks opened;
    // Four taps 0.1 s apart count as one run, and only the first of them opens the link.
    game.Burst(onLink, 4, 0.1);
    EXPECT_THAT(opened.urls, testing::ElementsAre(address));
    game.Wait(Input::kRunPauseSeconds);
    game.Click(onLink);
    // One address from the burst and one from the click after the pause.
    EXPECT_EQ(opened.urls.size(), 2) << "A pause ends the run.";
  }

  const QTemporaryDir folder;
  Device::Get().linkOpener =
      WriteProgram(folder, "opener",
                   fmt::format("echo \"$1\" >> '{0}/asked'\n"
                               "while [ ! -e '{0}/answer' ]; do sleep 0.02; done\n"
                               "echo \"no method available for opening '$1'\" >&2; exit 3",
                               folder.path().toStdString()));
  QFile asked(folder.filePath("asked"));
  // Ends the run of the click above, which would otherwise swallow the next one.
  game.Wait(Input::kRunPauseSeconds);
  game.Click(onLink);
  game.StepUntil([&] { return asked.exists(); }, "the program");
  // With the run over, a second request can only be held back because the program is still at
  // work.
  game.Wait(Input::kRunPauseSeconds);
  game.Click(onLink);
  // Opening for writing creates the empty file, and the temporary closes it at once. The waiting
  // script then goes on to its answer.
  QFile(folder.filePath("answer")).open(QIODevice::WriteOnly);
  Await(EPZPopupType::Simple);
  EXPECT_TRUE(
      game.Shows("Nothing on this device can open the link. You will find it at:\n" + address));
  game.PressKey(Qt::Key_Escape);
  game.Wait(0.3);
  EXPECT_EQ(game.FindPopup(EPZPopupType::Simple), nullptr) << "It was told once.";
  ASSERT_TRUE(asked.open(QIODevice::ReadOnly));
  // One line for each time the script was started, so a single line break shows that the second
  // tap did not ask again.
  EXPECT_EQ(asked.readAll().count('\n'), 1);
}

}  // namespace
}  // namespace PZ
