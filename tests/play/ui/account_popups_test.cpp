/*
 * Checks the popups for changing a nickname and for deleting an account, from the text typed to
 * the request sent and the state of the lobby afterwards. The nickname tests start with the popup
 * open: a name is checked first, a free one unlocks the change, and a confirmation then spends the
 * player's token. Several tests break that path on purpose, by a refusal, a failed request, a
 * popup closed early or a text edited while its answer is under way. The deletion test types near
 * misses before the exact name, cancels once, and then goes through with it to a fresh account.
 */
#include "app/core/popup_control.h"
#include "app/online/account_control.h"
#include "play/ui/popups/account_delete_popup.h"
#include "play/ui/popups/nickname_change_popup.h"
#include "play/ui/widgets/status_bar.h"
#include "tests/play/play_test.h"

namespace PZ {
namespace {

constexpr std::string_view kUnchecked = "Check whether the name is free.";
constexpr std::string_view kFree = "That name is free!";
constexpr std::string_view kInUse = "That name is already in use.";
constexpr std::string_view kYours = "That is your name already.";
constexpr std::string_view kAgainstRule = "Use 1 to 16 of A-Z, a-z and 0-9.";

class NicknameChange : public PlayTest {
 protected:
  void SetUp() override {
    game.EnterLobby();
    renameButton = FindObject<PZUIStatusBar>()->changeNicknameButton;
    game.Click(renameButton);
    popup = &Await<PZUINicknameChangePopup>(EPZPopupType::NicknameChange);
  }

  // Sets the whole text at once, past the length limit that typing meets, so names that are too
  // long reach the rules as well.
  void Check(const std::string& nickname) {
    popup->inputField->SetLetters(QString::fromStdString(nickname));
    ClickAndAwaitAnswer(popup->checkButton);
  }
  std::string Verdict() const { return popup->checkResultTmpText->text(); }

