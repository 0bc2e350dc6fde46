/*
 * Sends Qt's messages to this log, marked with a prefix; a type that is not debug, info or
 * warning, such as a critical or fatal one, becomes an error.
 */
#include "platform/engine/log.h"

#include <QString>

namespace PZ::Log {
namespace {

void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const Level level = type == QtDebugMsg     ? Level::Debug
                      : type == QtInfoMsg    ? Level::Info
                      : type == QtWarningMsg ? Level::Warning
                                             : Level::Error;
  Write(level, "[Qt] " + message.toStdString());
}

}  // namespace

void CaptureQtMessages() { qInstallMessageHandler(OnQtMessage); }

}  // namespace PZ::Log
