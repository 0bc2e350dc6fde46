/*
 * Drives the server's Dispatcher in memory with HTTP requests whose bodies are gRPC-Web frames,
 * and checks the HTTP responses it gives back. One part compares the bound stubs with the protobuf
 * schemas, and another checks exact bytes, error headers and refusals through a small mail
 * service. The largest part mutates valid bodies at random and compares the dispatcher's result
 * with that of a second, simpler reading, Payloads and SoundOutcome, which shares only the
 * Mirror::Reflect mapping with the server. The last test covers the text form of timeouts.
 */
#include "protocol/rpc/server/dispatcher.h"

#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include "base/log.h"
#include "protocol/messages/message.h"
#include "protocol/rpc/client/reply_reader.h"
#include "protocol/rpc/wire/wire_headers.h"
#include "protocol/services/auth_service.h"
#include "protocol/services/character_management_service.h"
#include "protocol/services/mail_service.h"
#include "protocol/services/player_management_service.h"
#include "protocol/services/puzzle_service.h"
#include "protocol/services/shop_service.h"
#include "protocol/services/stage_play_service.h"
#include "protocol/services/stat_service.h"
#include "tests/protocol/support.h"

namespace Plovik::Rpc {
namespace {

using namespace std::chrono_literals;

const Metadata::Entry kGrpcWeb = {"Content-Type", "application/grpc-web"};

// Checks the stubs of a service against its schema, by way of a server that overrides nothing.
template <class Service, class Base>
void ExpectCompleteStubs(int methodCount) {
  SCOPED_TRACE(Service::ServiceName);
  struct : Base {
  } idle;
  Dispatcher dispatcher;
  dispatcher.AddService(Service::BindService(idle));
  // Binding with no instance lists the methods with empty handlers, which makes their descriptors
  // readable without a dispatcher.
  ServerServiceDefinition unbound;
  Service::BindService(unbound, nullptr);

  const auto& schema = Service::Descriptor();
  ASSERT_EQ(schema.method_count(), methodCount);
  // Both counts are settled before the loop, which indexes the bound methods and the schema side
  // by side. The order of binding must therefore be the order of declaration.
  ASSERT_EQ(std::ssize(unbound.methods), methodCount);
  for (int i = 0; i < methodCount; ++i) {
    const auto& [method, handler] = unbound.methods[i];
    const auto& declared = *schema.method(i);
    EXPECT_EQ(method.FullName(), "/" + schema.full_name() + "/" + declared.name());
    // Ties the enum's numbers to the two streaming flags: unary is 0, client streaming 1, server
    // streaming 2, and both together 3. Reordering MethodType breaks this.
    EXPECT_EQ(static_cast<int>(method.type),
              declared.client_streaming() + 2 * declared.server_streaming());
    EXPECT_FALSE(handler);
    const HttpResponse response =
        dispatcher.Dispatch({method.FullName(), {kGrpcWeb}, MessageFrame("")});
    // The status stands in the headers since no reply was written, and its message is empty.
    EXPECT_EQ(FindStatus(response.headers), (Status{StatusCode::Unimplemented, ""}));
    EXPECT_EQ(response.body, "");
  }
}

TEST(Stubs, CoverEveryMethodAndAnswerUnimplemented) {
  // The counts are written by hand, so a method added to a schema fails here until its number is
  // raised.
  ExpectCompleteStubs<AuthService, AuthService::AuthServiceBase>(7);
  ExpectCompleteStubs<CharacterManagementService,
                      CharacterManagementService::CharacterManagementServiceBase>(3);
  ExpectCompleteStubs<MailService, MailService::MailServiceBase>(2);
  ExpectCompleteStubs<PlayerManagementService,
                      PlayerManagementService::PlayerManagementServiceBase>(10);
  ExpectCompleteStubs<PuzzleService, PuzzleService::PuzzleServiceBase>(10);
  ExpectCompleteStubs<ShopService, ShopService::ShopServiceBase>(3);
  ExpectCompleteStubs<StagePlayService, StagePlayService::StagePlayServiceBase>(8);
  ExpectCompleteStubs<StatService, StatService::StatServiceBase>(2);
}

class DispatcherTest : public testing::Test, MailService::MailServiceBase {
 protected:
  // The fixture is itself the service: the dispatcher calls back into DeleteMail below, which
  // picks its outcome by the mail's id.
  DispatcherTest() { MailService::BindService(dispatcher_, this); }

  HttpResponse Post(std::string body, Metadata headers = {kGrpcWeb},
                    std::string path = "/plovik.MailService/DeleteMail") {
    return dispatcher_.Dispatch({std::move(path), std::move(headers), std::move(body)});
  }

