#pragma once

#include <cstdint>

#include <sys/resource.h>

namespace Plovik::Backend {

// A disk that can be filled: every file that SQLite opens in this process while one lives writes
// nothing and fails as on a full disk, for as long as it is full. One at a time, made before the
// back end opens its database.
class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void Fill();
  void Free();
};

// A limit on the size of the files that this process writes (as ulimit -f sets), under which a
// write past it fails as one on a full disk does, rather than end the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uintmax_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
};

}  // namespace Plovik::Backend
