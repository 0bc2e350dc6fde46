#include "app/core/content/localization_control.h"
#include "app/core/popup_control.h"
#include "app/online/network_control.h"
#include "tests/play/play_test.h"

namespace PZ {
namespace {

using PlainPopups = PlayTest;

TEST_F(PlainPopups, TheRetryButtonTriesAgain) {
  game.EnterLobby();
  int retries = 0;
  PZNetworkControl::OpenRetryPopup([&] { ++retries; });
  SaveSettledPicture("NetworkRetry");
  game.Click(Await(EPZPopupType::NetworkRetry).closeButtons[0]);
  EXPECT_EQ(retries, 1);
}

TEST_F(PlainPopups, TheNegativeQuestionStressesTheAnswerThatChangesNothing) {
  game.EnterLobby();
  const PZLocalizationControl& l10n = PZManager::l10n();
  auto& question = *PZManager::popup().Open<PZUIConfirmPopup>(
      EPZPopupType::NegativeConfirm, {.body = l10n.Localize("CostumeAbandonPopup_Content")});
  question.SetConfirmButtonText(l10n.Localize("CostumeAbandonPopup_YesButton"));
  question.SetCloseButtonText(l10n.Localize("CostumeAbandonPopup_NoButton"));
  SaveSettledPicture("NegativeConfirm");

  const QVariant accent = lobby().playButton->property("color");
  EXPECT_EQ(question.closeButtons[0]->property("color"), accent);
  EXPECT_NE(question.confirmButton->property("color"), accent);
}

}  // namespace
}  // namespace PZ