 private:
  DeleteMailRep DeleteMail(const DeleteMailReq& request, ServerCallContext&) override {
    // An RpcException is meant for the caller, so its code and text are sent on. This text holds a
    // percent sign, a line break and a letter outside ASCII, all of which must be escaped to fit
    // in a header.
    if (request.mail_id() == 4) throw RpcException(StatusCode::NotFound, "100% gone\r\né");
    if (request.mail_id() == 5) throw std::runtime_error("a secret of the database");
    DeleteMailRep reply;
    reply.set_result(RESULT_TYPES_SUCCEEDED);
    return reply;
  }

  Dispatcher dispatcher_;
};

TEST_F(DispatcherTest, AnswersInFrames) {
  // Flag 0 and a length of 3, then field 1 as a varint: AC 02 is 0x2C + (2 << 7) = 300. The answer
  // is a message frame of 2 bytes, followed by a frame with flag 80 whose length 0x10 counts the
  // 16 bytes of the status line, its CR LF included.
  const HttpResponse response = Post(FromHex("00 00 00 00 03 08 AC 02"));
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.headers.Get("content-type"), "application/grpc-web+proto");
  EXPECT_EQ(response.body, FromHex("00 00 00 00 02 08 01 80 00 00 00 10") + "grpc-status: 0\r\n");

  // A failure without a reply is told in headers alone, and the handler's fault only in the log.
  std::vector<std::string> log;
  // The callback writes to a local vector, so it has to be taken out again before the test
  // returns. The checks in between are EXPECTs, which do not leave the function early.
  PZ::Log::Redirect([&log](PZ::Log::Level level, std::string_view line) {
    if (level == PZ::Log::Level::Error) log.emplace_back(line);
  });
  for (const auto& [id, code, message] :
       {std::tuple{4, "5", "100%25%20gone%0D%0A%C3%A9"}, {5, "2", "The%20handler%20failed."}}) {
    // Byte 08 is the tag of field 1 as a varint, and an id below 128 fits in the one byte after
    // it.
    const HttpResponse failure = Post(MessageFrame(std::string{'\x08', static_cast<char>(id)}));
    EXPECT_EQ(failure.status, 200);
    EXPECT_EQ(failure.headers.Get("content-type"), "application/grpc-web+proto");
    EXPECT_EQ(failure.headers.Get("grpc-status"), code);
    EXPECT_EQ(failure.headers.Get("grpc-message"), message);
    EXPECT_EQ(failure.body, "");
  }
  PZ::Log::Redirect({});
  // The whole log is compared, so the RpcException for id 4 must have left no error line, while
  // the other exception's text appears here and not in the response.
  EXPECT_EQ(log, std::vector<std::string>{
                     "[Rpc] /plovik.MailService/DeleteMail failed: a secret of the database"});
}

TEST_F(DispatcherTest, RefusesWhatIsNoCall) {
  const std::string good = MessageFrame("");
  // The rows differ in what is wrong: a unary method needs exactly one message, so none and two
  // are refused alike. The truncated frame announces 2 bytes and brings 1, and the invalid message
  // is a tag without its value. The oversized frame announces 0x01000001 bytes, one more than 16
  // MiB, and brings none; its code shows that the length is judged before the missing bytes are.
  const struct {
    const char* name;
    HttpResponse response;
    StatusCode code;
  } kCases[] = {
      {"no such method", Post(good, {kGrpcWeb}, "/plovik.MailService/Burn"),
       StatusCode::Unimplemented},
      {"no request", Post(""), StatusCode::Unimplemented},
      {"two requests", Post(good + good), StatusCode::Unimplemented},
      {"compressed", Post(good, {kGrpcWeb, {"grpc-encoding", "gzip"}}), StatusCode::Unimplemented},
      {"a bad timeout", Post(good, {kGrpcWeb, {"grpc-timeout", "soon"}}), StatusCode::Internal},
      {"a truncated frame", Post(FromHex("00 00 00 00 02 08")), StatusCode::Internal},
      {"trailers", Post(TrailerFrame("")), StatusCode::Internal},
      {"no valid message", Post(MessageFrame("\x08")), StatusCode::Internal},
      {"an oversized frame", Post(FromHex("00 01 00 00 01")), StatusCode::ResourceExhausted},
  };
  for (const auto& [name, response, code] : kCases) {
    // A response without a status reads as OK here, which matches no row and so fails.
    EXPECT_EQ(FindStatus(response.headers).value_or(Status()).code, code) << name;
    EXPECT_EQ(response.body, "") << name;
  }
  // The text variant carries base64 instead of raw frames; it is turned away by HTTP status,
  // before any gRPC status comes into play.
  EXPECT_EQ(Post(good, {{"content-type", "application/grpc-web-text"}}).status, 415);
}

// Answers a match with what it was asked, and keeps the puzzles that it is given.
class Mirror final : public PuzzleService::PuzzleServiceBase {
 public:
  // Static, so that SoundOutcome can work out the expected reply without a server. Every field of
  // the request ends up in the reply, and a misread one therefore shows. The compositions are
  // joined without a separator.
  static PuzzleDto Reflect(const MatchPuzzleReq& request) {
    PuzzleDto puzzle;
    puzzle.set_id(request.min_rating());
    puzzle.set_rating(request.max_rating());
    puzzle.set_map_data(request.match_pool());
    for (const std::string& composition : request.last_gimmick_compositions())
      puzzle.mutable_details_gimmick_composition()->append(composition);
    return puzzle;
  }

