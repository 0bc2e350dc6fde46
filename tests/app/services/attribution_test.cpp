/*
 * Checks which usage events and ad payments reach the attribution client, and under which tokens.
 * The fixture sends the same three events and one payment through the game's own control, then
 * hands back its client, whose records the tests read. Each test runs that sequence once, under
 * its own options.
 */
#include <gmock/gmock.h>

#include "app/services/adjust_control.h"
#include "platform/device/ads/ad_network.h"
#include "tests/support/small_tables_test.h"

namespace PZ {
namespace {

using testing::ElementsAre;

class Attribution : public SmallTablesTest {
 protected:
  // The cast to a reference throws if the control holds another kind of client.
  static const LocalAttributionClient& SendEverything() {
    PZAdjustControl& adjust = PZManager::adjust();
    adjust.SendEvent(PZAdjustControl::Event::SignIn);
    adjust.SendEvent(PZAdjustControl::Event::TapToConnect);
    adjust.SendEvent(PZAdjustControl::Event::Rewarded_GamePlayAd);
    adjust.SendAdPaidEvent({.millionths = 2500, .currencyCode = "USD"}, "AdMobRewarded");
    return dynamic_cast<const LocalAttributionClient&>(adjust.client());
  }
};

TEST_F(Attribution, OnlyLogsOffAPhone) {
  const LocalAttributionClient& client = SendEverything();
  EXPECT_TRUE(game.log.Contains("[adjust]SignIn"));
  EXPECT_FALSE(client.config());
  EXPECT_TRUE(client.eventTokens().empty());
  EXPECT_TRUE(client.revenues().empty());
}

TEST_F(Attribution, ReportsByTokenOnAPhoneAndLogsNone) {
  game.options.deployment.platform = Platform::IPhone;
  game.options.deployment.attribution = {
      .appToken = "abcdef123456", .eventTokens = {{"SignIn", "xyz789"}, {"TapToConnect", "N/A"}}};
  Restart();

  const LocalAttributionClient& client = SendEverything();
  EXPECT_EQ(client.config()->appToken, "abcdef123456");
  // Three events were sent but two tokens are expected, so one event must report nothing.
  EXPECT_THAT(client.eventTokens(), ElementsAre("xyz789", testing::MatchesRegex("[a-z0-9]{6}")));
  // 2500 millionths arrive as 0.0025 of the currency.
  EXPECT_THAT(client.revenues(),
              ElementsAre(testing::FieldsAre("admob_sdk", 0.0025, "USD", "AdMobRewarded")));
  EXPECT_FALSE(game.log.Contains("abcdef123456") || game.log.Contains("xyz789"));
}

}  // namespace
}  // namespace PZ
