#include "backend/content_host.h"

#include <regex>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "backend/data/embedded_files.h"
#include "base/private_files.h"

namespace Plovik::Backend {
namespace {

// Far above what a configuration needs.
constexpr std::size_t kMostBytes = 1 << 20;

// One of the three names, and so never more than a name.
std::optional<std::string> FileNameOf(const std::string& path) {
  static const std::regex kFile(R"(/data/(?:PRODUCT|DEV)/)"
                                R"((?:(globalConfig)|[\w-]{1,64}/(config|adsSettings))\.json)");
  std::smatch match;
  if (!std::regex_match(path, match, kFile)) return std::nullopt;
  return match.str(match[1].matched ? 1 : 2) + ".json";
}

}  // namespace

std::optional<std::string> ContentHost::Get(const std::string& path,
                                            const std::string& serverAddress) const {
  const std::optional<std::string> name = FileNameOf(path);
  if (!name) return std::nullopt;

  auto content = nlohmann::json::parse(FindEmbeddedFile("tables/cdn/" + *name).value());
  if (name == "config.json") {
    content["authServerAddress"] = serverAddress;
    content["gameServerAddress"] = serverAddress;
  }

  const std::filesystem::path overridePath = overrideDir_ / *name;
  if (const std::optional<std::string> text = PZ::ReadWholeFile(overridePath, kMostBytes)) {
    const auto overrides = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!overrides.is_object()) {
      throw std::runtime_error(fmt::format("{} is not a JSON object", overridePath.string()));
    }
    content.update(overrides);
  }
  return content.dump(2);
}

}  // namespace Plovik::Backend
