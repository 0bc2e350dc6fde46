#pragma once

#include <string_view>

#include <qqml.h>

namespace PZ {

// Makes classes available to the templates, each under its name without namespace.
template <typename... Types>
void RegisterQmlTypes() {
  const auto shortName = [](std::string_view name) { return name.data() + (name.rfind(':') + 1); };
  (qmlRegisterType<Types>("Plovik", 1, 0, shortName(Types::staticMetaObject.className())), ...);
}

void RegisterEngineTypes();

}  // namespace PZ
