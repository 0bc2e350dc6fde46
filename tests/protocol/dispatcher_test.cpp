#include "protocol/rpc/dispatcher.h"

#include <tuple>

#include <gtest/gtest.h>

#include "protocol/rpc/wire_headers.h"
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
  ServerServiceDefinition unbound;
  Service::BindService(unbound, nullptr);

  const auto& schema = Service::Descriptor();
  ASSERT_EQ(schema.method_count(), methodCount);
  ASSERT_EQ(std::ssize(unbound.methods), methodCount);
  for (int i = 0; i < methodCount; ++i) {
    const auto& [method, handler] = unbound.methods[i];
    const auto& declared = *schema.method(i);
    EXPECT_EQ(method.FullName(), "/" + schema.full_name() + "/" + declared.name());
    EXPECT_EQ(static_cast<int>(method.type),
              declared.client_streaming() + 2 * declared.server_streaming());
    EXPECT_FALSE(handler);
    const HttpResponse response =
        dispatcher.Dispatch({method.FullName(), {kGrpcWeb}, MessageFrame("")});
    EXPECT_EQ(response.headers.Get("grpc-status"), "12");
    EXPECT_EQ(response.body, "");
  }
}

TEST(Stubs, CoverEveryMethodAndAnswerUnimplemented) {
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
  DispatcherTest() { MailService::BindService(dispatcher_, this); }

  HttpResponse Post(std::string body, Metadata headers = {kGrpcWeb},
                    std::string path = "/plovik.MailService/DeleteMail") {
    return dispatcher_.Dispatch({std::move(path), std::move(headers), std::move(body)});
  }

 private:
  DeleteMailRep DeleteMail(const DeleteMailReq& request, ServerCallContext&) override {
    if (request.mail_id() == 4) throw RpcException(StatusCode::NotFound, "100% gone\r\né");
    if (request.mail_id() == 5) throw std::runtime_error("a secret of the database");
    DeleteMailRep reply;
    reply.set_result(RESULT_TYPES_SUCCEEDED);
    return reply;
  }

  Dispatcher dispatcher_;
};

TEST_F(DispatcherTest, AnswersInFrames) {
  const HttpResponse response = Post(FromHex("00 00 00 00 03 08 AC 02"));
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.headers.Get("content-type"), "application/grpc-web+proto");
  EXPECT_EQ(response.body, FromHex("00 00 00 00 02 08 01 80 00 00 00 10") + "grpc-status: 0\r\n");

  // A failure without a reply is told in headers alone.
  for (const auto& [id, code, message] :
       {std::tuple{4, "5", "100%25%20gone%0D%0A%C3%A9"}, {5, "2", "The%20handler%20failed."}}) {
    const HttpResponse failure = Post(MessageFrame(std::string{'\x08', static_cast<char>(id)}));
    EXPECT_EQ(failure.status, 200);
    EXPECT_EQ(failure.headers.Get("content-type"), "application/grpc-web+proto");
    EXPECT_EQ(failure.headers.Get("grpc-status"), code);
    EXPECT_EQ(failure.headers.Get("grpc-message"), message);
    EXPECT_EQ(failure.body, "");
  }
}

TEST_F(DispatcherTest, RefusesWhatIsNoCall) {
  const std::string good = MessageFrame("");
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
    EXPECT_EQ(FindStatus(response.headers).value_or(Status()).code, code) << name;
    EXPECT_EQ(response.body, "") << name;
  }
  EXPECT_EQ(Post(good, {{"content-type", "application/grpc-web-text"}}).status, 415);
}

TEST(Timeout, IsSpeltInEightDigitsAndAUnit) {
  EXPECT_EQ(FormatTimeout(-5s), "1m");
  EXPECT_EQ(FormatTimeout(1500us), "2m");
  EXPECT_EQ(FormatTimeout(99'999'999ms), "99999999m");
  EXPECT_EQ(FormatTimeout(100'000'000ms), "100000S");
  EXPECT_EQ(FormatTimeout(std::chrono::nanoseconds::max()), "2562048H");

  EXPECT_EQ(ParseTimeout("250u"), 250us);
  EXPECT_EQ(ParseTimeout("2M"), 2min);
  EXPECT_EQ(ParseTimeout("99999999H"), std::chrono::years(1));
  for (const char* text : {"", "S", "5", "5s", "-5S", "1.5S", "100000000n"}) {
    EXPECT_EQ(ParseTimeout(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace Plovik::Rpc
