#include "platform/device/device.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <utility>

#include "base/private_files.h"
#include "platform/device/sign_in/game_platform.h"
#include "platform/device/sign_in/player_authentication.h"
#include "platform/engine/log.h"

namespace PZ {
namespace {

Device* current = nullptr;

// How long a program that looks for what opens a link may take to say that it found nothing.
constexpr std::chrono::seconds kLinkTakenAfter(3);

// On a desktop of X or Wayland the system hands a link to this program, and hears nothing of what
// it finds.
std::string DesktopLinkOpener() {
  const QString platform = QGuiApplication::platformName();
  if (platform != "xcb" && platform != "wayland") return {};
  return QStandardPaths::findExecutable(QStringLiteral("xdg-open")).toStdString();
}

const std::filesystem::path& PrivateFolder(const std::filesystem::path& folder) {
  MakePrivateFolder(folder);
  return folder;
}

}  // namespace

Device::Device(const std::filesystem::path& dataDir, Deployment deployment)
    : dataDir_(PrivateFolder(dataDir)),
      deployment_(std::move(deployment)),
      preferences_(dataDir / "preferences") {
  gamePlatform = std::make_unique<AbsentGamePlatform>();
  playerAuthentication = std::make_unique<LocalPlayerAuthentication>(dataDir / "identity");
  current = this;
}

Device::~Device() { current = nullptr; }

Device& Device::Get() {
  if (!current) throw std::logic_error("There is no device.");
  return *current;
}

std::string Device::ApplicationVersion() { return PLOVIK_VERSION; }

std::string Device::UniqueIdentifier() {
  constexpr std::string_view kKey = "DeviceId";
  QUuid id = QUuid::fromString(QString::fromStdString(preferences_.Get(kKey).value_or("")));
  if (id.isNull()) {
    id = QUuid::createUuid();
    preferences_.Set(kKey, id.toString().toStdString());
  }
  return id.toString(QUuid::Id128).toStdString();
}

void Device::OpenUrl(std::string_view url, std::function<void(bool opened)> done) {
  const auto tell = [url = std::string(url), done = std::move(done)](bool opened) {
    if (!opened) Log::Info("Nothing here opens {}", url);
    if (done) done(opened);
  };
  Device* const device = current;
  if (device && !device->linkOpener) device->linkOpener = DesktopLinkOpener();
  if (!device || device->linkOpener->empty()) {
    return tell(QDesktopServices::openUrl(QUrl(QString::fromUtf8(url))));
  }

  // Its answer is its exit status. One that shows the page itself may not end for as long as it
  // does, and is not stopped: it has taken the link.
  auto* const process = new QProcess(qApp);
  auto answered = std::make_shared<bool>(false);
  const auto answer = [tell, answered](bool opened) {
    if (!std::exchange(*answered, true)) tell(opened);
  };
  QObject::connect(process, &QProcess::finished, process,
                   [process, answer](int exitCode, QProcess::ExitStatus status) {
                     answer(status == QProcess::NormalExit && exitCode == 0);
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, answer](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     answer(false);
                     process->deleteLater();
                   });
  QTimer::singleShot(kLinkTakenAfter, process, [answer] { answer(true); });
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process->setStandardOutputFile(QProcess::nullDevice());
  process->start(QString::fromStdString(*device->linkOpener), {QString::fromUtf8(url)});
}

}  // namespace PZ
