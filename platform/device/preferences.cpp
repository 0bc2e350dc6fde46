#include "platform/device/preferences.h"

#include <QFile>

#include "base/private_files.h"
#include "platform/engine/log.h"

namespace PZ {
namespace {

// As large as the largest message that the game receives, the tables, may be.
constexpr std::size_t kMostBytes = 16 << 20;

}  // namespace

Preferences::Preferences(std::filesystem::path folder) : folder_(std::move(folder)) {
  MakePrivateFolder(folder_);  // Which also finds out a folder that cannot be written.
}

std::optional<std::string> Preferences::Get(std::string_view key) const {
  try {
    return ReadWholeFile(folder_ / key, kMostBytes);
  } catch (const FileError& failure) {
    Log::Error("{}", failure.what());
    return std::nullopt;
  }
}

void Preferences::Set(std::string_view key, std::string_view text) {
  try {
    WriteWholeFile(folder_ / key, text);
  } catch (const FileError& failure) {
    Log::Error("{}", failure.what());
  }
}

bool Preferences::Has(std::string_view key) const { return QFile::exists(folder_ / key); }

void Preferences::Delete(std::string_view key) { QFile::remove(folder_ / key); }

}  // namespace PZ
