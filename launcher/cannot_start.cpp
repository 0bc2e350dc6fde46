#include "launcher/cannot_start.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSocketNotifier>
#include <csignal>
#include <iostream>
#include <optional>
#include <stdexcept>

#include <sys/signalfd.h>
#include <unistd.h>

#include "launcher/catalog.h"
#include "platform/engine/media/assets.h"

namespace PZ {
namespace {

// The platforms on which nothing is seen.
bool IsUnseen(const QString& platform) {
  return platform.startsWith(QStringLiteral("offscreen")) ||
         platform.startsWith(QStringLiteral("minimal"));
}

// The platforms to try in turn, ending with one that needs no display, so that a display that
// cannot be reached leaves standard error alone to tell it, rather than end the program.
QByteArray PlatformsToTry() {
  QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
  if (platforms.isEmpty()) {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) platforms += "wayland;";
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) platforms += "xcb;";
  } else {
    platforms += ';';
  }
  return platforms + "offscreen";
}

// SIGINT and SIGTERM, as a readable descriptor.
int CatchStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigprocmask(SIG_BLOCK, &signals, nullptr);
  return signalfd(-1, &signals, SFD_CLOEXEC);
}

}  // namespace

CannotStartWindow::CannotStartWindow(const std::string& sentence)
    : view_(std::make_unique<QQuickView>()) {
  RegisterGameTypes();
  view_->engine()->addImportPath(QStringLiteral("qrc:/"));
  view_->setTitle(QStringLiteral("Plovik"));
  view_->setIcon(QIcon(':' + AssetUrl("art/icons/app.svg").path()));
  view_->setResizeMode(QQuickView::SizeViewToRootObject);
  view_->setInitialProperties({{QStringLiteral("text"), QString::fromStdString(sentence)}});
  view_->setSource(AssetUrl("CannotStart.qml"));
  QQuickItem* const root = view_->rootObject();
  if (!root) throw std::runtime_error("The window that says why the game cannot start is broken.");
  // Of the size of its text, which it already has.
  view_->setMinimumSize(view_->size());
  view_->setMaximumSize(view_->size());
  QObject::connect(view_.get(), &QWindow::visibleChanged, [this](bool visible) {
    if (!visible) isEnded_ = true;
  });
}

CannotStartWindow::~CannotStartWindow() = default;

void CannotStartWindow::Run(int stopSignals) {
  QEventLoop loop;
  QObject::connect(view_.get(), &QWindow::visibleChanged, &loop, [&loop](bool visible) {
    if (!visible) loop.quit();
  });
  const QSocketNotifier stop(stopSignals, QSocketNotifier::Read);
  QObject::connect(&stop, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
  view_->show();
  view_->requestActivate();
  loop.exec();
}

QQuickItem* CannotStartWindow::sentence() const {
  return view_->rootObject()->property("sentence").value<QQuickItem*>();
}

QQuickItem* CannotStartWindow::button() const {
  return view_->rootObject()->property("button").value<QQuickItem*>();
}

void SayCannotStart(const std::string& sentence) {
  std::cerr << "plovik: " << sentence << std::endl;
  const QByteArray platforms = PlatformsToTry();
  if (IsUnseen(QString::fromLatin1(platforms))) return;

  static char name[] = "plovik";
  static char option[] = "-platform";
  QByteArray platformArgument = platforms;
  int argc = 3;
  char* argv[] = {name, option, platformArgument.data(), nullptr};
  // Before the application's threads, which would otherwise take the signals and end the program.
  const int stopSignals = CatchStopSignals();
  std::optional<QGuiApplication> application;
  if (!QGuiApplication::instance()) application.emplace(argc, argv);
  if (!IsUnseen(QGuiApplication::platformName())) {
    // Quick to show without a GPU, and the window is small.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    try {
      CannotStartWindow window(sentence);
      window.Run(stopSignals);
    } catch (const std::exception& fault) {
      std::cerr << "plovik: " << fault.what() << std::endl;
    }
  }
  close(stopSignals);
}

}  // namespace PZ
