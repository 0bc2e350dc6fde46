/*
 * Holds messages to fixed bytes and texts as they are written, read, compared, merged and logged.
 * Most tests are tables that give a message type and its fields as text; Make turns these into an
 * object, while FromHex and ToHex let wire bytes stand as readable hex. The cases share no state.
 * A changed field number or type in the schema shows up here as different bytes.
 */
#include "protocol/messages/message.h"

#include <memory>

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "protocol/messages/dtos.h"
#include "tests/protocol/support.h"

namespace Plovik {
namespace {

namespace pb = google::protobuf;

// Looks the type up by name at run time, so that one table can mix types, and fills it from
// protobuf text format. The prototype stays with its factory; New gives a fresh object that the
// caller owns. An unknown name throws and ends the whole test, while bad text is recorded as a
// failure and the message is still returned.
std::unique_ptr<Message> Make(const std::string& type, const std::string& fields = "") {
  const auto* descriptor =
      pb::DescriptorPool::generated_pool()->FindMessageTypeByName("plovik." + type);
  if (!descriptor) throw std::invalid_argument("No such message: " + type);
  std::unique_ptr<Message> message(
      pb::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
  EXPECT_TRUE(pb::TextFormat::ParseFromString(fields, message.get()));
  return message;
}

TEST(Message, EncodesToKnownBytesAndBack) {
  // A tag is the field number times 8 plus the wire type: period is field 3 with 32 fixed bits, 3
  // * 8 + 5 = 1D, and 60 follows as 00 00 70 42, lowest byte first. Negative integers are extended
  // to 64 bits, so -500 takes ten bytes. Numbers in a list share one record, while strings get a
  // record apiece, even empty ones. A sub-message that is set but empty still writes its tag and a
  // zero length.
  const struct {
    const char* type;
    const char* fields;
    const char* bytes;
  } kCases[] = {
      {"CurrencyItemDto", "", ""},
      {"CurrencyItemDto", "value: -500", "10 8C FC FF FF FF FF FF FF FF 01"},
      {"ItemCollectionDto", "currencies {}", "0A 00"},
      {"IncomeItemDto", "template_id: 3 period: 60", "08 03 1D 00 00 70 42"},
      {"SkinItemDto", "allow_duplicate_items: true", "28 01"},
      {"PlayerIncomeItemDto", "payment_date {}", "3A 00"},
      {"PlayerTicketItemDto", "duration: 1.5 roles: ['a', 'b'] started_at {}",
       "25 00 00 C0 3F 2A 01 61 2A 01 62 32 00"},
      {"PlayerSkinItemDto", "id: 1099511627776", "08 80 80 80 80 80 20"},
      {"PuzzleDto", "share_code: 'c' details_solver_steps: 'R'", "3A 01 52 42 01 63"},
      {"PuzzleDto", "id: -1", "08 FF FF FF FF FF FF FF FF FF 01"},
      {"PuzzlePlayInfoDto", "puzzle_id: -1", "08 FF FF FF FF FF FF FF FF FF 01"},
      {"PuzzlePlayInfoDto", "result: PUZZLE_PLAY_RESULT_TYPES_CLEAR_AND_WIN gained_items {}",
       "20 05 32 00"},
      {"PurchaseReceiptDto", "granted_items {} created_at {}", "2A 00 32 00"},
      {"PurchaseRecordDto", "created_at {}", "2A 00"},
      {"RatedPuzzlePoolDto", "puzzle_ids: [1, 300]", "12 03 01 AC 02"},
      {"CompetitionStageInfoDto", "enemy_play_time: 12.5", "15 00 00 48 41"},
      {"MailDto", "content: 'x'", "22 01 78"},
      {"BanInfoDto", "expire_at {}", "1A 00"},
      {"RouletteTemplateDto", "id: 1 is_special: true pockets { currency_multiple {} }",
       "08 01 1A 02 12 00 20 01"},
      {"StageTemplateDto", "puzzle_rating_d: 1.5", "A5 02 00 00 C0 3F"},
      {"StageTemplateDto", "internal_time_over_factor_b: 1.5 reward_ids_on_end_play: 1",
       "85 01 00 00 C0 3F C2 01 01 01"},
      {"ShopProductTemplateDto", "payout_ticket_template_ids: [1, 2]", "32 02 01 02"},
      {"ShopProductTemplateDto", "price { template_id: 1 value: -30 }",
       "22 0D 08 01 10 E2 FF FF FF FF FF FF FF FF 01"},
      {"IncomeTemplateDto", "period: 1.5", "1D 00 00 C0 3F"},
      {"TicketTemplateDto", "roles: ['a', '']", "1A 01 61 1A 00"},
      {"HintCostTemplateDto", "step_idx: 1 num_hints: 2 product_id: 'h'", "08 01 12 01 68 20 02"},
      {"DailyRewardDto", "trigger: DAILY_REWARD_TRIGGER_TYPES_END_MAIN_PLAY", "10 01"},
      {"DailyRewardDto", "trigger: 7", "10 07"},
      {"ConfigDto", "metadata {} daily_reward_list {} player_template_list {}",
       "0A 00 2A 00 C2 01 00"},
      {"DeleteAccountReq", "", ""},
      {"DeleteAccountRep", "result: RESULT_TYPES_SUCCEEDED", "08 01"},
      {"SignInWithQorvAuthenticationReq", "id_token: 't' is_agreed_to_terms: true",
       "0A 01 74 10 01"},
      {"AuthTokenSetDto", "access_token_exp_date {}", "12 00"},
      {"RefreshAccessTokenRep",
       "result: 1 access_token: 'a' access_token_exp_date {} refresh_token: 'r' "
       "refresh_token_exp_date {} tokens {} ban_info {}",
       "08 01 12 01 61 1A 00 22 01 72 2A 00 3A 00 42 00"},
      {"EquipSkinItemReq", "item_id: 5", "08 05"},
      {"GetAllSkinItemsRep", "result: 1 items {} items {}", "08 01 12 00 12 00"},
      {"SetPlayerCurrencyItemRep", "result: 1 new_value: 5", "08 01 18 05"},
      {"EnterGameReq", "client_version: '1.0.0'", "0A 05 31 2E 30 2E 30"},
      {"IsPlayerNicknameAvailableRep", "result: RESULT_TYPES_PLAYER_NICKNAME_IN_USE", "08 66"},
      {"DeleteMailReq", "mail_id: 300", "08 AC 02"},
      {"StartMainPlayRep", "competition {}", "52 00"},
      {"StartMainPlayRep", "received_hints: 'U' num_max_hints: 3", "48 03 62 01 55"},
      {"EndMainPlayRep", "daily_play_reward_receipt {}", "82 01 00"},
      {"MarkAsAchievedRep", "achieved_at {}", "12 00"},
      {"DeletePuzzlesByHashReq", "hashes: ['', 'h']", "0A 00 0A 01 68"},
  };
  for (const auto& [type, fields, bytes] : kCases) {
    SCOPED_TRACE(std::string(type) + " " + fields);
    const auto message = Make(type, fields);
    EXPECT_EQ(ToHex(ToBytes(*message)), bytes);
    EXPECT_EQ(CalculateSize(*message), FromHex(bytes).size());

    // Reads the expected bytes rather than those just written, so the reader is tested even where
    // the writer fails.
    const auto parsed = Make(type);
    ParseInto(FromHex(bytes), *parsed);
    EXPECT_TRUE(Equals(*parsed, *message));
  }
}

TEST(Message, RewritesWhatItReadInItsOwnForm) {
  // In the first case 1 and 300 come as single records and 2 in a packed run; they leave as one
  // run of four bytes, 01 02 AC 02. Dropping a nested -0.0 also shortens the lengths around it: 12
  // 05 becomes 12 00, and 1A 07 becomes 1A 02.
  const struct {
    const char* name;
    const char* type;
    const char* read;
    const char* written;
  } kCases[] = {
      {"packed and single runs join", "RatedPuzzlePoolDto", "10 01 12 01 02 10 AC 02",
       "12 04 01 02 AC 02"},
      {"lists go in number order", "ItemCollectionDto", "22 00 0A 00", "0A 00 22 00"},
      {"an unknown field goes last", "PurchaseRecordDto", "20 07 2A 00", "2A 00 20 07"},
      {"a message without fields keeps them too", "UpdateRecordRep", "08 01", "08 01"},
      {"another wire type is unknown", "StatDto", "0A 01 05 10 02", "10 02 0A 01 05"},
      {"two records of the oneof merge", "StartMainPlayRep", "52 03 1A 01 55 52 02 0A 00",
       "52 05 0A 00 1A 01 55"},
      {"-0.0 is not written", "IncomeItemDto", "08 03 1D 00 00 00 80", "08 03"},
      {"nor deep inside", "RouletteTemplateDto", "1A 07 12 05 15 00 00 00 80", "1A 02 12 00"},
      {"its bytes are, where they are no float of ours", "StatDto", "7D 00 00 00 80",
       "7D 00 00 00 80"},
      {"NaN is written", "IncomeItemDto", "1D 01 00 C0 7F", "1D 01 00 C0 7F"},
  };
  for (const auto& [name, type, read, written] : kCases) {
    const auto message = Make(type);
    ParseInto(FromHex(read), *message);
    EXPECT_EQ(ToHex(ToBytes(*message)), written) << name;
  }
}

TEST(Message, RefusesBrokenBytesAndKeepsNoneOfThem) {
  // Each begins with a valid id of 1, which would remain if the target were filled during reading.
  // Then come a tag without its value, a text of 5 bytes with 1 present, a number whose last byte
  // promises another, field number 0 and the undefined wire type 7.
  for (const char* bytes : {"08 01 18", "08 01 12 05 61", "08 01 18 80", "08 01 00", "08 01 0F"}) {
    PuzzleDto puzzle;
    EXPECT_THROW(ParseInto(FromHex(bytes), puzzle), DecodingError) << bytes;
    EXPECT_EQ(puzzle, PuzzleDto());
  }
}

TEST(Message, ComparesAndHashesByValue) {
  // Floats compare by their bits, so 0.0 differs from -0.0 although neither is written: unequal
  // messages can give the same bytes. Unknown fields count too, but their order matters only among
  // records of the same number.
  const struct {
    const char* name;
    const char* a;
    const char* b;
    bool equal;
  } kCases[] = {
      {"NaN of the same bits", "1D 00 00 C0 7F", "1D 00 00 C0 7F", true},
      {"NaN of other bits", "1D 00 00 C0 7F", "1D 01 00 C0 7F", false},
      {"the two zeros", "1D 00 00 00 80", "", false},
      {"empty and absent", "32 00", "", false},
      {"an unknown field", "08 01 10 01", "08 01", false},
      {"unknown fields in another order", "32 04 18 01 20 02", "32 04 20 02 18 01", true},
      {"the values of one in another order", "10 01 10 02", "10 02 10 01", false},
  };
  for (const auto& [name, a, b, equal] : kCases) {
    const auto first = Parse<IncomeItemDto>(FromHex(a));
    const auto second = Parse<IncomeItemDto>(FromHex(b));
    EXPECT_EQ(first == second, equal) << name;
    // Unequal messages could collide in principle; these pairs must not, so that a hash which
    // overlooks such a difference is noticed.
    EXPECT_EQ(Hash(first) == Hash(second), equal) << name;
  }
  // Neither has a field set, so the type alone tells them apart.
  EXPECT_FALSE(Equals(CurrencyItemDto(), StatDto()));
}

TEST(Message, MergesOnlyWhatIsSet) {
  const auto ticket = Make("TicketTemplateDto", "id: 1 name: 'a' duration: 2 roles: 'x'");
  // A duration of -0.0 counts as unset, so the 2 survives. The name is replaced, while roles are
  // appended.
  MergeFrom(*ticket, *Make("TicketTemplateDto", "name: 'b' duration: -0.0 roles: 'y'"));
  EXPECT_EQ(ToString(*ticket), R"({"id":1,"name":"b","roles":["x","y"],"duration":2})");
}

TEST(Message, ReadsWellInALog) {
  // The 64-bit id is quoted, as in protobuf's JSON mapping. Result 101 has a name; 120 below has
  // none and appears as its number.
  EXPECT_EQ(ToString(*Make("EnterGameRep", "result: 101 player { id: 7 } server_time {}")),
            R"({"result":"RESULT_TYPES_PLAYER_NOT_FOUND","player":{"id":"7"},)"
            R"("serverTime":"1970-01-01T00:00:00Z"})");
  EXPECT_EQ(ToString(*Make("StartSharePlayRep", "result: 120 time_limit: -0.0")),
            R"({"result":120})");
  EXPECT_EQ(MemberName(RESULT_TYPES_PLAYER_NOT_FOUND), "PlayerNotFound");
  EXPECT_EQ(MemberName(static_cast<ResultTypes>(120)), "120");
}

}  // namespace
}  // namespace Plovik