  Button* renameButton = nullptr;
  // Turns null when the popup is destroyed, which lets tests ask whether it is still open.
  QPointer<PZUINicknameChangePopup> popup;
};

TEST_F(NicknameChange, AsksTheBackEndOnlyAboutNamesThatPassTheLocalRules) {
  const struct {
    std::string nickname;
    std::string_view verdict;
    int requests;
  } cases[] = {
      {"", kAgainstRule, 0},
      {"Seventeen17Letter", kAgainstRule, 0},
      {"Two words", kAgainstRule, 0},
      {"Zoë", kAgainstRule, 0},
      {PZManager::account().nickname, kYours, 0},
      {"Sixteen16Letters", kFree, 1},
      {"Pebble", kInUse, 1},
      {"admin", "That name is not allowed.", 1},
  };
  for (const auto& [nickname, verdict, requests] : cases) {
    SCOPED_TRACE(nickname);
    // The count runs on through the whole loop, so each case compares against its own start.
    const int before = game.RequestCount("IsPlayerNicknameAvailable");
    Check(nickname);
    EXPECT_EQ(Verdict(), verdict);
    EXPECT_EQ(popup->changeButton->interactable(), verdict == kFree);
    EXPECT_EQ(game.RequestCount("IsPlayerNicknameAvailable") - before, requests);
  }
  // In Perl-style patterns a closing $ also matches before a final line break, so a name ending in
  // one needs a check of its own.
  EXPECT_FALSE(PZUINicknameChangePopup::IsRegexMatch("Line\n"));

  popup->SetCheckResultText(Plovik::RESULT_TYPES_RULE_VIOLATION);
  EXPECT_EQ(Verdict(), kAgainstRule);
  // A result that says nothing about the name falls back to the request to check it.
  popup->SetCheckResultText(Plovik::RESULT_TYPES_DENIED);
  EXPECT_EQ(Verdict(), kUnchecked);
}

TEST_F(NicknameChange, TheFieldTakesNoMoreThanTheLongestName) {
  game.Type("Seventeen17Letter");
  // Typing stops at 16 characters, so the final "r" is dropped and what remains is a valid name.
  EXPECT_EQ(popup->inputField->text(), "Seventeen17Lette");
  ClickAndAwaitAnswer(popup->checkButton);
  EXPECT_EQ(Verdict(), kFree);
}

TEST_F(NicknameChange, SpendsTheTokenAndRenamesThePlayer) {
  game.SavePicture("NicknameChangeEmpty");
  game.Type("MidnightSkater2");
  ClickAndAwaitAnswer(popup->checkButton);
  // Brings the name from 15 to 16 characters. Any edit voids the verdict, so the name must be
  // checked again before it can be changed.
  game.Type("6");
  EXPECT_EQ(Verdict(), kUnchecked);
  EXPECT_FALSE(popup->changeButton->interactable());

  ClickAndAwaitAnswer(popup->checkButton);
  SaveSettledPicture("NicknameChange");
  game.Click(popup->changeButton);
  EXPECT_TRUE(game.Shows("Use a ticket to change your name to MidnightSkater26?"));
  SaveSettledPicture("NicknameConfirm");
  Confirm();
  // The popup closes itself once the change has gone through.
  EXPECT_FALSE(popup);
  EXPECT_TRUE(game.Shows("MidnightSkater26"));
  EXPECT_FALSE(renameButton->isVisible());
  SaveSettledPicture("LobbyRenamed");

  // Without a token the name says when the next one comes, and leads to the change once it has.
  Button* const name = FindObject<PZUIStatusBar>()->nicknameButton;
  // The skips add up: 26 hours leave 5 days and 22 hours of the 7 days, 5 days and 21 hours more
  // leave 1 hour, and 59 minutes more leave 1 minute. The waits in between take a little off as
  // well, so the texts hold only because the time left is rounded up.
  for (const auto& [ahead, wait] :
       {std::pair<std::chrono::minutes, const char*>{0, "7 days"},
        {std::chrono::days(1) + std::chrono::hours(2), "5 days and 22 hours"},
        {std::chrono::days(5) + std::chrono::hours(21), "1 hour"},
        {std::chrono::minutes(59), "1 minute"}}) {
    game.SkipAhead(ahead);
    game.Click(name);
    Await(EPZPopupType::Simple);
    EXPECT_TRUE(game.Shows(
        fmt::format("You have used your ticket for a new name.\nThe next one comes in {}.", wait)))
        << wait;
    game.PressKey(Qt::Key_Escape);
    game.Wait(0.3);
  }
  EXPECT_EQ(game.FindPopup(EPZPopupType::NicknameChange), nullptr);
  // Completes the 7 days; the wait after it gives the status bar time to notice and bring the
  // button back.
  game.SkipAhead(std::chrono::minutes(1));
  game.Wait(1.1);
  EXPECT_TRUE(renameButton->isVisible());
  game.Click(name);
  Await(EPZPopupType::NicknameChange);
}

TEST_F(NicknameChange, StaysOpenWhenTheChangeIsRefused) {
  popup->inputField->SetLetters("Pebble");
  // Sets the verdict by hand, which unlocks the change without a request, so the refusal comes
  // from the change itself.
  popup->SetCheckResultText(EPZNicknameCheckResult::AvailableNickname);  // Taken since its check.
  game.Click(popup->changeButton);
  Confirm();
  ASSERT_TRUE(popup);
  EXPECT_EQ(Verdict(), kInUse);
  // A refused change costs no token, so the button to rename is still there.
  EXPECT_TRUE(renameButton->isVisible());
}

TEST_F(NicknameChange, TheTokenIsSpentEvenIfThePopupClosesBeforeTheReply) {
  Check("Snowdrop");
  game.Click(popup->changeButton);
  // Calls the handler directly and destroys the popup straight after, so the reply finds it gone.
  // The status bar must learn of the spent token without its help.
  Await<PZUIConfirmPopup>(EPZPopupType::Confirm).OnClickConfirmButton();
  Destroy(popup);
  game.StepUntilAnswered();
  EXPECT_FALSE(renameButton->isVisible());
}

TEST_F(NicknameChange, ACheckThatFailsInTransportGivesTheButtonBack) {
  game.log.Allow("IsPlayerNicknameAvailableRep");
  // Fails one request only: the second check below gets a real answer.
  game.FailNext("IsPlayerNicknameAvailable");
  Check("Snowdrop");
  EXPECT_EQ(Verdict(), kUnchecked);
  SaveSettledPicture("Simple");
  game.Click(Await(EPZPopupType::Simple).closeButtons[0]);

  ClickAndAwaitAnswer(popup->checkButton);
  EXPECT_EQ(Verdict(), kFree);
}

TEST_F(NicknameChange, AnAnswerDoesNotVouchForATextTypedSince) {
  game.Type("Snowdrop");
  popup->checkButton->onClick.Raise();  // No frame passes, so no answer can come in between.
  EXPECT_FALSE(popup->checkButton->interactable());
  // The answer on its way is about "Snowdrop", which is free. Applied to the new text, it would
  // unlock a change to "admin", a name that is not allowed.
  popup->inputField->SetLetters("admin");
  game.StepUntilAnswered();
  EXPECT_EQ(Verdict(), kUnchecked);
  EXPECT_TRUE(popup->checkButton->interactable());
  EXPECT_FALSE(popup->changeButton->interactable());
}

using AccountDelete = PlayTest;

TEST_F(AccountDelete, NeedsTheExactNicknameAndAConfirmation) {
  EnterAsRegular();
  auto& popup = OpenPopup<PZUIAccountDeletePopup>(EPZPopupType::AccountDelete);
  EXPECT_FALSE(popup.deleteButton->interactable());
  // Capitals count, and the popup says so, since the player may not see it.
  for (const auto& [nearMiss, toldWhy] :
       {std::pair{"snowdrop", true}, std::pair{"SNOWDROP", true}, std::pair{"Snowdrop ", false},
        std::pair{"Snowdro", false}}) {
    // The hint appears when the letters differ in nothing but case; a space too many or a letter
    // too few gets none.
    popup.inputField->SetLetters(nearMiss);
    EXPECT_FALSE(popup.deleteButton->interactable()) << nearMiss;
    EXPECT_EQ(game.Shows("Capitals count: type it as written above."), toldWhy) << nearMiss;
    // `nearMiss` is a plain character pointer, so without the string_view this would compare
    // addresses and not text.
    if (nearMiss == std::string_view("SNOWDROP")) SaveSettledPicture("AccountDeleteCase");
  }
  // Completes the "Snowdro" left by the last near miss, so that case has to stay last in the list.
  game.Type("p");
  EXPECT_FALSE(game.Shows("Capitals count: type it as written above."));
  SaveSettledPicture("AccountDelete");

  game.Click(popup.deleteButton);
  // Closing the confirmation sends nothing and leaves the popup open with its name typed, ready
  // for the second try.
  ClickAndAwaitAnswer(Await(EPZPopupType::Confirm).closeButtons[0]);
  EXPECT_EQ(game.RequestCount("DeleteAccount"), 0);

  game.Click(popup.deleteButton);
  Confirm();
  game.StepUntilScene(EPZSceneType::Login);
  // Going on from the login makes a new player, back at level 1 with 100 coins and 3 skins, and
  // without the old name.
  game.ContinueToLobby();
  EXPECT_TRUE(game.Shows("Lv.1"));
  EXPECT_FALSE(game.Shows("Snowdrop"));
  EXPECT_EQ(coins().amount(), 100);
  EXPECT_EQ(PZManager::skin().GetPlayerSkins().size(), 3);
}

}  // namespace
}  // namespace PZ
