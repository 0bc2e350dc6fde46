#pragma once

#include <QByteArray>
#include <QUrl>
#include <string>
#include <string_view>

// The files under assets/ are compiled into the game, and named by their path below that folder.
namespace PZ {

QUrl AssetUrl(std::string_view path);

// Throws for an asset that does not exist.
QByteArray ReadAsset(std::string_view path);
inline std::string ReadTextAsset(std::string_view path) { return ReadAsset(path).toStdString(); }

}  // namespace PZ
