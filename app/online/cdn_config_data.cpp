/*
 * Turns the text of two configuration files into structs: FromJson hands it to ParseOr, and the
 * JSON library finds the from_json functions here by argument-dependent lookup, so they must stay
 * in the structs' namespace.
 */
#include "app/online/cdn_config_data.h"

#include "app/online/json_members.h"

namespace PZ {

using JsonMembers::Read;

void from_json(const nlohmann::json& json, PZCdnGlobalConfigData& data) {
  Read(json, "minimumVersion", data.minimumVersion);
}

void from_json(const nlohmann::json& json, PZCdnConfigData& data) {
  // A member of the wrong type throws, and ParseOr then drops what was read before it and gives a
  // whole default struct.
  Read(json, "targetVersion", data.targetVersion);
  Read(json, "isReviewState", data.isReviewState);
  Read(json, "isUnderMaintenance", data.isUnderMaintenance);
  Read(json, "maintenanceAnnouncement", data.maintenanceAnnouncement);
  Read(json, "showCommonAnnouncement", data.showCommonAnnouncement);
  Read(json, "commonAnnouncement", data.commonAnnouncement);
  Read(json, "authServerAddress", data.authServerAddress);
  Read(json, "gameServerAddress", data.gameServerAddress);
}

PZCdnGlobalConfigData PZCdnGlobalConfigData::FromJson(std::string_view text) {
  return JsonMembers::ParseOr(text, PZCdnGlobalConfigData());
}

PZCdnConfigData PZCdnConfigData::FromJson(std::string_view text) {
  return JsonMembers::ParseOr(text, PZCdnConfigData());
}

}  // namespace PZ
