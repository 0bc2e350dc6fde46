/*
 * Checks that the game tables are kept in the device preferences across a restart, and that
 * damaged or rejected ones are not used. Tests change the stored record or the tables, restart the
 * game, and read the server configuration again.
 */
#include "platform/device/device.h"
#include "tests/support/small_tables_test.h"

namespace PZ {
namespace {

using StoredTables = SmallTablesTest;

TEST_F(StoredTables, AreThereAgainAfterARestart) {
  EXPECT_TRUE(Device::Get()
                  .preferences()
                  .Get("Plovik.ConfigDto")
                  ->starts_with(R"({"Metadata":{"Hash":"small")"));
  Restart();
  EXPECT_EQ(PZManager::serverConfig().configHash(), "small");
  EXPECT_EQ(PZManager::serverConfig().config().GetHintCostTemplateByStepIdx(0)->Price()[0].Value,
            -30);
}

TEST_F(StoredTables, ADamagedRecordIsLoggedAndAsksForNewTables) {
  game.log.Allow("the stored game tables");
  int errors = 0;
  // In turn: JSON that breaks off, an array, an object without metadata, and tables in which two
  // skins share an id.
  for (const char* record :
       {"{\"Metadata\":", "[]", "{}",
        R"({"Metadata":{"Hash":"a"},"SkinTemplateList":[{"Id":5},{"Id":5}]})"}) {
    SCOPED_TRACE(record);
    Device::Get().preferences().Set("Plovik.ConfigDto", record);
    Restart();
    EXPECT_EQ(PZManager::serverConfig().configHash(), "");
    // The count runs on over the restarts, so each record must add exactly one error.
    EXPECT_EQ(game.log.Count("the stored game tables"), ++errors);
  }
}

TEST_F(StoredTables, TablesThatDoNotLoadClearTheHashAndAreNotStored) {
  Plovik::ConfigDto bad = SmallTables();
  bad.mutable_metadata()->set_hash("bad");
  // The small tables already have a skin 11, so this second one makes the load fail.
  bad.add_skin_template_list()->set_id(11);

  EXPECT_THROW(PZManager::serverConfig().UpdateConfig(bad), std::runtime_error);
  EXPECT_EQ(PZManager::serverConfig().configHash(), "");
  Restart();
  EXPECT_EQ(PZManager::serverConfig().configHash(), "small");
}

}  // namespace
}  // namespace PZ
