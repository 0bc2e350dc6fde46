#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace Plovik::Backend {

// Bytes to be stored as they are, not as text.
struct Blob {
  std::string bytes;
};

// The SQLite file that holds every account. Values reach a statement only as its `?` parameters.
class Database {
 public:
  // Opens the file, or makes it for the owner alone. Throws, and leaves the file as it is, when it
  // is damaged or not ours.
  explicit Database(const std::filesystem::path& path);

  // Rolls back unless it is committed.
  SQLite::Transaction Begin() {
    return SQLite::Transaction(file_, SQLite::TransactionBehavior::IMMEDIATE);
  }

  // A statement that has yet to be stepped to its first row.
  SQLite::Statement Query(const char* sql, const auto&... values) {
    SQLite::Statement statement(file_, sql);
    [[maybe_unused]] int index = 0;
    (Bind(statement, ++index, values), ...);
    return statement;
  }

  // The first column of the first row.
  std::optional<std::int64_t> Number(const char* sql, const auto&... values) {
    SQLite::Statement row = Query(sql, values...);
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getInt64();
  }

  // Tells how many rows were changed.
  int Execute(const char* sql, const auto&... values) { return Query(sql, values...).exec(); }

  // Whether what failed was a write that found no room: a full disk, a quota, or a limit on the
  // size of a file.
  bool IsDiskFull(const SQLite::Exception& error);

  // Tells the new row's id.
  std::int64_t Insert(const char* sql, const auto&... values) {
    Execute(sql, values...);
    return file_.getLastInsertRowid();
  }

 private:
  static void Bind(SQLite::Statement& statement, int index, const auto& value) {
    statement.bind(index, value);
  }
  static void Bind(SQLite::Statement& statement, int index, const Blob& blob) {
    statement.bind(index, blob.bytes.data(), static_cast<int>(blob.bytes.size()));
  }

  void Prepare();

  SQLite::Database file_;
};

}  // namespace Plovik::Backend
