#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <vector>

// The fields that a template sets. Each macro declares a data member and the property of its name.
//
//   PZ_FIELD(float, fillSeconds, 5)   a value, with its default
//   PZ_REF(Label, amountTmpText)      another object; null when it is not set or has been destroyed
//   PZ_REFS(Button, closeButtons)     a list of such references

#define PZ_FIELD(Type, name, ...)   \
  Q_PROPERTY(Type name MEMBER name) \
  Type name{__VA_ARGS__};

#define PZ_REF(Type, name)           \
  Q_PROPERTY(Type* name MEMBER name) \
  QPointer<Type> name;

#define PZ_REFS(Type, name)                                                    \
  Q_PROPERTY(QQmlListProperty<Type> name READ name##Property)                  \
  QQmlListProperty<Type> name##Property() { return ::PZ::Expose(this, name); } \
  ::PZ::Refs<Type> name;

namespace PZ {

template <typename T>
using Refs = std::vector<QPointer<T>>;

template <typename T>
QQmlListProperty<T> Expose(QObject* owner, Refs<T>& refs) {
  using List = QQmlListProperty<T>;
  static constexpr auto of = [](List* list) -> Refs<T>& {
    return *static_cast<Refs<T>*>(list->data);
  };
  return List(
      owner, &refs, [](List* list, T* item) { of(list).emplace_back(item); },
      [](List* list) { return static_cast<qsizetype>(of(list).size()); },
      [](List* list, qsizetype index) { return of(list).at(index).data(); },
      [](List* list) { of(list).clear(); });
}

// The entries of a list that exist.
template <typename T>
std::vector<T*> Present(const Refs<T>& refs) {
  std::vector<T*> present;
  for (const auto& ref : refs) {
    if (ref) present.push_back(ref);
  }
  return present;
}

}  // namespace PZ
