#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/control.h"

namespace PZ {

// Turns keys into the texts that the player reads. The table carries Korean too; English is shown.
class PZLocalizationControl : public PZControl {
 public:
  struct Table {
    struct Row {
      std::string key;
      std::string english;
      std::string korean;
    };

    std::vector<Row> rows;
  };

  // Throws for a row without a key, and for two rows with the same.
  void Initialize(PZManager& manager) override;

  bool TryLocalize(std::string_view key, std::string& result) const;
  // Empty for an unknown key. With arguments, they replace {0}, {1}... and {{ stands for a brace.
  std::string Localize(std::string_view key, const std::vector<std::string>& args = {}) const;
  // The text of a count, {0}: the key's row ending in "One" for one, and in "Other" for any other.
  std::string LocalizeCount(std::string_view key, long long count) const;
  // A time to come in its two largest units, rounded up to the minute: "2 days and 3 hours".
  std::string LocalizeDuration(std::chrono::seconds time) const;

 private:
  std::map<std::string, Table::Row, std::less<>> keyToRowDict_;
};

}  // namespace PZ
