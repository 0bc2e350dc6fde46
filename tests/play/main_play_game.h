#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tests/support/robot.h"

namespace PZ {

// A new account in the lobby, with the ways into and through a main play.
class MainPlayGame : public Robot {
 public:
  static constexpr const char* kLevel =
      "..#...?\n.r..$..\n...-..P\n#.*..=.\n..!..t.\nP..H.$.\n.lll..#\n.S.>../";
  static constexpr const char* kLongNickname = "WWWWMMMMWWWWMMMM";

  MainPlayGame() { EnterLobby(); }

  // A play that the back end does not know. A competition gets a rival who wears a crown.
  static std::shared_ptr<PZPuzzlePlayRecord> MakeRecord(Plovik::MainStageTypes stageType,
                                                        const std::string& level = kLevel);
  // Stops at the first frame of the intro.
  void Open(std::shared_ptr<PZPuzzlePlayRecord> record);
  // Asks the back end for the next play, and waits until it has begun.
  void StartNextPlay();
  void StepUntilPlaying();
  // Clears the first guide, and begins the second: the first play that has buttons.
  void ReachButtonsGuide();

  static PZPlayerCurrency& coins();
};

}  // namespace PZ
