#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "puzzle/plovik_world.h"

namespace PZ::Levels {

using namespace Gameplays::Plovik;

// For each tick of `result`, a text for each event, such as "move 3 R Pusher". Objects go by
// their place in the world's list.
std::vector<std::vector<std::string>> DescribeTicks(const PZGridWorld& world,
                                                    const PZGridActionResult& result);

// Answers each line {"level": TEXT, "steps": LETTERS}, where Z undoes, with a line that tells what
// happened. Returns whether every line was good.
bool Replay(std::istream& in, std::ostream& out);

}  // namespace PZ::Levels
