#include "platform/device/deployment.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace PZ {

void to_json(nlohmann::json& json, Platform platform) { json = EnumName(platform); }

void from_json(const nlohmann::json& json, Platform& platform) {
  const auto parsed = ParseEnum<Platform>(json.get<std::string>());
  if (!parsed) throw std::runtime_error("platform must be Desktop, Android or IPhone");
  platform = *parsed;
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Deployment::Links, supportMail, chatGroup, terms,
                                                privacy, androidStore, iphoneStore)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Deployment::AdUnits, banner, interstitial, rewarded)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Deployment::Attribution, appToken, eventTokens)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Deployment, cdnHost, caFile, environment, platform,
                                                links, adUnits, qorvGameId, qorvPlacements,
                                                attribution)

Deployment Deployment::Load(const std::filesystem::path& file) {
  try {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("it cannot be opened");
    auto deployment = nlohmann::json::parse(stream).get<Deployment>();
    if (deployment.environment != "PRODUCT" && deployment.environment != "DEV") {
      throw std::runtime_error("environment must be PRODUCT or DEV");
    }
    if (!deployment.caFile.empty()) deployment.caFile = file.parent_path() / deployment.caFile;
    return deployment;
  } catch (const std::exception& fault) {
    throw std::runtime_error(
        fmt::format("Cannot use the deployment file {}: {}", file.string(), fault.what()));
  }
}

}  // namespace PZ
