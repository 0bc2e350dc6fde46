/*
 * Feeds whole HTTP responses to a ReplyReader in pieces and checks the messages it hands out and
 * the final status. Read does this for most tests: payloads go through a callback into a list of
 * ids, and whatever ends the stream, an exception or the result of Finish, becomes one status.
 * Feed takes the body in order, and Finish comes after the last piece. The last test compares the
 * outcomes for damaged bodies under different cuts.
 */
#include "protocol/rpc/client/reply_reader.h"

#include <random>
#include <set>
#include <vector>

#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include "protocol/messages/dtos.h"
#include "tests/protocol/support.h"

namespace Plovik::Rpc {
namespace {

const Metadata::Entry kGrpcWeb = {"content-type", "application/grpc-web+proto"};
const std::string kOk = TrailerFrame("grpc-status:0\r\n");

// The ids stay filled when a later frame fails, so a case can expect both messages and an error.
struct Reading {
  Status status;
  std::vector<int> ids;

  bool operator==(const Reading&) const = default;
};

// Reads a stream of puzzles that arrives in pieces of the given size.
Reading Read(const HttpResponse& response, size_t pieceSize) {
  // The piece size must not be 0, or the loop would not advance. An empty body skips Feed and goes
  // straight to Finish.
  Reading reading;
  ReplyReader reader([&](const std::string& payload) {
    reading.ids.push_back(Marshaller<PuzzleDto>().Deserialize(payload).id());
  });
  reading.status = StatusOf([&] {
    for (size_t at = 0; at < response.body.size(); at += pieceSize) {
      reader.Feed(response, std::string_view(response.body).substr(at, pieceSize));
    }
    // Thrown even when the status is OK, so that StatusOf yields it in the same way as a failure
    // from Feed or from the callback's Deserialize.
    throw RpcException(reader.Finish(response).status);
  });
  return reading;
}

HttpResponse Frames(std::string body) { return {200, {kGrpcWeb}, std::move(body)}; }

// A refusal of exactly that many bytes.
std::string Trailers(size_t size) {
  // The fixed start takes 31 bytes and the closing line break 2, so the size must be at least 33;
  // below that the unsigned subtraction would wrap around.
  std::string trailers = "grpc-status: 16\r\ngrpc-message: ";
  trailers.append(size - trailers.size() - 2, 'x');
  return trailers + "\r\n";
}

TEST(ReplyReader, FindsTheStatusOfEveryResponse) {
  using enum StatusCode;
  const std::string one = MessageFrame("\x08\x01");
  // A frame starts with a type byte and a four-byte length, highest byte first. Thus 00 01 00 00
  // 01 announces a message of 16,777,217 bytes and 80 00 04 00 01 trailers of 262,145. Both are
  // refused on the header alone, as no payload follows. An empty payload is a valid message with
  // id 0, hence the ids 1 and 0 in the first case.
  const struct {
    const char* name;
    HttpResponse response;
    StatusCode code;
    std::vector<int> ids = {};
  } kCases[] = {
      {"messages, one of them empty", Frames(one + MessageFrame("") + kOk), OK, {1, 0}},
      {"a failure after a message",
       Frames(one + TrailerFrame("grpc-status: 10\r\n")),
       Aborted,
       {1}},
      {"loosely spelt trailers", Frames(TrailerFrame("x\nA: b\nGrpc-Status:\t7")),
       PermissionDenied},
      {"a loosely spelt type", {200, {{"Content-Type", "Application/gRPC-Web; a=b"}}, kOk}, OK},
      {"a status in headers alone", {200, {kGrpcWeb, {"grpc-status", "5"}}}, NotFound},
      {"an empty stream in headers alone", {200, {kGrpcWeb, {"grpc-status", "0"}}}, OK},
      {"a status outranks HTTP", {503, {{"grpc-status", "16"}}}, Unauthenticated},
      {"but cannot make an error good", {503, {kGrpcWeb, {"grpc-status", "0"}}, one}, Unavailable},
      {"HTTP 302", {302}, Unknown},
      {"HTTP 400", {400}, Internal},
      {"HTTP 401", {401}, Unauthenticated},
      {"HTTP 403", {403}, PermissionDenied},
      {"HTTP 404", {404, {}, "<html>"}, Unimplemented},
      {"HTTP 429", {429}, Unavailable},
      {"HTTP 500", {500}, Unknown},
      {"HTTP 502", {502}, Unavailable},
      {"HTTP 504", {504}, Unavailable},
      {"a hotel's login page", {200, {{"content-type", "text/html"}}, "<html>"}, Unknown},
      {"an unknown status", Frames(TrailerFrame("grpc-status: 17")), Unknown},
      {"a status that is no number", Frames(TrailerFrame("grpc-status: 0k")), Unknown},
      {"no trailers", Frames(one), Internal, {1}},
      {"trailers without a status", Frames(TrailerFrame("a: b\r\n")), Internal},
      {"a truncated header", Frames(one.substr(0, 3)), Internal},
      {"truncated trailers", Frames(kOk.substr(0, kOk.size() - 1)), Internal},
      {"a message after the trailers", Frames(kOk + one), Internal},
      {"a compressed message", Frames(FromHex("01 00 00 00 00") + kOk), Internal},
      {"no valid message", Frames(MessageFrame("\x12\x05") + kOk), Internal},
      {"a frame one byte too large", Frames(FromHex("00 01 00 00 01")), ResourceExhausted},
      {"a frame of 4 GiB", Frames(FromHex("80 FF FF FF FF")), ResourceExhausted},
      {"trailers as large as headers may be", Frames(TrailerFrame(Trailers(kMaxHeaderBytes))),
       Unauthenticated},
      {"trailers a byte larger", Frames(TrailerFrame(Trailers(kMaxHeaderBytes + 1))),
       ResourceExhausted},
      {"trailers said to be a byte larger, as soon as that is said",
       Frames(FromHex("80 00 04 00 01")), ResourceExhausted},
  };
  for (const auto& [name, response, code, ids] : kCases) {
    // Pieces of 1 split everything, pieces of 4 cut the first frame's five-byte header before its
    // last byte, and 1000 delivers the short bodies whole.
    for (const size_t pieceSize : {1, 4, 1000}) {
      const Reading reading = Read(response, pieceSize);
      EXPECT_EQ(reading.status.code, code) << name;
      EXPECT_EQ(reading.ids, ids) << name;
    }
  }
}

// A status before any message leaves the call free to be tried again, in whichever form it came.
TEST(ReplyReader, CommitsTheCallOnceAMessageHasBegun) {
  const std::string one = MessageFrame("\x08\x01");
  // The type byte settles the matter: 00 begins a message, 80 begins trailers. Finish is not
  // called, so the answer must already hold while the body is arriving.
  const struct {
    const char* name;
    HttpResponse response;
    bool hasBegun;
  } kCases[] = {
      {"a status in headers alone", {200, {kGrpcWeb, {"grpc-status", "14"}}}, false},
      {"a status in one trailer frame", Frames(TrailerFrame("grpc-status: 14\r\n")), false},
      {"the first byte of a message", Frames(one.substr(0, 1)), true},
      {"a message cut short", Frames(one.substr(0, 6)), true},
      {"an empty message", Frames(MessageFrame("")), true},
      {"a message and its status", Frames(one + TrailerFrame("grpc-status: 14\r\n")), true},
      {"an error page", {503, {}, "<html>"}, false},
  };
  for (const auto& [name, response, hasBegun] : kCases) {
    ReplyReader reader([](const std::string&) {});
    for (const char byte : response.body) reader.Feed(response, {&byte, 1});
    EXPECT_EQ(reader.HasBegun(), hasBegun) << name;
  }
}

TEST(ReplyReader, DecodesTheMessageAndKeepsBrokenEscapes) {
  // Hex digits count in either case, and %c3%A9 makes the two bytes of one character. %zz and the
  // cut-off %4 stay as written, and the colon inside the message does not split it again.
  const std::string body = TrailerFrame("grpc-status: 3\r\ngrpc-message: %c3%A9: 5%zz a%20b%4\r\n");
  EXPECT_EQ(Read(Frames(body), 7).status, (Status{StatusCode::InvalidArgument, "é: 5%zz a b%4"}));
}

TEST(ReplyReader, ReadsMutatedBodiesAlikeHoweverTheyAreCut) {
  const std::string original = MessageFrame("\x08\x01\x12\x03#!.") + MessageFrame("") +
                               TrailerFrame("grpc-status: 0\r\ngrpc-message: a%20b\r\n");
  const google::protobuf::LogSilencer quiet;  // It would report every text that is no UTF-8.
  // The fixed seed repeats the same bodies on each run, so a failure can be reproduced.
  std::mt19937 random(1);
  std::set<StatusCode> seen;
  for (int round = 0; round < 10'000; ++round) {
    std::string body = original;
    for (auto edits = 1 + random() % 3; edits > 0 && !body.empty(); --edits) {
      // Replaces up to two bytes with up to two others: a deletion, a change or an insertion.
      const size_t at = random() % body.size();
      // May reach past the end of the body; replace then removes just what is left.
      const size_t removed = random() % 3;
      const size_t added = random() % 3;
      body.replace(at, removed, added, static_cast<char>(random()));
    }
    // One piece holds the whole body. The extra 1 keeps the size above 0 should the body be empty.
    const Reading whole = Read(Frames(body), body.size() + 1);
    ASSERT_EQ(Read(Frames(body), 1 + random() % 8), whole) << ToHex(body);
    seen.insert(whole.status.code);
  }
  // Guards against mutations too mild to matter: both success and several kinds of failure must
  // have occurred.
  for (const StatusCode code :
       {StatusCode::OK, StatusCode::Unknown, StatusCode::Internal, StatusCode::ResourceExhausted}) {
    EXPECT_TRUE(seen.contains(code)) << "no mutation led to " << ToString(code);
  }
}

}  // namespace
}  // namespace Plovik::Rpc
