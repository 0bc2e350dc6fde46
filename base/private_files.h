#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Files and folders that are the player's alone. A record is replaced whole or not at all, and a
// symbolic link is never followed to write: what it points to may be anyone's.
namespace PZ {

// A file or folder that could not be made or written, with the system's reason in its text.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& what, int error);

  // The errno.
  int error() const { return error_; }

 private:
  int error_;
};

// The reason for an errno in a few words: "the disk is full" for a full disk, a quota, or a limit
// on the size of a file.
std::string DescribeFileError(int error);

// Makes the folder, and those missing above it, for the owner alone (0700); one of the owner's that
// is there already becomes the owner's alone. Throws FileError where it cannot, or where the folder
// is a symbolic link, no folder, cannot be written, or is shared with others (another's, or one
// such as /tmp).
void MakePrivateFolder(const std::filesystem::path& folder);

// Replaces the file with the text, readable by the owner alone. The text is written beside it,
// synced and renamed over it, so that a failure throws FileError and leaves the old file as it
// was, and a link in its place is replaced rather than followed.
void WriteWholeFile(const std::filesystem::path& file, std::string_view text);

// The whole text of a plain file of at most `most` bytes; nothing where there is no such file.
// Throws FileError where it is something else (a folder, a pipe, a device), is larger, or cannot be
// read, so that a record or a table is never read without end nor waits on a pipe.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t most);

// A folder taken by one process at a time; the lock ends with the object, or with the process.
class FolderLock {
 public:
  // Nothing when another process holds the folder. Throws FileError when it cannot be opened.
  static std::optional<FolderLock> TryTake(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace PZ
