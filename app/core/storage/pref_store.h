#pragma once

#include <string_view>
#include <type_traits>

#include "app/core/storage/prefs.h"
#include "platform/engine/objects/event.h"

namespace plovik {
class ConfigDto;
}

namespace PZ {

// Stores each record of prefs.h, and the game tables, as one JSON text under the type's full name.
class PZPrefStore {
 public:
  template <typename T>
  static constexpr std::string_view GetPrefId() {
    if constexpr (std::is_same_v<T, plovik::ConfigDto>) {
      return "Plovik.ConfigDto";
    } else {
      return T::kId;
    }
  }

  // A record that is not stored reads as its defaults. So does one that is damaged, with an error
  // in the log; only damaged game tables throw.
  template <typename T>
  static T GetObject();
  template <typename T>
  static void SetObject(const T& record);

  // Reads the record, lets `change` alter it, and stores it.
  template <typename T, typename Change>
  static T Update(Change change) {
    T record = GetObject<T>();
    change(record);
    SetObject(record);
    return record;
  }

  template <typename T>
  static bool HasKey() {
    return Has(GetPrefId<T>());
  }
  template <typename T>
  static void DeleteObject() {
    Delete(GetPrefId<T>());
  }
  // Every record but the account's.
  static void DeleteAll();
  // Raised after DeleteAll, for whoever acts on a record's values between its reads.
  static Event<>& onDeletedAll();

 private:
  static bool Has(std::string_view id);
  static void Delete(std::string_view id);
};

template <>
plovik::ConfigDto PZPrefStore::GetObject();
template <>
void PZPrefStore::SetObject(const plovik::ConfigDto& record);

}  // namespace PZ
