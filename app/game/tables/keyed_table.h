#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

#include "app/game/models/handle.h"

namespace PZ {

// Rows in the order in which they came, each under the value of its member `KeyMember`.
template <class Row, auto KeyMember>
class KeyedTable {
 public:
  using Key = std::remove_cvref_t<std::invoke_result_t<decltype(KeyMember), Row>>;

  // Throws, and keeps what it held, when two rows share a key. `name` is for that error.
  void Replace(const char* name, const std::vector<std::shared_ptr<Row>>& rows) {
    decltype(byKey_) byKey;
    for (const std::shared_ptr<Row>& row : rows) {
      const Key& key = std::invoke(KeyMember, *row);
      if (!byKey.emplace(key, row).second) {
        throw std::runtime_error(fmt::format("Two {} rows have the key \"{}\"", name, key));
      }
    }
    byKey_ = std::move(byKey);
    rows_.assign(rows.begin(), rows.end());
  }

  Plovik::Models::Handle<Row> Find(const Key& key) const {
    const auto entry = byKey_.find(key);
    return entry != byKey_.end() ? entry->second : nullptr;
  }

  const Plovik::Models::Handles<Row>& rows() const { return rows_; }

 private:
  Plovik::Models::Handles<Row> rows_;
  std::unordered_map<Key, Plovik::Models::Handle<Row>> byKey_;
};

}  // namespace PZ
