/*
 * Moves plays between their table and PlayRecord. The replies are stored in serialized form, so a
 * repeated request can be answered with the very reply that was given first. An absent end or
 * claim marks how far the play has come, and it is stored as an empty value.
 */
#include "backend/game/play_record.h"

#include <stdexcept>

#include "backend/data/database.h"

namespace Plovik::Backend {
namespace {

// No reply is empty, since each has its result.
template <typename Reply>
std::optional<Reply> ToReply(const SQLite::Column& column) {
  if (column.getBytes() == 0) return std::nullopt;
  Reply reply;
  // Damage must not pass for an absent reply, or a finished play would look open and could be
  // rewarded again.
  if (!reply.ParseFromString(column.getString())) {
    throw std::runtime_error("The database holds a damaged play");
  }
  return reply;
}

template <typename Reply>
Blob ToBlob(const std::optional<Reply>& reply) {
  return {reply ? reply->SerializeAsString() : ""};
}

}  // namespace

std::optional<PlayRecord> PlayRecord::Load(const Call& call, std::int64_t playerId,
                                           std::int64_t id) {
  auto row =
      call.database.Query("SELECT * FROM plays WHERE id = ? AND player_id = ?", id, playerId);
  if (!row.executeStep()) return std::nullopt;
  // A play cannot exist without its start, so value() throws if that reply is absent, while end
  // and claim may be.
  return PlayRecord{
      .id = id,
      .solution = row.getColumn("solution").getString(),
      .hintCount = row.getColumn("hint_count").getInt(),
      .baseCoins = row.getColumn("base_coins").getInt(),
      .start = ToReply<StartMainPlayRep>(row.getColumn("start_reply")).value(),
      .end = ToReply<EndMainPlayRep>(row.getColumn("end_reply")),
      .claim = ToReply<ClaimMainPlayRouletteRewardRep>(row.getColumn("claim_reply")),
  };
}

std::optional<PlayRecord> PlayRecord::LoadLatest(const Call& call, std::int64_t playerId) {
  const auto id = call.database.Number(
      "SELECT id FROM plays WHERE player_id = ? ORDER BY id DESC LIMIT 1", playerId);
  return id ? Load(call, playerId, *id) : std::nullopt;
}

PlayRecord PlayRecord::Create(const Call& call, std::int64_t playerId, Deal deal) {
  // The start reply is serialized before the row has an id, which is why StartPlay adds the id
  // whenever it answers.
  const std::int64_t id = call.database.Insert(
      "INSERT INTO plays (player_id, puzzle_id, solution, start_reply) VALUES (?, ?, ?, ?)",
      playerId, deal.reply.puzzle().id(), deal.solution, Blob{deal.reply.SerializeAsString()});
  return {.id = id, .solution = std::move(deal.solution), .start = std::move(deal.reply)};
}

void PlayRecord::Save(const Call& call) const {
  // The puzzle, the solution and the start reply are fixed at creation; changes to them in memory
  // are not written.
  call.database.Execute(
      "UPDATE plays SET hint_count = ?, base_coins = ?, end_reply = ?, claim_reply = ? "
      "WHERE id = ?",
      hintCount, baseCoins, ToBlob(end), ToBlob(claim), id);
}

}  // namespace Plovik::Backend
