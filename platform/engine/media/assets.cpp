/*
 * Finds and reads the assets in Qt's compiled-in resources.
 */
#include "platform/engine/media/assets.h"

#include <QFile>
#include <stdexcept>

namespace PZ {

QUrl AssetUrl(std::string_view path) {
  return QUrl(QStringLiteral("qrc:/Plovik/") + QString::fromUtf8(path));
}

QByteArray ReadAsset(std::string_view path) {
  // QFile takes a colon, not the qrc scheme: a/b.ogg opens as :/Plovik/a/b.ogg.
  QFile file(':' + AssetUrl(path).path());
  if (!file.open(QFile::ReadOnly)) {
    throw std::runtime_error("There is no asset " + std::string(path) + ".");
  }
  return file.readAll();
}

}  // namespace PZ
