#pragma once

#include <memory>
#include <vector>

#include "app/core/scene.h"

namespace PZ {

class PZPuzzlePlayRecord;

// What the PlayResult scene opens with.
struct PZPlayResultSceneOpenArgs : PZSceneOpenArgs {
  explicit PZPlayResultSceneOpenArgs(std::shared_ptr<PZPuzzlePlayRecord> playRecord)
      : playRecord(std::move(playRecord)) {}

  const std::shared_ptr<PZPuzzlePlayRecord> playRecord;
};

}  // namespace PZ
