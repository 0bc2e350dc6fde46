/*
 * Reads the JSON file that says which back end and services the game uses. Load takes the text up
 * to a size limit, lets the macros below fill the fields, and then checks the environment and the
 * certificate file. Whatever fails on the way leaves as one error that names the file.
 */
#include "platform/device/deployment.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/private_files.h"

namespace PZ {
namespace {

// Far above what a deployment needs.
constexpr std::size_t kMostBytes = 1 << 20;

}  // namespace

void to_json(nlohmann::json& json, Platform platform) { json = EnumName(platform); }

void from_json(const nlohmann::json& json, Platform& platform) {
  const auto parsed = ParseEnum<Platform>(json.get<std::string>());
  if (!parsed) throw std::runtime_error("platform must be Desktop, Android or IPhone");
  platform = *parsed;
}

// A key that is absent keeps the struct's default, and an unknown one is ignored. cdnSocket is not
// listed, so a file cannot set it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Deployment::Links, supportMail, chatGroup, terms,
                                                privacy, androidStore, iphoneStore)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Deployment::AdUnits, banner, interstitial, rewarded)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Deployment::Attribution, appToken, eventTokens)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Deployment, cdnHost, caFile, environment, platform,
                                                links, adUnits, qorvGameId, qorvPlacements,
                                                attribution)

Deployment Deployment::Load(const std::filesystem::path& file) {
  try {
    const std::optional<std::string> text = ReadWholeFile(file, kMostBytes);
    if (!text) throw std::runtime_error("there is no such file");
    auto deployment = nlohmann::json::parse(*text).get<Deployment>();
    if (deployment.environment != "PRODUCT" && deployment.environment != "DEV") {
      throw std::runtime_error("environment must be PRODUCT or DEV");
    }
    if (!deployment.caFile.empty()) {
      // Relative to the deployment file, not the working directory: "ca.pem" named in
      // conf/game.json becomes conf/ca.pem. An absolute path stays as it is.
      deployment.caFile = file.parent_path() / deployment.caFile;
      // One that is missing may yet be written; one that is something else never serves.
      std::error_code unknown;
      // With an error code this does not throw, and a path that cannot be looked up counts as not
      // existing, so it passes.
      const auto status = std::filesystem::status(deployment.caFile, unknown);
      if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw std::runtime_error(
            fmt::format("caFile {} is not a file of certificates", deployment.caFile));
      }
    }
    return deployment;
  } catch (const std::exception& fault) {
    throw std::runtime_error(
        fmt::format("Cannot use the deployment file {}: {}", file.string(), fault.what()));
  }
}

}  // namespace PZ
