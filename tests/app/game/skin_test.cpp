/*
 * Checks that the player's skins follow what the back end says, with a scripted server in its
 * place. Wear sends a request through the network service, Wardrobe answers or fails as its fields
 * tell it, and the reply changes the worn skins, which the subscriber notes in announced. A test
 * sets the server's fields first, sends, and then steps the game until the replies are handled
 * before it compares requests, worn skins and popups.
 */
#include <atomic>

#include <gmock/gmock.h>

#include "app/core/ui_popup.h"
#include "app/game/skin_control.h"
#include "app/online/network_control.h"
#include "app/online/services/character_management_service.h"
#include "protocol/services/character_management_service.h"
#include "tests/app/game/scripted_server_test.h"

namespace PZ {
namespace {

using Plovik::CharacterManagementService;
using testing::ElementsAre;
using testing::IsEmpty;

// These are template ids. The player owns the cap as item 3 and the crown as item 7, and requests
// carry the item ids, so wearing kCrown is recorded as "on 7".
constexpr int kCap = 11;
constexpr int kCrown = 12;

struct Wardrobe : CharacterManagementService::CharacterManagementServiceBase {
  Plovik::EquipSkinItemRep EquipSkinItem(const Plovik::EquipSkinItemReq& request,
                                         Plovik::Rpc::ServerCallContext&) override {
    return Answer<Plovik::EquipSkinItemRep>(fmt::format("on {}", request.item_id()));
  }
  Plovik::UnequipSkinItemRep UnequipSkinItem(const Plovik::UnequipSkinItemReq& request,
                                             Plovik::Rpc::ServerCallContext&) override {
    return Answer<Plovik::UnequipSkinItemRep>(fmt::format("off {}", request.item_id()));
  }
  // Says what the head wears, which only a lost reply changes here.
  Plovik::GetAllSkinItemsRep GetAllSkinItems(const Plovik::GetAllSkinItemsReq& /*request*/,
                                             Plovik::Rpc::ServerCallContext&) override {
    // Counted before the failure, so that a test can see the question arrive even while the server
    // is down.
    ++lookups;
    if (down) throw Plovik::Rpc::RpcException(Plovik::Rpc::StatusCode::Internal, "down");
    auto reply = Text<Plovik::GetAllSkinItemsRep>(R"(
      result: RESULT_TYPES_SUCCEEDED
      items { id: 3 template_id: 11 skin_part_template_id: 1 }
      items { id: 7 template_id: 12 skin_part_template_id: 1 })");
    for (auto& item : *reply.mutable_items()) item.set_is_equipped(item.id() == worn);
    return reply;
  }

  template <class Rep>
  Rep Answer(std::string request) {
    // The order matters: a call that fails here or loses its reply is not recorded in requests,
    // whereas one that fails for want of a result is.
    if (down) throw Plovik::Rpc::RpcException(Plovik::Rpc::StatusCode::Internal, "down");
    if (losesReplies && request.starts_with("on ")) {
      // Cuts off "on ", so "on 7" leaves 7. The change is kept although the caller gets an error,
      // and the next GetAllSkinItems reports it.
      worn = std::stoll(request.substr(3));
      throw Plovik::Rpc::RpcException(Plovik::Rpc::StatusCode::Unknown, "lost");
    }
    requests.push_back(std::move(request));
    if (!result) throw Plovik::Rpc::RpcException(Plovik::Rpc::StatusCode::Internal, "broken");
    Rep reply;
    reply.set_result(*result);
    return reply;
  }

