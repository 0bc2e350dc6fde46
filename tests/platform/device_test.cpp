/*
 * Runs deployments, preferences, the data directory and the crash reporter against real files, in
 * a new temporary folder for each test. The faults are made with the system's own means, such as
 * pipes, symbolic links, forked writers and a limit on file sizes. A faulty deployment or data
 * directory must throw, while a preference that cannot be read or written is logged and the caller
 * goes on.
 */
#include "platform/device/device.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/crash_reporter.h"
#include "tests/backend/full_disk.h"
#include "tests/support/captured_log.h"

namespace PZ {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DeviceTest : public testing::Test {
 protected:
  std::filesystem::path Write(const char* name, std::string_view text) {
    std::ofstream(folder / name) << text;
    return folder / name;
  }

  // Must stay declared before `folder`, which is initialised from its path; its destructor removes
  // the folder with all that a test wrote.
  QTemporaryDir temporary;
  std::filesystem::path folder = temporary.path().toStdString();
};

TEST_F(DeviceTest, ADeploymentKeepsItsDefaultsAndFindsItsCertificate) {
  const auto deployment = Deployment::Load(
      Write("d.json", R"({"caFile": "ca.pem", "platform": "IPhone", "links": {"terms": "t"}})"));
  EXPECT_EQ(deployment.caFile, folder / "ca.pem");
  EXPECT_EQ(deployment.platform, Platform::IPhone);
  EXPECT_EQ(deployment.links.terms, "t");
  EXPECT_EQ(deployment.links.chatGroup, Deployment().links.chatGroup);
}

TEST_F(DeviceTest, AFaultyDeploymentIsAnErrorThatNamesTheFile) {
  // In turn: no JSON, no object, a number for a text, two unknown names, and a certificate path
  // that leads to the folder itself.
  for (const char* text : {"", "[]", R"({"cdnHost": 7})", R"({"platform": "Toaster"})",
                           R"({"environment": "QA"})", R"({"caFile": "."})"}) {
    EXPECT_THAT([&] { Deployment::Load(Write("d.json", text)); },
                ThrowsMessage<std::runtime_error>(HasSubstr("d.json")))
        << text;
  }
}

TEST_F(DeviceTest, ADeploymentThatIsNoPlainFileSaysWhatItIs) {
  std::filesystem::create_directory(folder / "folder.json");
  // Nobody writes to this pipe, so a load that simply opened it to read would hang here instead of
  // failing.
  ASSERT_EQ(mkfifo((folder / "pipe.json").c_str(), S_IRUSR | S_IWUSR), 0);
  const std::pair<const char*, const char*> kCases[] = {
      {"folder.json", "folder.json: Is a directory"},
      {"pipe.json", "pipe.json is not a plain file"},
      {"missing.json", "missing.json: there is no such file"},
  };
  for (const auto& [name, says] : kCases) {
    EXPECT_THAT([&] { Deployment::Load(folder / name); },
                ThrowsMessage<std::runtime_error>(HasSubstr(says)))
        << name;
  }
}

TEST_F(DeviceTest, ADataDirectoryThatCannotBeWrittenIsAClearError) {
  // A path below a plain file cannot be created even by root, whom mere permissions would not
  // stop.
  EXPECT_THAT([&] { Device(Write("file", "") / "data", {}); },
              ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write to")));
}

TEST_F(DeviceTest, AStoredTextSurvivesAKillWhole) {
  // The two texts differ in letter and length, so a cut or mixed record equals neither.
  const std::string older(200'000, 'a');
  const std::string newer(300'000, 'b');
  Preferences preferences(folder);
  preferences.Set("record", older);

  for (int round = 0; round < 20; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // The delay grows from 300 to 8,850 microseconds over the rounds, so that the kills land at
      // different points of a write. The loop below has no other end, which keeps the child out of
      // the rest of the test.
      ualarm(300 + 450 * round, 0);  // Ends the process in the middle of some write.
      for (bool flip = true;; flip = !flip) preferences.Set("record", flip ? newer : older);
    }
    waitpid(writer, nullptr, 0);
    const auto text = preferences.Get("record");
    ASSERT_TRUE(text == older || text == newer) << "round " << round;
  }
}

TEST_F(DeviceTest, AStoredTextThatCannotBeWrittenStaysAsItWasAndIsLogged) {
  CapturedLog log;
  log.Allow("Cannot write");
  Preferences preferences(folder);
  preferences.Set("record", R"({"bgmOn": false})");
  {
    // The block confines the limit to the second write, so that the first is stored whole.
    const Plovik::Backend::FileSizeLimit full(4);
    preferences.Set("record", R"({"bgmOn": true})");
  }
  EXPECT_EQ(preferences.Get("record"), R"({"bgmOn": false})");
  EXPECT_EQ(log.Count("record: the disk is full"), 1);
}

TEST_F(DeviceTest, AStoredTextIsReadOnlyFromAPlainFileOfARecordsSize) {
  CapturedLog log;
  log.Allow("Cannot read");
  log.Allow("not a plain file");
  log.Allow("bytes that it may have");
  Preferences preferences(folder);
  // One byte more than 16 MiB.
  Write("large", std::string((16 << 20) + 1, 'a'));
  std::filesystem::create_directory(folder / "folder");
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), S_IRUSR | S_IWUSR), 0);  // Read, it would wait.
  for (const char* key : {"large", "folder", "pipe"}) {
    EXPECT_EQ(preferences.Get(key), std::nullopt) << key;
    EXPECT_EQ(log.Count((folder / key).string()), 1) << key;
  }
}

TEST_F(DeviceTest, ACrashLeavesAStackTrace) {
  const std::filesystem::path theirs = Write("theirs", "theirs");
  // The reporter must replace this link, not write through it: the report is then found under the
  // link's name, and the file that it led to keeps its text.
  std::filesystem::create_symlink(theirs, folder / "crash.txt");
  EXPECT_DEATH(
      {
        const CrashReporter reporter({}, folder);
        std::raise(SIGABRT);
      },
      "");
  QFile report(folder / "crash.txt");
  ASSERT_TRUE(report.open(QFile::ReadOnly));
  EXPECT_THAT(report.readAll().toStdString(),
              testing::AllOf(HasSubstr("Aborted"), HasSubstr("platform_tests")));
  QFile untouched(theirs);
  ASSERT_TRUE(untouched.open(QFile::ReadOnly));
  EXPECT_EQ(untouched.readAll().toStdString(), "theirs");
}

}  // namespace
}  // namespace PZ
