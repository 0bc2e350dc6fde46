#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "base/named_enum.h"
#include "protocol/rpc/client/https_client.h"

namespace PZ {

// The desktop counts as the editor.
PZ_ENUM(Platform, Desktop, Android, IPhone)

// Every value that differs between installations.
struct Deployment {
  struct Links {
    std::string supportMail = "mailto:support@plovik.example";
    std::string chatGroup = "https://plovik.example/chat";
    std::string terms = "https://plovik.example/terms";
    std::string privacy = "https://plovik.example/privacy";
    std::string androidStore = "https://plovik.example/android";
    std::string iphoneStore = "https://plovik.example/iphone";
  };

  // The ids under which an advertising network knows the game's advertisements.
  struct AdUnits {
    std::string banner = "house-banner";
    std::string interstitial = "house-interstitial";
    std::string rewarded = "house-rewarded";
  };

  struct Attribution {
    std::string appToken = "plovik000000";
    // By the event's name. One that is left out has a built-in token; "N/A" is not reported.
    std::map<std::string, std::string> eventTokens;
  };

  // Reads a JSON file with these members; a missing one keeps its default. Throws an error that
  // names the file and its fault.
  static Deployment Load(const std::filesystem::path& file);

  // What every HTTPS client of the game is given.
  Plovik::Rpc::HttpsOptions https() const {
    return {.caFile = caFile, .socketHost = cdnHost, .socketPath = cdnSocket};
  }

  std::string cdnHost = "cdn.plovik.example";  // Host and port.
  std::string caFile;                          // A certificate to trust beside the system's.
  // A unix-domain socket through which cdnHost is reached, the game's own back end; never read
  // from a file.
  std::string cdnSocket;
  std::string environment = "PRODUCT";  // Or "DEV".
  Platform platform = Platform::Desktop;
  Links links;
  AdUnits adUnits;
  std::string qorvGameId = "house";  // This and the next are for the second advertising network.
  AdUnits qorvPlacements;
  Attribution attribution;
};

}  // namespace PZ
