#pragma once

#include <QObject>
#include <QString>
#include <map>

namespace PZ {

// The tables that templates read, such as the looks of the skins, to the templates as `Tables`.
// Each is made from its template the first time that it is asked for and kept for the rest of the
// game, rather than made again with every popup or cell that reads it.
class Tables : public QObject {
  Q_OBJECT

 public:
  // The table made from the template at that path among the assets, such as
  // "skins/HeadPreset.qml"; null for a faulty template, which is logged.
  Q_INVOKABLE QObject* get(const QString& path);

 private:
  std::map<QString, QObject*> made_;  // Children of this.
};

}  // namespace PZ
