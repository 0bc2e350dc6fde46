/*
 * Checks how version texts and content-delivery files are read, fetched again and turned into
 * advertising rules. The parsing tests pass texts straight to Version::Parse() and FromJson(). The
 * test of the fetches runs a whole game against its back end, while the test of the rules sets the
 * account's location, player id and level by hand, since GetAdValue() and GetAdClass() choose by
 * them.
 */
#include <gmock/gmock.h>

#include "app/core/manager.h"
#include "app/game/tiklo_control.h"
#include "app/online/account_control.h"
#include "app/online/cdn_config_control.h"
#include "app/online/version.h"
#include "tests/support/online_game.h"

namespace PZ {
namespace {

TEST(Version, ComparesNumberByNumberAndRefusesOtherTexts) {
  std::vector<Version> versions;
  for (const char* text : {"0.9.9.9", "1.2", "1.2.0", "1.2.0.0", "1.2.1", "1.9", "1.10", "2.0"}) {
    versions.push_back(Version::Parse(text).value());
  }
  // Finds the first neighbours that do not strictly ascend, so end() means that each version is
  // less than the next. Hence "1.2" sorts before "1.2.0", though the missing part might pass for a
  // zero, and 1.9 sorts before 1.10.
  EXPECT_EQ(std::ranges::adjacent_find(versions, std::greater_equal()), versions.end());

  // A lone number, empty parts, a fifth part, a sign, letters, and a part too large for 32 bits.
  for (const char* text :
       {"", "1", "1.", ".1.2", "1..2", "1.2.3.4.5", "1.-2", "1.2b", "v1.2", "1.99999999999"}) {
    EXPECT_FALSE(Version::Parse(text)) << text;
  }
}

TEST(CdnConfig, AFileThatCannotBeReadMeansMaintenanceAndNoAdvertising) {
  CapturedLog log;
  log.Allow("A content-delivery file cannot be read");
  // The last text is valid JSON and says false, but its isReviewState has the wrong type. One such
  // field spoils the whole text, so the answer is still maintenance.
  for (const char* text :
       {"", "null", "[]", "<html>", R"({"isUnderMaintenance": false)",
        R"({"isUnderMaintenance": false, "isReviewState": 7, "adCountries": 7})"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(PZCdnConfigData::FromJson(text).isUnderMaintenance);
    const auto ads = PZCdnAdsSettingsData::FromJson(text);
    EXPECT_EQ(ads.adCountries.size(), 4U);
    EXPECT_EQ(ads.GetAdClass(), nullptr);
  }

  // Fields that are missing, null or unknown do no harm: a null leaves the default text in place,
  // and "later" is passed over.
  const auto sparse = PZCdnConfigData::FromJson(
      R"({"isUnderMaintenance": false, "commonAnnouncement": null, "later": 1})");
  EXPECT_FALSE(sparse.isUnderMaintenance);
  EXPECT_EQ(sparse.commonAnnouncement, "announcement");
}

TEST(CdnConfig, IsFetchedAgainEachMinuteAndKeptWhenThatFails) {
  OnlineGame game;
  game.log.Allow("Cannot compare the versions");
  game.EnterLobby();
  PZCdnConfigControl& cdn = PZManager::cdnConfig();
  cdn.StartToCheckUpdate();
  // Notes the count, moves the clock on and waits for a further fetch and its response. The two
  // seconds after that show that a minute brings one fetch and not several.
  const auto passAMinute = [&] {
    const int fetches = game.RequestCount("globalConfig.json");
    game.SkipAhead(std::chrono::minutes(1));
    game.StepUntil(
        [&] { return game.RequestCount("globalConfig.json") > fetches && cdn.GotResponse(); });
    game.Wait(2);
    EXPECT_EQ(game.RequestCount("globalConfig.json"), fetches + 1);
  };

  // Spoils both files for the same poll: one has a version that cannot be parsed, the other cannot
  // be fetched.
  game.OverrideCdnFile("globalConfig.json", R"({"minimumVersion": "soon"})");
  game.FailNext("config.json");
  passAMinute();
  EXPECT_FALSE(cdn.Success());
  // Asked twice, to show that the same bad text is logged once and not at each check.
  EXPECT_FALSE(cdn.TryCheckMinimumVersion());
  EXPECT_FALSE(cdn.TryCheckMinimumVersion());
  EXPECT_EQ(game.log.Count("Cannot compare the versions \"soon\""), 1);

  game.OverrideCdnFile("globalConfig.json", R"({"minimumVersion": "99.0"})");
  game.SkipAhead(std::chrono::minutes(1));
  // Becomes true once the raised minimum has been fetched, so the failures before it did not end
  // the polling.
  game.StepUntil([&] { return cdn.TryCheckMinimumVersion(); }, "the raised minimum");
}

TEST(AdsSettings, TheRuleFollowsCountryIdAndLevel) {
  GameDriver game;
  game.StartUp();
  // The count tells the rules apart.
  auto settings = PZCdnAdsSettingsData::FromJson(R"({"adCountries": [null,
    {"country": 0, "classA": {"adValues": [{"key": 1, "isOn": true, "count": 9},
                                           {"key": 0, "isOn": true, "count": 1},
                                           {"key": 0, "isOn": true, "count": 9}]},
                   "classB": {"isBannerOn": true, "adValues": [{"isOn": true, "count": 2}]}},
    {"country": 2, "classA": null, "classB": {"adValues": [{"isOn": true, "count": 3}]}}]})");
  // Sets the three things a rule depends on and puts the outcome in a word: no rule, a rule that
  // is off, or the rule's count.
  const auto countOfTheRuleFor = [&](const char* location, std::int64_t playerId, int level) {
    PZManager::account().locationCode = location;
    PZManager::account().playerId = playerId;
    PZManager::tiklo().SetLevel(level);
    const auto rule = settings.GetAdValue(EKXAdsType::IngameHint);
    return !rule ? "none" : rule->isOn ? std::to_string(rule->count) : "off";
  };

