/*
 * Puts a layer between SQLite and its real file system that can refuse writes on demand, and
 * separately limits the size of the files this process writes. The layer is a copy of the default
 * VFS with its own way of opening: each file it opens carries the real file behind it, and each
 * call goes on to that one. The state is global to the process, because SQLite keeps pointers to
 * the VFS and its methods.
 */
#include "tests/backend/full_disk.h"

#include <atomic>
#include <csignal>
#include <stdexcept>

#include <sqlite3.h>

namespace Plovik::Backend {
namespace {

// Atomic, as a test may set it while another thread writes to the database.
std::atomic<bool> isFull = false;
bool isMade = false;
// The real one, to which every call goes on; kept for the files that were opened through ours.
sqlite3_vfs* disk = nullptr;
sqlite3_vfs fillable;

// Ours, with the real file after it.
struct File {
  sqlite3_file base;
};

// Steps over our own struct to the real file, which starts right behind it in the same block from
// SQLite.
sqlite3_file* Real(sqlite3_file* file) { return &(reinterpret_cast<File*>(file) + 1)->base; }

// Version 1 has no methods for shared memory or mapped files, so SQLite makes do without them.
const sqlite3_io_methods kMethods = {
    .iVersion = 1,
    .xClose = [](sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); },
    .xRead =
        [](sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
          return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
        },
    .xWrite =
        [](sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
          // Only writes are refused; reading, truncating and syncing go on as before.
          if (isFull) return SQLITE_FULL;
          return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
          return Real(file)->pMethods->xTruncate(Real(file), size);
        },
    .xSync = [](sqlite3_file* file,
                int flags) { return Real(file)->pMethods->xSync(Real(file), flags); },
    .xFileSize =
        [](sqlite3_file* file, sqlite3_int64* size) {
          return Real(file)->pMethods->xFileSize(Real(file), size);
        },
    .xLock = [](sqlite3_file* file,
                int lock) { return Real(file)->pMethods->xLock(Real(file), lock); },
    .xUnlock = [](sqlite3_file* file,
                  int lock) { return Real(file)->pMethods->xUnlock(Real(file), lock); },
    .xCheckReservedLock =
        [](sqlite3_file* file, int* isReserved) {
          return Real(file)->pMethods->xCheckReservedLock(Real(file), isReserved);
        },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
          return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
        },
    .xSectorSize = [](sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); },
};

int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  const int result = disk->xOpen(disk, name, Real(file), flags, outFlags);
  // SQLite closes a file whose methods are set, even if opening it failed, so ours are set exactly
  // when the real ones are.
  file->pMethods = Real(file)->pMethods ? &kMethods : nullptr;
  return result;
}

}  // namespace

FullDisk::FullDisk() {
  if (isMade) throw std::logic_error("There is a fillable disk already.");
  isMade = true;
  disk = sqlite3_vfs_find(nullptr);
  fillable = *disk;
  // SQLite allocates this many bytes a file, which must hold both structs.
  fillable.szOsFile = static_cast<int>(sizeof(File)) + disk->szOsFile;
  fillable.zName = "fillable";
  fillable.xOpen = Open;
  sqlite3_vfs_register(&fillable, /*makeDflt=*/1);
}

FullDisk::~FullDisk() {
  // The real one becomes the default again before ours goes.
  sqlite3_vfs_register(disk, /*makeDflt=*/1);
  sqlite3_vfs_unregister(&fillable);
  isMade = false;
  isFull = false;
}

void FullDisk::Fill() { isFull = true; }

void FullDisk::Free() { isFull = false; }

FileSizeLimit::FileSizeLimit(std::uintmax_t bytes) {
  getrlimit(RLIMIT_FSIZE, &before_);
  // By default this signal ends the process; ignored, it lets the write fail with an error. It is
  // ignored before the limit applies.
  std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit changes, since a lowered hard one could not be raised again without
  // privilege.
  const rlimit limit{.rlim_cur = bytes, .rlim_max = before_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &before_);
  std::signal(SIGXFSZ, SIG_DFL);
}

}  // namespace Plovik::Backend