  PuzzleDto MatchPuzzle(const MatchPuzzleReq& request, ServerCallContext&) override {
    return Reflect(request);
  }

  google::protobuf::Empty AddOrUpdatePuzzles(ServerStreamReader<PuzzleDto>& requests,
                                             ServerCallContext&) override {
    while (const auto puzzle = requests.Read()) added.push_back(ToBytes(*puzzle));
    // Reached only when the stream ends well. Puzzles read before a bad frame are already in the
    // list by then, as messages are handled one at a time.
    return {};
  }

  std::vector<std::string> added;
};

// The payloads of a body that is a row of whole message frames.
std::optional<std::vector<std::string>> Payloads(std::string_view body) {
  std::vector<std::string> payloads;
  while (!body.empty()) {
    // Short-circuits on a body too small for a header, so the flag is read only where there is
    // one. Any flag but 0, such as that of a trailer frame, makes the body unsound.
    if (body.size() < kFrameHeaderSize || body[0] != '\0') return std::nullopt;
    // The length is big-endian: 00 00 01 02 gives 258. The cast keeps a byte of 80 or more from
    // being sign-extended into the higher bits.
    size_t length = 0;
    for (size_t i = 1; i < kFrameHeaderSize; ++i)
      length = length << 8 | static_cast<unsigned char>(body[i]);
    // Subtracting is sound after the check above, and unlike adding the header's size to the
    // length it cannot overflow.
    if (body.size() - kFrameHeaderSize < length) return std::nullopt;
    payloads.emplace_back(body.substr(kFrameHeaderSize, length));
    body.remove_prefix(kFrameHeaderSize + length);
  }
  // An empty body gives an empty list rather than nothing: it is a valid upload of no puzzles, but
  // no valid match.
  return payloads;
}

// The replies to a call, and the puzzles that it added.
struct Outcome {
  std::vector<std::string> replies;
  std::vector<std::string> added;

