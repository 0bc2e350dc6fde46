/*
 * Checks the JSON form that spells out default values, first as exact text, then by writing a
 * config and reading it back. Reading is lenient about members that are unknown or missing, but a
 * value of the wrong kind or range throws a DecodingError that names the trouble. In that case the
 * target message must keep what it held before.
 */
#include "protocol/messages/plain_json.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include "protocol/messages/dtos.h"
#include "tests/protocol/support.h"

namespace Plovik {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(PlainJson, WritesEveryFieldInDeclarationOrder) {
  auto roulette = Parse<RouletteTemplateDto>(FromHex("08 01 78 05"));  // With an unknown field.
  // The float nearest to 0.1 must appear as 0.1, not with the digits it gains when widened to a
  // double. The second pocket shows that an unset message becomes null.
  roulette.add_pockets()->mutable_currency_multiple()->set_multiple(0.1f);
  roulette.add_pockets();
  EXPECT_EQ(ToPlainJson(roulette),
            R"({"Id":1,"Name":"","IsSpecial":false,"Pockets":[)"
            R"({"Rate":0,"CurrencyMultiple":{"TemplateId":0,"Multiple":0.1},"ProductId":""},)"
            R"({"Rate":0,"CurrencyMultiple":null,"ProductId":""}]})");

  ConfigMetadataDto metadata;
  metadata.mutable_updated_at()->set_seconds(9007199254740993);  // No double holds it.
  EXPECT_EQ(ToPlainJson(metadata),
            R"({"Hash":"","UpdatedAt":{"Seconds":9007199254740993,"Nanos":0}})");
}

TEST(PlainJson, ReadsBackTheTablesThatItWrote) {
  ConfigDto config;
  // Stops the test if the text is refused, since a half-filled config could pass the round trip.
  // Message equality goes by bits, so the sign of -0.0 must survive, and so must NaN and the
  // infinities, for which JSON has no number.
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(
    metadata { hash: "h\"\n" updated_at { seconds: -9223372036854775808 nanos: 999999999 } }
    stage_template_list {
      id: -2147483648 name: "\354\226\274\354\235\214" type: MAIN_STAGE_TYPES_BOSS
      has_time_limit: true time_limit: 3.4028235e38 rating_k: 1e-45 rating_a: -0.0
      rating_b: 7.038531e-26 puzzle_rating_a: nan puzzle_rating_b: inf puzzle_rating_c: -inf
      goal_currency_item {} reward_ids_on_end_play: [3, 0, 2147483647]
    }
    stage_template_list {}
    restricted_nickname_list: ["admin", ""]
    daily_reward_list { trigger: 7 })",
                                                            &config));
  EXPECT_EQ(ParsePlainJson<ConfigDto>(ToPlainJson(config)), config);
}

TEST(PlainJson, OverlooksExtraAndMissingMembers) {
  // An unknown member is skipped at any depth: a skipper that recursed would need 100,000 nested
  // calls here.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  TicketTemplateDto expected;
  expected.set_duration(2);
  EXPECT_EQ(
      ParsePlainJson<TicketTemplateDto>(R"({"Old":)" + deep + R"(,"Roles":null,"Duration":2})"),
      expected);
}

TEST(PlainJson, NamesWhatItCannotReadAndChangesNothing) {
  // The cases that carry an Id of 2 before their error would overwrite the 1 set below if fields
  // were stored while reading. The whole numbers lie one beyond the 32-bit range at either end,
  // and 1e39 fits a double but not a float.
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"Id":2,)", "parse error"},
      {R"(null)", "not a JSON object"},
      {R"({"Id":2,"Name":null})", "StageTemplateDto.Name is not a text"},
      {R"({"Id":2147483648})", "Id is not a whole number"},
      {R"({"Id":-2147483649})", "Id is not a whole number"},
      {R"({"Type":1.5})", "Type is not a whole number"},
      {R"({"HasTimeLimit":1})", "HasTimeLimit is not true or false"},
      {R"({"TimeLimit":"soon"})", "TimeLimit is not a number"},
      {R"({"TimeLimit":1e39})", "overflow"},
      {R"({"RewardIdsOnEndPlay":3})", "RewardIdsOnEndPlay is not a list"},
      {R"({"CurrencyItemMultipleInPlay":[null]})", "is not an object"},
  };
  for (const auto& example : kCases) {
    StageTemplateDto stage;
    stage.set_id(1);
    EXPECT_THAT([&] { ParsePlainJsonInto(example.first, stage); },
                ThrowsMessage<DecodingError>(HasSubstr(example.second)));
    EXPECT_EQ(stage.id(), 1) << example.first;
  }
}

}  // namespace
}  // namespace Plovik
