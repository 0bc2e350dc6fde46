#pragma once

#include <memory>
#include <vector>

namespace PZ::Gameplays::GridSystem {

class PZGridActionResult;
class PZGridEvent;
class PZGridObject;
class PZGridObjectClass;
class PZGridWorld;

namespace Events {
class PZGridMoveEvent;
class PZGridPositionChangeEvent;
}  // namespace Events

// A result shares its events and an event its objects, so whatever a caller holds stays usable
// after the world has been reset or is gone.
using PZGridActionResultPtr = std::shared_ptr<PZGridActionResult>;
using PZGridEventPtr = std::shared_ptr<PZGridEvent>;
using PZGridObjectPtr = std::shared_ptr<PZGridObject>;

using PZGridEventList = std::vector<PZGridEventPtr>;
using PZGridObjectList = std::vector<PZGridObjectPtr>;

}  // namespace PZ::Gameplays::GridSystem