  // JP has no entry and falls back to country 0. There player 10 gets class A, whose first rule
  // with key 0 has count 1, and player 11 gets class B with count 2. Lower-case "us" is not
  // recognized and falls back too. "US" finds its own entry, whose null class A gives no rule
  // instead of falling back. Level 2 turns a rule off that level 3 has on.
  const struct {
    const char* location;
    std::int64_t playerId;
    int level;
    const char* rule;
  } kCases[] = {{"JP", 10, 2, "off"},  {"JP", 10, 3, "1"},  {"", 11, 3, "2"},
                {"us", 11, 3, "2"},    {"US", 11, 3, "3"},  {"US", 10, 3, "none"},
                {"KR", 10, 3, "none"}, {"", -11, 3, "none"}};
  for (const auto& [location, playerId, level, rule] : kCases) {
    EXPECT_EQ(countOfTheRuleFor(location, playerId, level), rule) << location << ' ' << playerId;
  }

  // The rules stay in place but are off, so the outcome is "off" and not "none".
  settings.TurnOffAllAds();
  EXPECT_EQ(countOfTheRuleFor("", 10, 3), "off");
  EXPECT_EQ(countOfTheRuleFor("", 11, 3), "off");
  // Looks at class B of country 0, chosen by the player 11 set just before. Its banner was on in
  // the text.
  EXPECT_FALSE(settings.GetAdClass()->isBannerOn);

  using Rule = PZCdnAdsSettingsData::AdValue;
  // A count of 0 lets any counter here pass. With a count of 2, counter 4 passes and counter 3
  // does not.
  EXPECT_TRUE(Rule{.count = 0}.CheckCounter(7));
  EXPECT_TRUE(Rule{.count = 2}.CheckCounter(4));
  EXPECT_FALSE(Rule{.count = 2}.CheckCounter(3));
}

}  // namespace
}  // namespace PZ
