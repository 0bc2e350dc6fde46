#pragma once

#include <string>
#include <vector>

#include "tools/levels/pack.h"

namespace PZ::Levels {

// The first thing that is wrong with a puzzle's board, its solutions or what is claimed of them.
// Empty for a sound one.
std::string FindFault(const Puzzle& puzzle);

// A line for each fault: of a puzzle, of two that are alike, or of a tier that lacks some.
std::vector<std::string> VerifyPack(const std::vector<Puzzle>& pack);
// A line for each map that is malformed or cannot be solved.
std::vector<std::string> VerifySandbox(const std::vector<SandboxMap>& maps);

}  // namespace PZ::Levels
