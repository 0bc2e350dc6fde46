/*
 * Parses the localization table once, then answers each lookup from a map keyed by row key. The
 * calls are layered: LocalizeDuration uses LocalizeCount, which uses Localize, which uses
 * TryLocalize. A missing row therefore comes out as empty text at every level, not as an
 * exception.
 */
#include "app/core/content/localization_control.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include <fmt/args.h>
#include <nlohmann/json.hpp>

#include "app/core/manager.h"
#include "app/core/manager_config.h"
#include "base/text.h"

namespace PZ {

void from_json(const nlohmann::json& json, PZLocalizationControl::Table::Row& row) {
  // The defaults cover only an absent language; a null or a number in its place still throws.
  row = {json.at("key"), json.value("english", ""), json.value("korean", "")};
}

void PZLocalizationControl::Initialize(PZManager& manager) {
  Table table;
  nlohmann::json::parse(manager.config().localizationTable).at("rows").get_to(table.rows);
  for (const Table::Row& row : table.rows) {
    if (!keyToRowDict_.emplace(row.key, row).second) {
      throw std::runtime_error(fmt::format("Two texts have the key \"{}\".", row.key));
    }
  }
}

bool PZLocalizationControl::TryLocalize(std::string_view key, std::string& result) const {
  const auto row = IsBlank(key) ? keyToRowDict_.end() : keyToRowDict_.find(key);
  const bool found = row != keyToRowDict_.end();
  // Overwritten on failure too, so a caller's earlier text doesn't survive a miss.
  result = found ? row->second.english : std::string();
  return found;
}

std::string PZLocalizationControl::Localize(std::string_view key,
                                            const std::vector<std::string>& args) const {
  std::string text;
  if (!TryLocalize(key, text) || args.empty()) return text;

  fmt::dynamic_format_arg_store<fmt::format_context> values;
  for (const std::string& value : args) values.push_back(value);
  // The arguments are all strings, so a numeric format such as {0:d} in a text throws, as does an
  // index past the last argument.
  return fmt::vformat(text, values);
}

std::string PZLocalizationControl::LocalizeCount(std::string_view key, long long count) const {
  return Localize(fmt::format("{}{}", key, count == 1 ? "One" : "Other"), {std::to_string(count)});
}

std::string PZLocalizationControl::LocalizeDuration(std::chrono::seconds time) const {
  // 61 seconds become 2 minutes. Zero and negative times become 1, so at least one count below is
  // positive.
  const long long minutes =
      std::max<long long>(std::chrono::ceil<std::chrono::minutes>(time).count(), 1);
  const long long counts[] = {minutes / (24 * 60), minutes / 60 % 24, minutes % 60};
  const std::string units[] = {LocalizeCount("DurationDays", counts[0]),
                               LocalizeCount("DurationHours", counts[1]),
                               LocalizeCount("DurationMinutes", counts[2])};
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < std::size(counts) && parts.size() < 2; ++i) {
    // Below the largest unit, a zero is left out rather than said.
    if (counts[i] > 0) {
      parts.push_back(units[i]);
    } else if (!parts.empty()) {
      // 1445 minutes give the counts 1, 0 and 5: the zero hours end the search, and the result is
      // one day without the 5 minutes.
      break;
    }
  }
  return parts.size() == 1 ? parts[0] : Localize("DurationPair", parts);
}

}  // namespace PZ
