#pragma once

#include <gtest/gtest.h>

#include "tests/support/game_driver.h"

namespace PZ {

// A game that has all its controls and stays on the start-up scene, without a back end.
class OfflineTest : public testing::Test {
 protected:
  void SetUp() override { game.StartUp(); }

  GameDriver game;
};

}  // namespace PZ