  std::optional<Plovik::ResultTypes> result = Plovik::RESULT_TYPES_SUCCEEDED;  // Nothing: it fails.
  std::atomic<bool> losesReplies = false;  // Puts on what it is asked, but answers with an error.
  std::atomic<std::int64_t> worn = 3;
  std::atomic<bool> down = false;  // Answers nothing at all.
  std::atomic<int> lookups = 0;
  // Not atomic, unlike the fields that are used while calls are running, so read it after Settle.
  std::vector<std::string> requests;
};

class Skins : public ScriptedServerTest<CharacterManagementService, Wardrobe> {
 protected:
  void SetUp() override {
    ScriptedServerTest::SetUp();
    // Both skins claim the same part. The later entry wins, so every test starts with item 3 worn,
    // which agrees with the initial value of worn on the server.
    skins().SetToPlayer(Text<Plovik::PlayerItemCollectionDto>(R"(
      skins { id: 7 template_id: 12 skin_part_template_id: 1 is_equipped: true }
      skins { id: 3 template_id: 11 skin_part_template_id: 1 is_equipped: true })"));
    skins().onEquippedSkinsChanged.Subscribe(
        &skins(), [this](const std::vector<PZSkin>& worn) { announced.push_back(Ids(worn)); });
  }

  static PZSkinControl& skins() { return PZManager::skin(); }
  // Returns before the answer is in; the worn skin changes when the reply is handled, so Settle
  // has to come before checking the outcome.
  static void Wear(int templateId, bool isEquipped = true) {
    PZManager::network().characterManagementService()->SetEquippedSkin(
        skins().GetPlayerSkin(skins().GetSkinTemplate(templateId)), isEquipped);
  }
  static std::vector<std::int64_t> Ids(const std::vector<PZSkin>& list) {
    std::vector<std::int64_t> ids;
    for (const PZSkin& skin : list) ids.push_back(skin.id);
    return ids;
  }

  std::vector<std::vector<std::int64_t>> announced;
};

TEST_F(Skins, MirrorTheItemsOfTheReplies) {
  // The order of these three checks matters: GetMaxSkinAmount makes the part, and its templates
  // are listed from then on.
  EXPECT_THAT(skins().GetSkinTemplatesAll("BODY"), IsEmpty()) << "the part has not been made";
  EXPECT_EQ(skins().GetMaxSkinAmount("BODY"), 1);
  EXPECT_EQ(skins().GetSkinTemplatesAll("BODY").size(), 1U);
  EXPECT_THAT(skins().GetSkinTemplatesAll("HEAD"),
              ElementsAre(skins().GetSkinTemplate(kCrown), skins().GetSkinTemplate(kCap)));

  game.log.Allow(R"(Cannot find any skin template: id="99")");
  game.log.Allow(R"(Cannot find any skin part template: id="9")");
  // Item 6 names an unknown template and item 8 an unknown part, so both are logged and left out.
  // Item 5 is added and lands between 3 and 7, since the list is in the order of ids.
  skins().AddToPlayer(Text<Plovik::PlayerItemCollectionDto>(R"(
    skins { id: 5 template_id: 21 skin_part_template_id: 2 }
    skins { id: 6 template_id: 99 skin_part_template_id: 2 }
    skins { id: 8 template_id: 21 skin_part_template_id: 9 })"));
  EXPECT_THAT(Ids(skins().GetPlayerSkins()), ElementsAre(3, 5, 7));
  EXPECT_THAT(Ids(skins().GetEquippedSkins()), ElementsAre(3)) << "the later of two";
  EXPECT_EQ(skins().GetPlayerSkinAmount("HEAD"), 2);

  skins().SetToPlayer({});
  EXPECT_THAT(skins().GetPlayerSkins(), IsEmpty());
  EXPECT_THAT(skins().GetEquippedSkins(), IsEmpty());
  EXPECT_THAT(announced, IsEmpty());
}

TEST_F(Skins, APartChangesOnceAtATimeAndOnlyWhenTheBackEndAgrees) {
  // The first request holds the part until its reply, so the three after it are dropped rather
  // than queued. After Settle the part is free again and "off 7" goes out.
  Wear(kCap);
  Wear(kCrown, false);
  Wear(kCrown);
  Wear(kCap, false);
  EXPECT_THAT(Ids(skins().GetEquippedSkins()), ElementsAre(3));
  Settle();
  Wear(kCrown, false);
  Settle();
  EXPECT_THAT(server.requests, ElementsAre("on 7", "off 7"));
  EXPECT_THAT(announced, ElementsAre(ElementsAre(7), IsEmpty()));
}

TEST_F(Skins, ARefusalOrAFailedCallFreesThePart) {
  server.result = Plovik::RESULT_TYPES_DENIED;
  Wear(kCrown);
  Settle();

  game.log.Allow("broken");
  // With no result set, Answer records the request and then throws Internal, which is status code
  // 13 in the popup.
  server.result.reset();
  Wear(kCrown);
  Settle();
  EXPECT_TRUE(game.Shows("EquipSkinItemRep\nStatusCode: 13"));
  EXPECT_THAT(Ids(skins().GetEquippedSkins()), ElementsAre(3));

  server.result = Plovik::RESULT_TYPES_SUCCEEDED;
  Wear(kCrown);
  Settle();
  // Three recorded requests show that neither the refusal nor the failure left the part held.
  EXPECT_EQ(server.requests.size(), 3U);
  EXPECT_THAT(announced, ElementsAre(ElementsAre(7)));
}

TEST_F(Skins, AFailedCallAsksWhatThePartWearsSinceItsReplyMayHaveBeenLost) {
  game.log.Allow("lost");
  server.losesReplies = true;
  Wear(kCrown);
  // The failed call leads to a question about the worn items. The server had already put on item
  // 7, so that answer brings the change which the lost reply could not.
  game.StepUntil([&] { return !announced.empty(); }, "the skin that the back end put on");
  EXPECT_THAT(announced, ElementsAre(ElementsAre(7)));
  EXPECT_TRUE(game.Shows("EquipSkinItemRep\nStatusCode: 2"));
}

TEST_F(Skins, AChangeThatFailsWhileTheHostIsDownOpensOnePopup) {
  game.log.Allow("down");
  server.down = true;
  Wear(kCrown);
  // Waits for the second call to reach the server before settling, so that its failure is handled
  // too. That failure must not add a popup to the one for EquipSkinItem.
  game.StepUntil([&] { return server.lookups == 1; }, "the question of what the head wears");
  Settle();
  EXPECT_EQ(FindObjects<PZUIPopup>().size(), 1U);
  EXPECT_TRUE(game.Shows("EquipSkinItemRep\nStatusCode: 13"));
  EXPECT_THAT(Ids(skins().GetEquippedSkins()), ElementsAre(3));
  EXPECT_THAT(announced, IsEmpty());
}

}  // namespace
}  // namespace PZ
