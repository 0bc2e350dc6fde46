#include "base/private_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PZ {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = S_IRWXU;
constexpr mode_t kOwnerReadWrite = S_IRUSR | S_IWUSR;

[[noreturn]] void Fail(const std::string& doing, const fs::path& path, int error) {
  throw FileError(doing + " " + path.string() + ": " + DescribeFileError(error), error);
}

// Writes all of the text, as a write may take only a part of it.
bool WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = EIO;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

FileError::FileError(const std::string& what, int error)
    : std::runtime_error(what), error_(error) {}

std::string DescribeFileError(int error) {
  // A limit on the size of a file (ulimit -f) is as full as a disk to the writer.
  if (error == ENOSPC || error == EDQUOT || error == EFBIG) return "the disk is full";
  return std::strerror(error);
}

void MakePrivateFolder(const fs::path& folder) {
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    if (mkdir(made.c_str(), kOwnerOnly) != 0 && errno != EEXIST)
      Fail("Cannot write to", made, errno);
  }
  struct stat status {};
  if (lstat(folder.c_str(), &status) != 0) Fail("Cannot write to", folder, errno);
  if (S_ISLNK(status.st_mode)) {
    throw FileError(folder.string() + " is a symbolic link, through which nothing is written.",
                    ELOOP);
  }
  if (!S_ISDIR(status.st_mode)) Fail("Cannot write to", folder, ENOTDIR);
  // Such as on a disk mounted read-only, which would otherwise be found out only at its first file.
  if (access(folder.c_str(), W_OK | X_OK) != 0) Fail("Cannot write to", folder, errno);
  if ((status.st_mode & ALLPERMS) == kOwnerOnly) return;
  // A folder that others share, such as /tmp, is not ours to close to them.
  if ((status.st_mode & S_ISVTX) != 0 || status.st_uid != geteuid()) {
    throw FileError(folder.string() + " is shared with others; the game needs a folder of its own.",
                    EPERM);
  }
  if (chmod(folder.c_str(), kOwnerOnly) != 0) {
    Fail("Cannot keep private", folder, errno);
  }
}

void WriteWholeFile(const fs::path& file, std::string_view text) {
  const fs::path draft = fs::path(file) += ".new";
  const int descriptor =
      open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kOwnerReadWrite);
  if (descriptor < 0) Fail("Cannot write", file, errno);
  int error = 0;
  // A draft left by a process that was killed may have been made with other permissions.
  if (fchmod(descriptor, kOwnerReadWrite) != 0 || !WriteAll(descriptor, text) ||
      fsync(descriptor) != 0) {
    error = errno;
  }
  if (close(descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && rename(draft.c_str(), file.c_str()) != 0) error = errno;
  if (error == 0) return;
  unlink(draft.c_str());
  Fail("Cannot write", file, error);
}

std::optional<std::string> ReadWholeFile(const fs::path& file, std::size_t most) {
  // Without waiting for a writer, should the file be a pipe.
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0 && errno == ENOENT) return std::nullopt;
  if (descriptor < 0) Fail("Cannot read", file, errno);
  std::string text;
  int error = 0;
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    error = errno;
  } else if (!S_ISREG(status.st_mode)) {
    error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
  } else if (static_cast<std::uintmax_t>(status.st_size) > most) {
    error = EFBIG;
  } else {
    // Room for a byte more than it has shows a file that grows meanwhile, up to the bound.
    text.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t taken = 0;
    while (true) {
      if (taken == text.size()) {
        if (taken > most) break;
        text.resize(std::min(taken * 2, most + 1));
      }
      const ssize_t got = read(descriptor, text.data() + taken, text.size() - taken);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) error = errno;
      if (got <= 0) break;
      taken += static_cast<std::size_t>(got);
    }
    if (error == 0 && taken > most) error = EFBIG;
    text.resize(taken);
  }
  close(descriptor);
  if (error == EINVAL) {
    throw FileError(file.string() + " is not a plain file, and so is not read.", error);
  }
  if (error == EFBIG) {
    throw FileError(
        file.string() + " is larger than the " + std::to_string(most) + " bytes that it may have.",
        error);
  }
  if (error != 0) Fail("Cannot read", file, error);
  return text;
}

std::optional<FolderLock> FolderLock::TryTake(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) Fail("Cannot open", folder, errno);
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FolderLock(descriptor);
  const int error = errno;
  close(descriptor);
  if (error == EWOULDBLOCK) return std::nullopt;
  Fail("Cannot lock", folder, error);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace PZ
