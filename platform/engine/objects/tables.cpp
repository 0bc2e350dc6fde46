/*
 * Returns the table already made for a path, or makes, keeps and returns a new one.
 */
#include "platform/engine/objects/tables.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace PZ {

QObject* Tables::get(const QString& path) {
  if (const auto found = made_.find(path); found != made_.end()) return found->second;

  ObjectTemplate& objectTemplate = *Engine::Get().LoadTemplate(path.toStdString());
  QObject* const table = objectTemplate.isReady() ? objectTemplate.create() : nullptr;
  if (!table) {
    Log::Error("Cannot make the table {}: {}", path.toStdString(),
               objectTemplate.errorString().toStdString());
    return nullptr;
  }
  // Kept here, out of reach of the templates' garbage collector.
  table->setParent(this);
  // Only a table that was made is stored, so a path that failed is tried, and logged, again at the
  // next request.
  made_.emplace(path, table);
  return table;
}

}  // namespace PZ
