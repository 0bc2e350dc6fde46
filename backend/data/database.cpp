#include "backend/data/database.h"

#include <cerrno>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>
#include <sqlite3.h>

namespace Plovik::Backend {
namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyMilliseconds = 5000;

// A rollback journal, as a write-ahead log would be merged even into a file found damaged.
constexpr const char* kSettings = R"sql(
PRAGMA journal_mode = TRUNCATE;
PRAGMA synchronous = FULL;
PRAGMA foreign_keys = ON;
PRAGMA secure_delete = ON;
PRAGMA cache_size = -512;
)sql";

// Times are seconds since the Unix epoch. A player has the id of its account.
constexpr const char* kSchema = R"sql(
CREATE TABLE accounts (
  id            INTEGER PRIMARY KEY AUTOINCREMENT,
  id_token_hash TEXT NOT NULL UNIQUE
);
CREATE TABLE tokens (
  hash       TEXT PRIMARY KEY,
  kind       TEXT NOT NULL,
  account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
  expires_at INTEGER NOT NULL
);
CREATE TABLE players (
  id              INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
  nickname        TEXT NOT NULL UNIQUE COLLATE NOCASE,
  level           INTEGER NOT NULL DEFAULT 0,
  stage_counter   INTEGER NOT NULL DEFAULT 0,
  guide_id        INTEGER NOT NULL DEFAULT 0,
  guide_progress  INTEGER NOT NULL DEFAULT 0,
  daily_reward_at INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE currencies (
  player_id   INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
  template_id INTEGER NOT NULL,
  amount      INTEGER NOT NULL CHECK (amount >= 0),
  PRIMARY KEY (player_id, template_id)
);
CREATE TABLE incomes (
  player_id   INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
  template_id INTEGER NOT NULL,
  paid_at     INTEGER NOT NULL,
  PRIMARY KEY (player_id, template_id)
);
CREATE TABLE skins (
  id          INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id   INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
  template_id INTEGER NOT NULL,
  part_id     INTEGER NOT NULL,
  is_equipped INTEGER NOT NULL,
  UNIQUE (player_id, template_id)
);
-- A play keeps its three replies, so that a repeated call is answered as the first was.
CREATE TABLE plays (
  id          INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id   INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
  puzzle_id   INTEGER NOT NULL,
  solution    TEXT NOT NULL,
  hint_count  INTEGER NOT NULL DEFAULT 0,
  base_coins  INTEGER NOT NULL DEFAULT 0,
  start_reply BLOB NOT NULL,
  end_reply   BLOB,  -- Null or empty until that call.
  claim_reply BLOB
);
CREATE INDEX plays_of_player ON plays (player_id);
)sql";

std::runtime_error LeftAsItIs(const std::filesystem::path& path, const char* reason) {
  return std::runtime_error(fmt::format(
      "Cannot use the database {}: {}. It was left as it is; restore it, or move it away to start "
      "anew.",
      path.string(), reason));
}

// A fault told whole, which is passed on as it is.
class Refusal : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The database is whole, and is only to be given room.
Refusal DiskFull(const std::filesystem::path& path) {
  return Refusal(
      fmt::format("Cannot use the database {}: the disk is full. Free some space, and start again.",
                  path.string()));
}

// What it points to may be anyone's.
const std::filesystem::path& NoLink(const std::filesystem::path& path) {
  if (std::filesystem::is_symlink(path)) throw std::runtime_error("it is a symbolic link");
  return path;
}

// The rollback journal beside the database, which SQLite reads at the start when it is there: not
// through a link, which may point to anyone's file, nor from a folder or a pipe, on which it would
// wait without end.
const std::filesystem::path& NoStrangeJournal(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  const fs::path journal = fs::path(path) += "-journal";
  std::error_code unknown;
  const fs::file_status status = fs::symlink_status(journal, unknown);
  const auto refuse = [&](std::string_view what) {
    throw Refusal(fmt::format(
        "Cannot use the database {}: its journal {} is {}, and so is not read. Move it away, "
        "and start again.",
        path.string(), journal.string(), what));
  };
  if (fs::is_symlink(status)) refuse("a symbolic link");
  if (fs::exists(status) && !fs::is_regular_file(status)) refuse("not a plain file");
  return path;
}

}  // namespace

Database::Database(const std::filesystem::path& path) try
    : file_(NoLink(NoStrangeJournal(path)).string(),
            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOFOLLOW,
            kBusyMilliseconds) {
  using std::filesystem::perms;
  std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
  try {
    Prepare();
  } catch (const SQLite::Exception& error) {
    if (IsDiskFull(error)) throw DiskFull(path);
    throw;
  }
} catch (const Refusal&) {
  throw;
} catch (const SQLite::Exception& error) {
  if (error.getErrorCode() == SQLITE_FULL) throw DiskFull(path);
  throw LeftAsItIs(path, error.what());
} catch (const std::exception& error) {
  throw LeftAsItIs(path, error.what());
}

// SQLite tells a full disk as such, but a write that a file-size limit stops as a fault of input
// and output. The database keeps the reason of its own write that failed; one of the journal,
// which is written first and fails alone where the limit leaves it no byte, is the reason of the
// call that failed, as SQLite takes it at once.
bool Database::IsDiskFull(const SQLite::Exception& error) {
  if (error.getErrorCode() == SQLITE_FULL) return true;
  if (error.getErrorCode() != SQLITE_IOERR) return false;
  int reason = 0;
  return (sqlite3_file_control(file_.getHandle(), "main", SQLITE_FCNTL_LAST_ERRNO, &reason) ==
              SQLITE_OK &&
          reason == EFBIG) ||
         sqlite3_system_errno(file_.getHandle()) == EFBIG;
}

void Database::Prepare() {
  if (file_.execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
    throw std::runtime_error("it is damaged");
  }
  file_.exec(kSettings);

  SQLite::Transaction transaction = Begin();
  const auto version = Number("PRAGMA user_version");
  if (version == kSchemaVersion) return;
  if (version != 0 || Number("SELECT count(*) FROM sqlite_master") != 0) {
    throw std::runtime_error("it was made by another program or a later version");
  }
  file_.exec(kSchema);
  file_.exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
  transaction.commit();
}

}  // namespace Plovik::Backend
