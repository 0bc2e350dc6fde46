/*
 * Checks the life of an account against a back end in this process: signing in, tokens and their
 * expiry, what is stored, deletion, nicknames and worn skins. The tests act through the fixture's
 * client, which keeps the tokens of whoever joined last, and add a second client where another
 * player must stay untouched. Time is the fixture's own clock, which the tests set or advance to
 * reach an expiry exactly. Two tests also read the raw database file, since no call of the service
 * could show what remains in it.
 */
#include <gmock/gmock.h>

#include "tests/backend/test_client.h"

namespace Plovik::Backend {
namespace {

using namespace std::chrono_literals;
using Rpc::StatusCode;

class Account : public BackendTest {
 protected:
  // Uses a device of its own, so that trying a bad token leaves the tokens of the fixture's client
  // as they were.
  StatusCode StatusWith(const std::string& accessToken) {
    TestClient device(*backend);
    device.tokens.set_access_token(accessToken);
    return StatusOf([&] { device.Enter(); }).code;
  }

  RefreshAccessTokenRep Refresh(const std::string& token) {
    RefreshAccessTokenReq request;
    request.set_refresh_token(token);
    return client.auth.RefreshAccessToken(request);
  }

  ResultTypes Rename(const std::string& nickname) {
    ChangePlayerNicknameReq request;
    request.set_new_nickname(nickname);
    return client.shop.ChangePlayerNickname(request).result();
  }
};

TEST_F(Account, ANewOneAgreesRegistersAndIsRemembered) {
  EXPECT_EQ(client.SignIn(""), RESULT_TYPES_UNAUTHORIZED);
  EXPECT_EQ(client.SignIn("ann", false), RESULT_TYPES_REQUIRES_TERMS_AGREEMENT);
  // Asked again, because the first refusal must not count as an agreement.
  EXPECT_EQ(client.SignIn("ann", false), RESULT_TYPES_REQUIRES_TERMS_AGREEMENT);
  EXPECT_EQ(client.SignIn("ann", true), RESULT_TYPES_SUCCEEDED);
  // Signing in makes no player; until one is registered, both entering and starting a play find
  // none.
  EXPECT_EQ(client.Enter().result(), RESULT_TYPES_PLAYER_NOT_FOUND);
  EXPECT_EQ(client.Start().result(), RESULT_TYPES_PLAYER_NOT_FOUND);

  const EnterGameRep first = client.Join("ann");
  EXPECT_THAT(first.player().nickname(), testing::MatchesRegex("[A-Za-z]{6,14}[0-9]{2}"));
  EXPECT_EQ(first.config(), GameTables().config());
  EXPECT_EQ(AmountOf(first.items(), kClearData), 0);

  // The agreement given earlier is remembered, so it need not be repeated.
  EXPECT_EQ(client.SignIn("ann", false), RESULT_TYPES_SUCCEEDED);
  EXPECT_EQ(client.Join("ann"), first);
  EnterGameReq withTables;
  // A client that names the hash of the tables it holds is not sent them again.
  withTables.set_config_hash(first.config().metadata().hash());
  EXPECT_FALSE(client.players.EnterGame(withTables).has_config());
  EXPECT_NE(client.Join("bob").player().id(), first.player().id());
}

TEST_F(Account, OnlyALiveAccessTokenOpensIt) {
  client.Join("ann");
  const AuthTokenSetDto old = client.tokens;
  // A refresh token must not pass for an access token; the reverse is checked below.
  for (const std::string& wrong : {std::string(), std::string("ann"), old.refresh_token()}) {
    EXPECT_EQ(StatusWith(wrong), StatusCode::Unauthenticated);
  }
  EXPECT_EQ(Refresh(old.access_token()).result(), RESULT_TYPES_UNAUTHORIZED);

  // The token works up to one second before its expiry date and is refused at that very second.
  now = old.access_token_exp_date().seconds() - 1;
  EXPECT_EQ(StatusWith(old.access_token()), StatusCode::OK);
  Wait(1s);
  EXPECT_EQ(StatusWith(old.access_token()), StatusCode::Unauthenticated);

  Refresh(old.refresh_token());  // As if its reply were lost.
  const AuthTokenSetDto renewed = Refresh(old.refresh_token()).tokens();
  EXPECT_EQ(StatusWith(renewed.access_token()), StatusCode::OK);
  // A refresh token too is refused at the exact second of its expiry.
  now = renewed.refresh_token_exp_date().seconds();
  EXPECT_EQ(Refresh(renewed.refresh_token()).result(), RESULT_TYPES_UNAUTHORIZED);
}

TEST_F(Account, NoSecretIsStored) {
  const std::string nickname = client.Join("the-secret-id-token").player().nickname();
  const std::string stored = ReadFile(dataDir / "plovik.db");
  // Finding the nickname first proves that plain text in this file can be found, without which the
  // searches for secrets below would prove nothing.
  EXPECT_TRUE(stored.find(nickname) != std::string::npos);
  for (const std::string& secret : {std::string("the-secret-id-token"),
                                    client.tokens.access_token(), client.tokens.refresh_token()}) {
    EXPECT_EQ(stored.find(secret), std::string::npos);
  }
}

TEST_F(Account, DeletionLeavesNothingAndTouchesNobodyElse) {
  TestClient other(*backend);
  const EnterGameRep othersBefore = other.Join("bob");
  const EnterGameRep before = client.Join("ann");
  // Gives the account some progress and items, so that deletion has something to remove.
  client.Play();

  EXPECT_EQ(client.auth.DeleteAccount({}).result(), RESULT_TYPES_SUCCEEDED);
  EXPECT_EQ(StatusWith(client.tokens.access_token()), StatusCode::Unauthenticated);
  EXPECT_EQ(Refresh(client.tokens.refresh_token()).result(), RESULT_TYPES_UNAUTHORIZED);
  // Searches the bytes of the file rather than its rows: a row that is deleted but still legible
  // in a free page would fail here.
  EXPECT_EQ(ReadFile(dataDir / "plovik.db").find(before.player().nickname()), std::string::npos);
  EXPECT_EQ(client.SignIn("ann", false), RESULT_TYPES_REQUIRES_TERMS_AGREEMENT);
  // The same identity joins again as a new player, without the parts of the old one.
  EXPECT_EQ(AmountOf(client.Join("ann").items(), kParts), 0);
  EXPECT_EQ(other.Enter(), othersBefore);
}

TEST_F(Account, ANicknameIsCheckedAndCostsOneToken) {
  // The one client plays both accounts in turn: bob takes a name, then the tokens are replaced by
  // those of ann, who makes all the calls that follow.
  client.Join("bob");
  ASSERT_EQ(Rename("Taken"), RESULT_TYPES_SUCCEEDED);
  client.Join("ann");

  // Seventeen letters are too many and sixteen are allowed. Reserved and taken names are compared
  // without regard to case, so "tAKEN" collides with "Taken". The case that succeeds must stay
  // last, since it changes the name and spends the token.
  const std::pair<std::string, ResultTypes> cases[] = {
      {"", RESULT_TYPES_RULE_VIOLATION},
      {"two words", RESULT_TYPES_RULE_VIOLATION},
      {"line\n", RESULT_TYPES_RULE_VIOLATION},
      {std::string(17, 'a'), RESULT_TYPES_RULE_VIOLATION},
      {std::string(1'000'000, 'a'), RESULT_TYPES_RULE_VIOLATION},
      {"ADMIN", RESULT_TYPES_RESTRICTED_NICKNAME},
      {"tAKEN", RESULT_TYPES_PLAYER_NICKNAME_IN_USE},
      {"pebble", RESULT_TYPES_PLAYER_NICKNAME_IN_USE},  // A rival.
      {"SixteenLetters16", RESULT_TYPES_SUCCEEDED},
  };
  for (const auto& [nickname, result] : cases) {
    // Cut short, or the name of a million letters would fill the message of a failure.
    SCOPED_TRACE(nickname.substr(0, 20));
    IsPlayerNicknameAvailableReq request;
    request.set_nickname(nickname);
    // The question and the renaming itself must give the same answer for each name.
    EXPECT_EQ(client.players.IsPlayerNicknameAvailable(request).result(), result);
    EXPECT_EQ(Rename(nickname), result);
  }

  // The player bears this name already, and asking for it again still succeeds; a different name
  // is then refused for lack of items.
  EXPECT_EQ(Rename("SixteenLetters16"), RESULT_TYPES_SUCCEEDED);
  EXPECT_EQ(Rename("Another"), RESULT_TYPES_NOT_ENOUGH_ITEMS);
  EXPECT_EQ(client.Enter().player().nickname(), "SixteenLetters16");
}

TEST_F(Account, EachPartWearsAtMostOneOfThePlayersOwnSkins) {
  TestClient other(*backend);
  const std::int64_t foreign = other.Join("bob").items().skins(0).id();
  client.Join("ann");
  while (client.Enter().items().skins_size() == 3) ASSERT_LE(client.Play().tiklo_level(), 3);
  // A copy of the list, since the reply it comes from is gone after this line; the references
  // below point into the copy.
  const auto owned = client.Enter().items().skins();
  const PlayerSkinItemDto& won = owned[3];
  // Parts are numbered from 1 and the first three skins are in the order of their parts, so a won
  // skin for part 2 replaces owned[1].
  const PlayerSkinItemDto& replaced = owned[won.skin_part_template_id() - 1];

  const auto worn = [&] {
    std::vector<std::int64_t> ids;
    // The reply needs a name, or it would be destroyed before the loop reads its skins.
    const EnterGameRep entered = client.Enter();
    for (const auto& skin : entered.items().skins()) {
      if (skin.is_equipped()) ids.push_back(skin.id());
    }
    return ids;
  };
  std::vector expected{owned[0].id(), owned[1].id(), owned[2].id()};
  EXPECT_EQ(worn(), expected);

  EquipSkinItemReq equip;
  equip.set_item_id(won.id());
  EXPECT_EQ(client.skins.EquipSkinItem(equip).unequipped_item_id(), replaced.id());
  // The ids come in the order of the player's list, where the won skin stands after the first
  // three, so it goes last here too.
  std::erase(expected, replaced.id());
  expected.push_back(won.id());
  EXPECT_EQ(worn(), expected);

  // The list that a client asks for to learn the outcome of a lost reply, a page at a time.
  const auto listed = [&](int skip, int take) {
    GetAllSkinItemsReq page;
    page.set_skip_count(skip);
    page.set_take_count(take);
    const GetAllSkinItemsRep reply = client.skins.GetAllSkinItems(page);
    std::vector<std::pair<std::int64_t, bool>> items;
    for (const auto& skin : reply.items()) {
      items.emplace_back(skin.id(), skin.is_equipped());
    }
    return items;
  };
  const EnterGameRep entered = client.Enter();
  std::vector<std::pair<std::int64_t, bool>> all;
  for (const auto& skin : entered.items().skins()) {
    all.emplace_back(skin.id(), skin.is_equipped());
  }
  // A count of 0 takes the whole list.
  EXPECT_EQ(listed(0, 0), all);
  EXPECT_EQ(listed(1, 2), decltype(all)(all.begin() + 1, all.begin() + 3));
  // A page that reaches past the end holds just what is left.
  EXPECT_EQ(listed(3, 5), decltype(all)(all.begin() + 3, all.end()));

  UnequipSkinItemReq unequip;
  unequip.set_item_id(won.id());
  EXPECT_EQ(client.skins.UnequipSkinItem(unequip).result(), RESULT_TYPES_SUCCEEDED);
  // Taking a skin off leaves its part bare: the one it replaced does not come back.
  expected.pop_back();
  EXPECT_EQ(worn(), expected);

  // Another player's skin is refused like one that does not exist, and its owner goes on wearing
  // it.
  equip.set_item_id(foreign);
  unequip.set_item_id(foreign);
  EXPECT_EQ(client.skins.EquipSkinItem(equip).result(), RESULT_TYPES_NOT_ENOUGH_ITEMS);
  EXPECT_EQ(client.skins.UnequipSkinItem(unequip).result(), RESULT_TYPES_NOT_ENOUGH_ITEMS);
  EXPECT_TRUE(other.Enter().items().skins(0).is_equipped());
}

}  // namespace
}  // namespace Plovik::Backend
