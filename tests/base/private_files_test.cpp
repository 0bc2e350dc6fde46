/*
 * Checks whole-file writes, private folders, bounded reads and folder locks against the real file
 * system. Each test works in a fresh folder that is removed after it, and failures are told apart
 * by the errno value and the text that a FileError carries.
 */
#include "base/private_files.h"

#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace PZ {
namespace {

namespace fs = std::filesystem;
using fs::perms;

// Reads without the code under test, so that a fault in ReadWholeFile cannot hide one in
// WriteWholeFile.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class PrivateFiles : public testing::Test {
 protected:
  PrivateFiles() {
    char name[] = "/tmp/private_files_XXXXXX";
    // mkdtemp writes the final name over the X's, so the name has to be a writable array and not a
    // pointer to a literal.
    folder = mkdtemp(name);
  }
  ~PrivateFiles() override { fs::remove_all(folder); }

  fs::path folder;
};

// A full disk and the other failures of writing are the device test's.
TEST_F(PrivateFiles, AWriteThatFailsLeavesTheOldFileAsItWasAndSaysWhy) {
  const fs::path file = folder / "record";
  WriteWholeFile(file, "old");
  // A folder named record.new stands in the way of the write, which fails with EISDIR. Unlike
  // withdrawn permissions, this stops root too.
  fs::create_directory(fs::path(file) += ".new");
  try {
    WriteWholeFile(file, "new");
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(error.error(), EISDIR);
    EXPECT_NE(std::string(error.what()).find("record: Is a directory"), std::string::npos)
        << error.what();
  }
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(DescribeFileError(ENOSPC), "the disk is full");
}

TEST_F(PrivateFiles, ALinkIsReplacedAndWhatItPointsToStaysAsItWas) {
  const fs::path theirs = folder / "theirs";
  std::ofstream(theirs) << "theirs";
  // The mode 0604 differs from the 0600 expected of the new file, so a change of mode made through
  // the link would show.
  fs::permissions(theirs, perms::owner_read | perms::owner_write | perms::others_read);
  fs::create_symlink(theirs, folder / "record");

  WriteWholeFile(folder / "record", "ours");
  EXPECT_EQ(Read(theirs), "theirs");
  EXPECT_EQ(fs::status(theirs).permissions(),
            perms::owner_read | perms::owner_write | perms::others_read);
  EXPECT_FALSE(fs::is_symlink(folder / "record"));
  EXPECT_EQ(Read(folder / "record"), "ours");
  EXPECT_EQ(fs::status(folder / "record").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(PrivateFiles, FoldersAreTheOwnersAloneAndNoneIsALink) {
  fs::create_directory(folder / "shared");
  fs::permissions(folder / "shared", perms::owner_all | perms::group_all | perms::others_all);
  MakePrivateFolder(folder / "made/inside");
  // A folder that already exists is tightened, here from 0777 to 0700.
  MakePrivateFolder(folder / "shared");
  for (const char* made : {"made", "made/inside", "shared"}) {
    EXPECT_EQ(fs::status(folder / made).permissions(), perms::owner_all) << made;
  }

  fs::create_directory_symlink(folder / "shared", folder / "link");
  // The folder is opened again to 0705, so that the check after the refusal can tell whether the
  // link was followed.
  fs::permissions(folder / "shared", perms::owner_all | perms::others_read | perms::others_exec);
  EXPECT_THROW(MakePrivateFolder(folder / "link"), FileError);
  EXPECT_EQ(fs::status(folder / "shared").permissions(),
            perms::owner_all | perms::others_read | perms::others_exec);

  const perms sharedByAll = perms::all | perms::sticky_bit;  // As /tmp is.
  fs::permissions(folder / "shared", sharedByAll);
  // With the sticky bit, the same open permissions are refused and left alone instead of
  // tightened.
  EXPECT_THROW(MakePrivateFolder(folder / "shared"), FileError);
  EXPECT_EQ(fs::status(folder / "shared").permissions(), sharedByAll);
}

TEST_F(PrivateFiles, AFileIsReadWithinItsBoundAndOnlyWhenItIsPlain) {
  WriteWholeFile(folder / "small", "four");
  WriteWholeFile(folder / "large", std::string(1000, 'x'));
  fs::create_directory(folder / "folder");
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), S_IRUSR | S_IWUSR), 0);  // Read, it would wait.
  fs::create_symlink("/dev/zero", folder / "endless");

  // The bound is inclusive: four bytes pass a bound of four. A missing file is an empty optional
  // and not an error.
  EXPECT_EQ(ReadWholeFile(folder / "small", 4), "four");
  EXPECT_EQ(ReadWholeFile(folder / "missing", 4), std::nullopt);
  const struct {
    const char* name;
    int error;
    const char* says;
  } kRefused[] = {
      {"large", EFBIG, "larger than the 999 bytes"},
      {"folder", EISDIR, "Is a directory"},
      {"pipe", EINVAL, "not a plain file"},
      {"endless", EINVAL, "not a plain file"},
  };
  for (const auto& [name, error, says] : kRefused) {
    try {
      // The bound of 999 is one byte short of the large file's 1000.
      ReadWholeFile(folder / name, 999);
      ADD_FAILURE() << name << " was read";
    } catch (const FileError& failure) {
      EXPECT_EQ(failure.error(), error) << name;
      EXPECT_NE(std::string(failure.what()).find(says), std::string::npos) << failure.what();
    }
  }
}

TEST_F(PrivateFiles, AFolderIsTakenByOneAtATime) {
  std::optional<FolderLock> first = FolderLock::TryTake(folder);
  ASSERT_TRUE(first);
  // Both tries come from one process, so the lock must also keep out a second holder within it.
  EXPECT_FALSE(FolderLock::TryTake(folder));
  first.reset();
  // The lock taken here is a temporary. A folder that does not exist throws, so it is not mistaken
  // for one that is taken.
  EXPECT_TRUE(FolderLock::TryTake(folder));
  EXPECT_THROW(FolderLock::TryTake(folder / "missing"), FileError);
}

}  // namespace
}  // namespace PZ
