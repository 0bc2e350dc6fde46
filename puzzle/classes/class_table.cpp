#include "puzzle/classes/class_table.h"

#include "puzzle/classes/basic_classes.h"
#include "puzzle/classes/cylinder_classes.h"
#include "puzzle/classes/ice_classes.h"
#include "puzzle/classes/portal_classes.h"
#include "puzzle/classes/reflector_classes.h"
#include "puzzle/classes/river_classes.h"
#include "puzzle/classes/trap_class.h"

namespace PZ::Gameplays::Plovik {
namespace {

template <typename Class>
constinit const Class kInstance;

// The ID that a class gives itself, read while compiling. The union spares the destructor, which
// GCC cannot yet run there.
template <typename Class>
consteval int OwnID() {
  union Holder {
    Class instance;
    constexpr Holder() : instance() {}
    constexpr ~Holder() {}
  };
  return Holder().instance.ID;
}

}  // namespace

// Each class names its own ID, which must be its place in the list.
#define PZ_CLASS_DEFINITION(name)                                                  \
  static_assert(OwnID<PZ##name##Class>() == static_cast<int>(EPZClassType::name)); \
  constexpr const PZGridObjectClass* PZClass::name = &kInstance<PZ##name##Class>;
PZ_PIECE_CLASSES(PZ_CLASS_DEFINITION)
#undef PZ_CLASS_DEFINITION

#define PZ_CLASS_ENTRY(name) name,
constexpr std::array<const PZGridObjectClass*, kClassCount> PZClass::ClassList{
    PZ_PIECE_CLASSES(PZ_CLASS_ENTRY)};
#undef PZ_CLASS_ENTRY

}  // namespace PZ::Gameplays::Plovik
