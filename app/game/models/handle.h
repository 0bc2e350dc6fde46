#pragma once

#include <memory>
#include <vector>

namespace Plovik::Models {

// A row of a game table, or null. It stays usable after a reload has dropped it from its table.
template <class Model>
using Handle = std::shared_ptr<const Model>;

template <class Model>
using Handles = std::vector<Handle<Model>>;

}  // namespace Plovik::Models
