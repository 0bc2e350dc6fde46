#include "platform/device/preferences.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

#include "platform/engine/log.h"

namespace PZ {
namespace {

QString Name(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

Preferences::Preferences(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code failure;
  std::filesystem::create_directories(folder_, failure);
  QSaveFile probe(Name(folder_ / "probe"));  // Never committed, and so never left behind.
  if (failure || !probe.open(QFile::WriteOnly)) {
    throw std::runtime_error(
        fmt::format("Cannot write to {}: {}", folder_.string(),
                    failure ? failure.message() : probe.errorString().toStdString()));
  }
}

std::optional<std::string> Preferences::Get(std::string_view key) const {
  QFile file(folder_ / key);
  if (!file.open(QFile::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

void Preferences::Set(std::string_view key, std::string_view text) {
  QSaveFile file(Name(folder_ / key));
  const bool stored =
      file.open(QFile::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
      file.write(text.data(), std::ssize(text)) == std::ssize(text) && file.commit();
  if (!stored) Log::Error("Cannot store {}: {}", key, file.errorString().toStdString());
}

bool Preferences::Has(std::string_view key) const { return QFile::exists(folder_ / key); }

void Preferences::Delete(std::string_view key) { QFile::remove(folder_ / key); }

}  // namespace PZ
