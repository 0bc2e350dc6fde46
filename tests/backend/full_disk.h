#pragma once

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

}  // namespace Plovik::Backend
