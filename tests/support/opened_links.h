#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

namespace PZ {

// While it exists, the links that the game opens come here and not to the system.
class OpenedLinks : public QObject {
  Q_OBJECT

 public:
  OpenedLinks() {
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
  ~OpenedLinks() override {
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
  }

  Q_INVOKABLE void Open(const QUrl& url) { urls.push_back(url.toString().toStdString()); }

  std::vector<std::string> urls;

 private:
  static constexpr const char* kSchemes[] = {"https", "mailto"};
};

}  // namespace PZ
