#include "protocol/rpc/client/client_base.h"

#include <deque>

#include <gtest/gtest.h>

#include "protocol/services/auth_service.h"
#include "protocol/services/puzzle_service.h"
#include "protocol/services/stage_play_service.h"
#include "tests/protocol/support.h"

namespace Plovik::Rpc {
namespace {

using namespace std::chrono_literals;

// What a call was made with.
struct MadeCall {
  std::string path;
  MethodType type;
  std::string host;
  CallOptions options;
  std::string body;
};

// Keeps every call that a client makes, and answers each with one empty reply.
class Recorder final : public CallInvoker {
 public:
  std::unique_ptr<ClientCall> CreateCall(const MethodDescriptor& method, std::string_view host,
                                         const CallOptions& options) override {
    // The reference is taken after the push, so it names the entry just added. Its body starts
    // empty and stays so if nothing is sent.
    calls.push_back({method.FullName(), method.type, std::string(host), options, ""});
    return std::make_unique<Call>(calls.back());
  }

  std::deque<MadeCall> calls;  // Where no call moves as others are added.

 private:
  class Call final : public ClientCall {
   public:
    explicit Call(MadeCall& made) : made_(made) {}

    void Send(std::string body) override { made_.body = std::move(body); }
    std::optional<std::string> Receive() override {
      // The first read gives an empty payload, which protobuf parses as a message of default
      // fields; later reads give the end, on which the loop over GetAllPuzzles relies.
      return std::exchange(hasReply_, false) ? std::optional<std::string>("") : std::nullopt;
    }
    void Cancel() override {}

   private:
    MadeCall& made_;
    bool hasReply_ = true;
  };
};

TEST(ClientBase, HandsTheCallersOptionsOnAndAddsNothing) {
  const auto recorder = std::make_shared<Recorder>();
  const AuthService::AuthServiceClient auth(recorder);
  const StagePlayService::StagePlayServiceClient plays(recorder);
  const PuzzleService::PuzzleServiceClient puzzles(recorder);
  const DeleteAccountReq request;
  const std::stop_source stop;
  // Built once and shared, since a second DeadlineAfter would give another time and the comparison
  // of deadlines would fail. The token has a stop state, so it differs from the empty one in a
  // default CallOptions.
  const CallOptions options{{{"x-own", "1"}}, DeadlineAfter(5s), stop.get_token()};

  auth.DeleteAccount(request);
  auth.DeleteAccountAsync(request).Get();
  auth.DeleteAccount(request, options.headers, options.deadline, options.cancellation);
  auth.DeleteAccountAsync(request, options.headers, options.deadline, options.cancellation).Get();
  auth.DeleteAccount(request, options);
  auth.DeleteAccountAsync(request, options).Get();
  plays.GetMainPlayReplayAsync(GetMainPlayReplayReq(), options).Get();
  auto stream = puzzles.GetAllPuzzles(GetAllPuzzlesReq(), options);
  while (stream.Read()) {
  }
  puzzles.AddOrUpdatePuzzles(options).Get();

  const std::string emptyRequest = MessageFrame("");
  const struct {
    const char* path;
    MethodType type;
    bool hasOptions;
    std::string body;
  } kExpected[] = {
      {"/plovik.AuthService/DeleteAccount", MethodType::Unary, false, emptyRequest},
      {"/plovik.AuthService/DeleteAccount", MethodType::Unary, false, emptyRequest},
      {"/plovik.AuthService/DeleteAccount", MethodType::Unary, true, emptyRequest},
      {"/plovik.AuthService/DeleteAccount", MethodType::Unary, true, emptyRequest},
      {"/plovik.AuthService/DeleteAccount", MethodType::Unary, true, emptyRequest},
      {"/plovik.AuthService/DeleteAccount", MethodType::Unary, true, emptyRequest},
      {"/plovik.StagePlayService/GetMainPlayReplay", MethodType::Unary, true, emptyRequest},
      {"/plovik.PuzzleService/GetAllPuzzles", MethodType::ServerStreaming, true, emptyRequest},
      // Completed without a puzzle, it carries no request at all.
      {"/plovik.PuzzleService/AddOrUpdatePuzzles", MethodType::ClientStreaming, true, ""},
  };
  // Fatal, because the loop would otherwise index past the end of a shorter list.
  ASSERT_EQ(recorder->calls.size(), std::size(kExpected));
  for (size_t i = 0; i < std::size(kExpected); ++i) {
    const auto& [path, type, hasOptions, body] = kExpected[i];
    const MadeCall& call = recorder->calls[i];
    SCOPED_TRACE(testing::Message() << "call " << i << " " << path);
    EXPECT_EQ(call.path, path);
    EXPECT_EQ(call.type, type);
    EXPECT_EQ(call.host, "");
    EXPECT_EQ(call.body, body);
    // The two calls made without options must arrive with the defaults: no headers of the client's
    // own, and no deadline or token made up for them.
    const CallOptions expected = hasOptions ? options : CallOptions();
    EXPECT_EQ(call.options.headers, expected.headers);
    EXPECT_EQ(call.options.deadline, expected.deadline);
    EXPECT_TRUE(call.options.cancellation == expected.cancellation);
  }
}

TEST(ClientBase, WithoutAnInvokerFailsEveryCallAsUnimplemented) {
  struct Unconnected final : PuzzleService::PuzzleServiceClient {};
  const Unconnected client;
  // A unary call reports the failure as it is made.
  EXPECT_EQ(StatusOf([&] { client.GetPuzzleById(GetPuzzleByIdReq()); }).code,
            StatusCode::Unimplemented);
  // A client stream fails already when it is opened: no puzzle is written and no reply awaited, so
  // the result is dropped.
  EXPECT_EQ(StatusOf([&] { (void)client.AddOrUpdatePuzzles(); }).code, StatusCode::Unimplemented);
}

}  // namespace
}  // namespace Plovik::Rpc
