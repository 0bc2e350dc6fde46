#pragma once

#include <filesystem>
#include <string>

#include "base/named_enum.h"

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

  // Reads a JSON file with these members; a missing one keeps its default. Throws an error that
  // names the file and its fault.
  static Deployment Load(const std::filesystem::path& file);

  std::string cdnHost = "cdn.plovik.example";  // Host and port.
  std::string caFile;                          // A certificate to trust beside the system's.
  std::string environment = "PRODUCT";         // Or "DEV".
  Platform platform = Platform::Desktop;
  Links links;
};

}  // namespace PZ
