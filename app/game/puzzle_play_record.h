#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/game/currency.h"
#include "app/game/hint_context.h"
#include "app/game/skin.h"
#include "protocol/messages/enums.h"

namespace PZ {

// The puzzle of a play.
struct PZPuzzle {
  explicit PZPuzzle(const Plovik::PuzzleDto& dto);

  std::int64_t id;
  std::string worldString;  // The level text.
};

// Another player.
struct PZPlayer {
  static const PZPlayer unknown;

  std::int64_t id = 0;
  std::string nickname;
};

// The rival of a competition, and how they did.
struct PZCompetitionContext {
  PZPlayer player = PZPlayer::unknown;
  std::chrono::milliseconds playTime{};
  std::string clearSteps;
  std::vector<PZSkin> skins;
};

// The companion's progress at one moment.
struct PZLevelSnapshot {
  // As it stands now.
  static PZLevelSnapshot Take();

  int exp = 0;
  int nextExp = 0;
  int level = 0;
};

// One main play, from the back end's answer to the result screen. The scenes hand it on in a
// shared_ptr.
class PZPuzzlePlayRecord {
 public:
  PZPuzzlePlayRecord(std::int64_t id, int stageTemplateId, Plovik::MainStageTypes mainStageType,
                     PZPuzzle puzzle);

  void StartPlay();
  // Counts only between the start and the end.
  void AddPlayTime(float seconds);

  // A clear in no more moves than the rival's is a win.
  void ClearPlay(std::string clearSteps, int totalStepCount, int gainedSubtargetCount);
  void EndPlay(Plovik::PuzzlePlayResultTypes result, std::string clearSteps, int totalStepCount,
               int gainedSubtargetCount);
  void ExitPlay();
  void ChangePlay();

  // For when the reply to the end of the play has been applied.
  void TakeEndLevelSnapshot();
  void TakeEndTreasureBoxProgressAmount();

  // The stage's coins, a fresh random bonus and the stars' worth; nothing if there are no coins.
  std::optional<PZCurrency> GetRandomizedBaseCoin() const;
  Plovik::PuzzlePlayInfoDto ToPuzzlePlayInfoDto() const;

  const PZCompetitionContext* GetCompetitionContext() const {
    return competitionContext ? &*competitionContext : nullptr;
  }
  void SetCompetitionContext(PZCompetitionContext context) {
    competitionContext = std::move(context);
  }
  const PZHintContext* GetHintContext() const { return hintContext ? &*hintContext : nullptr; }
  void SetHintContext(PZHintContext context) { hintContext = std::move(context); }

  const std::int64_t id;
  const int stageTemplateId;
  const Plovik::MainStageTypes mainStageType;
  std::optional<std::string> guidePuzzleHash;  // In a guide only; empty if the tables lack it.
  const PZPuzzle puzzle;

  bool isPlaying = false;
  float playTime = 0;  // Seconds.
  std::string clearSteps;
  int totalStepCount = 0;
  std::optional<PZLevelSnapshot> startLevelSnapshot;
  std::optional<PZLevelSnapshot> endLevelSnapshot;
  int startTreasureBoxProgressAmount = 0;
  int endTreasureBoxProgressAmount = 0;
  Plovik::PuzzlePlayResultTypes result = Plovik::PUZZLE_PLAY_RESULT_TYPES_NONE;
  int gainedSubtargetCount = 0;
  std::optional<PZCurrency> baseCoin;  // What the client claims for the play.

  // What the back end granted.
  bool hasOpenTreasureBox = false;
  int treasureBoxCoins = 0;  // Of what the opened box held.
  std::vector<PZCurrency> playRewardCurrencies;
  std::vector<PZCurrency> dailyRewardCurrencies;
  std::vector<PZSkin> dailyRewardSkins;
  std::vector<PZSkin> newSkins;
  int rouletteId = -1;

  std::optional<PZCompetitionContext> competitionContext;
  std::optional<PZHintContext> hintContext;
};

}  // namespace PZ
