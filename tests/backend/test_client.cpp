/*
 * Drives the back end as a player's device does, over RPC clients that share one channel. A
 * sign-in stores the tokens, which the channel's credentials callback reads to fill in the
 * Authorization header. The reply to the start of a play carries the ids that the hint, report and
 * claim requests repeat, so a play has to be started before the others can be asked for.
 */
#include "tests/backend/test_client.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "protocol/rpc/client/channel.h"

namespace Plovik::Backend {

const Tables& GameTables() {
  static const Tables tables;
  return tables;
}

const Puzzle& PuzzleOf(const StartMainPlayRep& play) {
  const std::vector<Puzzle>& puzzles = GameTables().puzzles();
  // An id that is not in the table makes the index equal to the size, so at() throws
  // std::out_of_range: among three puzzles, an unknown id asks for at(3).
  return puzzles.at(std::ranges::find(puzzles, play.puzzle().id(), &Puzzle::id) - puzzles.begin());
}

int AmountOf(const PlayerItemCollectionDto& items, int currency) {
  for (const auto& item : items.currencies()) {
    if (item.template_id() == currency) return item.current_value();
  }
  // This marks the test as failed without stopping it, so a value must still be returned.
  ADD_FAILURE() << "The currency " << currency << " is not listed";
  return -1;
}

EndMainPlayReq ReportOf(const StartMainPlayRep& play, int coins) {
  EndMainPlayReq request;
  PuzzlePlayInfoDto& report = *request.mutable_play_info();
  report.set_puzzle_id(play.puzzle().id());
  report.set_puzzle_play_record_id(play.puzzle_play_record_id());
  report.set_result(PUZZLE_PLAY_RESULT_TYPES_CLEAR);
  report.set_clear_steps(PuzzleOf(play).steps);
  CurrencyItemDto& gained = *report.mutable_gained_items()->add_currencies();
  gained.set_template_id(kCoin);
  gained.set_value(coins);
  return request;
}

std::string ReadFile(const std::filesystem::path& file) {
  // A missing file gives an empty string, the same as an empty one.
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

TestClient::TestClient(const std::string& address, Rpc::HttpsOptions https)
    : channel(std::make_shared<Rpc::Channel>(
          address, Rpc::ChannelOptions{.https = std::move(https),
                                       .credentials = [this](const auto&, Rpc::Metadata& headers) {
                                         // The tokens are read when the callback runs, so a later
                                         // sign-in needs no new channel. The callback holds this,
                                         // so the client must stay where it was built.
                                         headers.Add("Authorization",
                                                     "Bearer " + tokens.access_token());
                                       }})) {}

ResultTypes TestClient::SignIn(const std::string& idToken, bool agrees) {
  SignInWithQorvAuthenticationReq request;
  request.set_id_token(idToken);
  request.set_is_agreed_to_terms(agrees);
  const auto reply = auth.SignInWithQorvAuthentication(request);
  // The tokens are replaced whatever the result is.
  tokens = reply.tokens();
  return reply.result();
}

EnterGameRep TestClient::Join(const std::string& idToken) {
  EXPECT_EQ(SignIn(idToken), RESULT_TYPES_SUCCEEDED);
  EXPECT_EQ(players.RegisterPlayer({}).result(), RESULT_TYPES_SUCCEEDED);
  return Enter();
}

GetMainPlayPuzzleHintRep TestClient::Hint(const StartMainPlayRep& play, int held, bool withAds) {
  GetMainPlayPuzzleHintReq request;
  request.set_puzzle_play_record_id(play.puzzle_play_record_id());
  request.set_num_received_hints(held);
  request.set_with_ads(withAds);
  return plays.GetMainPlayPuzzleHint(request);
}

ClaimMainPlayRouletteRewardRep TestClient::Claim(const StartMainPlayRep& play, int rouletteId,
                                                 int pocket) {
  ClaimMainPlayRouletteRewardReq request;
  request.set_puzzle_play_record_id(play.puzzle_play_record_id());
  request.set_roulette_id(rouletteId);
  request.set_roulette_pocket_idx(pocket);
  return plays.ClaimMainPlayRouletteReward(request);
}

EndMainPlayRep TestClient::Play() {
  const StartMainPlayRep play = Start();
  EndMainPlayRep end = End(play);
  // The roulette's id comes from the reply to the end of the play, so the claim can only follow
  // it.
  EXPECT_EQ(Claim(play, end.roulette_id(), kSkip).result(), RESULT_TYPES_SUCCEEDED);
  return end;
}

}  // namespace Plovik::Backend