  bool operator==(const Outcome&) const = default;
};

// What a sound reading makes of the body; nothing when the call must fail.
std::optional<Outcome> SoundOutcome(bool isMatch, std::string_view body) {
  const auto payloads = Payloads(body);
  if (!payloads) return std::nullopt;
  if (isMatch) {
    MatchPuzzleReq request;
    // A match needs one message exactly. Parsing and serializing again, as the server does, lets
    // an unusual but valid encoding of the same values compare equal.
    if (payloads->size() != 1 || !request.ParseFromString(payloads->front())) return std::nullopt;
    return Outcome{{ToBytes(Mirror::Reflect(request))}, {}};
  }
  // A sound upload is answered with one Empty message, whose payload has no bytes.
  Outcome outcome{{""}, {}};
  for (const std::string& payload : *payloads) {
    PuzzleDto puzzle;
    if (!puzzle.ParseFromString(payload)) return std::nullopt;
    outcome.added.push_back(ToBytes(puzzle));
  }
  return outcome;
}

TEST(Dispatcher, ReadsMutatedRequestsOrRefusesThemCleanly) {
  MatchPuzzleReq match;
  match.set_match_pool("ice");
  match.set_min_rating(-3);
  match.set_max_rating(300);
  match.add_last_gimmick_compositions("#!");
  PuzzleDto puzzle;
  puzzle.set_id(2);
  puzzle.set_map_data("#!.");
  const std::string matchBody = MessageFrame(ToBytes(match));
  // Three frames: a filled puzzle, one of defaults and one with field 1 set to 1. Mutations can
  // thus hit a header between messages or shift where the next one begins.
  const std::string uploadBody =
      MessageFrame(ToBytes(puzzle)) + MessageFrame("") + MessageFrame("\x08\x01");

  Mirror mirror;
  Dispatcher dispatcher;
  dispatcher.AddService(PuzzleService::BindService(mirror));
  const google::protobuf::LogSilencer quiet;  // It would report every text that is no UTF-8.
  // The fixed seed makes each run repeat the same mutations, so a failure can be reproduced.
  std::mt19937 random(1);
  std::set<StatusCode> seen;
  for (int round = 0; round < 20'000; ++round) {
    const bool isMatch = round % 2 == 0;
    std::string body = isMatch ? matchBody : uploadBody;
    // Makes one to three edits, and stops once the body is empty, as the remainder by a size of
    // zero is undefined.
    for (auto edits = 1 + random() % 3; edits > 0 && !body.empty(); --edits) {
      // Replaces up to two bytes with up to two others: a deletion, a change or an insertion.
      const size_t at = random() % body.size();
      const size_t removed = random() % 3;
      const size_t added = random() % 3;
      // At the end of the body replace removes only what is left: with one byte remaining, a
      // removal of two takes one. Both inserted bytes are the same, the low byte of a random
      // number.
      body.replace(at, removed, added, static_cast<char>(random()));
    }

    // The mirror outlives the round, so puzzles of the previous one would otherwise be counted
    // again.
    mirror.added.clear();
    Outcome outcome;
    ReplyReader reader([&](std::string payload) { outcome.replies.push_back(std::move(payload)); });
    const HttpResponse response = dispatcher.Dispatch(
        {isMatch ? "/plovik.PuzzleService/MatchPuzzle" : "/plovik.PuzzleService/AddOrUpdatePuzzles",
         {kGrpcWeb},
         body});
    // Brings both ways of ending into one value: Feed may throw by itself, and the status from
    // Finish is thrown on purpose, even when it is OK, for StatusOf to catch.
    const Status status = StatusOf([&] {
      reader.Feed(response, response.body);
      throw RpcException(reader.Finish(response).status);
    });
    outcome.added = mirror.added;
    seen.insert(status.code);

    if (const std::optional<Outcome> expected = SoundOutcome(isMatch, body)) {
      ASSERT_EQ(status, Status()) << ToHex(body);
      ASSERT_EQ(outcome, *expected) << ToHex(body);
    } else {
      // Only the replies must be absent. Puzzles that arrived ahead of the bad frame may have been
      // added, so that list is not checked.
      ASSERT_TRUE(outcome.replies.empty()) << ToHex(body);
      ASSERT_TRUE(status.code == StatusCode::Internal || status.code == StatusCode::Unimplemented ||
                  status.code == StatusCode::ResourceExhausted)
          << ToHex(body) << ": " << RpcException(status).what();
    }
  }
  // Guards the test itself: if the mutations stopped producing one of these results, the checks
  // above would pass without having tried it.
  for (const StatusCode code :
       {StatusCode::OK, StatusCode::Internal, StatusCode::ResourceExhausted}) {
    EXPECT_TRUE(seen.contains(code)) << "no mutation led to " << ToString(code);
  }
}

TEST(Timeout, IsSpeltInEightDigitsAndAUnit) {
  // Times are rounded up and never fall below 1m: a deadline already past still gives a positive
  // timeout, and 1.5 ms becomes 2m.
  EXPECT_EQ(FormatTimeout(-5s), "1m");
  EXPECT_EQ(FormatTimeout(1500us), "2m");
  EXPECT_EQ(FormatTimeout(99'999'999ms), "99999999m");
  // Nine digits in milliseconds are too many, so the next unit is taken. The longest duration
  // below is about 9.2e9 seconds or 1.5e8 minutes, still too long in both, and ends as 2562047.8
  // hours, rounded up.
  EXPECT_EQ(FormatTimeout(100'000'000ms), "100000S");
  EXPECT_EQ(FormatTimeout(std::chrono::nanoseconds::max()), "2562048H");

  EXPECT_EQ(ParseTimeout("250u"), 250us);
  EXPECT_EQ(ParseTimeout("2M"), 2min);
  // So many hours would overflow a count of nanoseconds in 64 bits; the result is capped at a year
  // instead.
  EXPECT_EQ(ParseTimeout("99999999H"), std::chrono::years(1));
  // In turn: no text, no digits, no unit, a unit in the wrong case, a sign, a fraction, and nine
  // digits.
  for (const char* text : {"", "S", "5", "5s", "-5S", "1.5S", "100000000n"}) {
    EXPECT_EQ(ParseTimeout(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace Plovik::Rpc
