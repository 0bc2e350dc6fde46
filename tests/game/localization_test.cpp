#include <QDirIterator>
#include <QRegularExpression>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "play/ui/popups/nickname_change_popup.h"
#include "tests/backend/test_client.h"

namespace PZ {
namespace {

using Plovik::Backend::ReadFile;
using testing::IsEmpty;

// What the pattern's group matches in the templates, the code and the tuning table.
std::set<std::string> FindInSources(const QString& pattern) {
  const QRegularExpression expression(pattern);
  std::set<std::string> found;
  for (const char* folder : {"/assets", "/app", "/play", "/platform"}) {
    QDirIterator files(PLOVIK_SOURCE_DIR + QString(folder),
                       {"*.qml", "*.cpp", "*.h", "tuning.json"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString text = QString::fromStdString(ReadFile(files.next().toStdString()));
      for (const auto& match : expression.globalMatch(text)) {
        found.insert(match.captured(1).toStdString());
      }
    }
  }
  return found;
}

TEST(Localization, EveryKeyHasBothLanguagesAndEveryRowIsUsed) {
  // `headerKey: "Name"`, either arm of `key: isOn ? "Name" : "Other"`, and `Localize("Name")`.
  std::set<std::string> wanted =
      FindInSources(R"re((?:[kK]ey"?:(?:[^;,}\n]*[?:])? *|Localize\(\s*)"(\w+)"(?! \+))re");
  wanted.merge(FindInSources(R"re([kK]ey:[^;,}\n]*\? *"(\w+)")re"));
  for (const auto result : EnumMembers<EPZNicknameCheckResult>()) wanted.emplace(EnumName(result));
  // A count's text has a row for one, and one for any other number.
  for (const std::string& key : FindInSources(R"re(LocalizeCount\(\s*"(\w+)")re")) {
    wanted.insert({key + "One", key + "Other"});
  }
  for (const auto& upgrade : Plovik::Backend::GameTables().config().tiklo_upgrade_template_list()) {
    wanted.insert(fmt::format("TikloLevel{}", upgrade.level()));
  }
  // A template may also pick a key from a list.
  const std::set<std::string> quoted = FindInSources(R"re("(\w+)")re");

  const auto table =
      nlohmann::json::parse(ReadFile(PLOVIK_SOURCE_DIR "/assets/client/localization.json"));
  for (const auto& row : table.at("rows")) {
    const std::string key = row.at("key");
    EXPECT_TRUE(wanted.erase(key) > 0 || quoted.contains(key)) << key << " is never used";
    EXPECT_NE(row.value("english", ""), "") << key;
    EXPECT_NE(row.value("korean", ""), "") << key;
  }
  EXPECT_THAT(wanted, IsEmpty()) << "These keys have no row";
}

}  // namespace
}  // namespace PZ
