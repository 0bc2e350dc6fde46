#include "protocol/rpc/client/channel.h"

#include <atomic>
#include <latch>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "backend/https/https_server.h"
#include "protocol/rpc/server/dispatcher.h"
#include "protocol/rpc/wire/wire_headers.h"
#include "protocol/services/puzzle_service.h"
#include "tests/protocol/support.h"

namespace Plovik::Rpc {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::SizeIs;
using Client = PuzzleService::PuzzleServiceClient;

GetPuzzleByIdReq ById(int id) {
  GetPuzzleByIdReq request;
  request.set_id(id);
  return request;
}

GetAllPuzzlesReq Page(int count) {
  GetAllPuzzlesReq request;
  request.set_take_count(count);
  return request;
}

void WaitFor(const std::stop_token& stop) {
  std::latch stopped(1);
  const std::stop_callback release(stop, [&] { stopped.count_down(); });
  stopped.wait();
}

// The puzzle with the id n has a map of n bytes; a negative id fails with that status.
class Catalogue final : public PuzzleService::PuzzleServiceBase {
 public:
  PuzzleDto GetPuzzleById(const GetPuzzleByIdReq& request, ServerCallContext&) override {
    if (request.id() < 0) throw RpcException(static_cast<StatusCode>(-request.id()), "no é 100%");
    PuzzleDto puzzle;
    puzzle.set_id(request.id());
    puzzle.mutable_map_data()->assign(request.id(), '.');
    return puzzle;
  }

  void GetAllPuzzles(const GetAllPuzzlesReq& request, ServerStreamWriter<PuzzleDto>& replies,
                     ServerCallContext& context) override {
    for (int id = 0; id < request.take_count(); ++id)
      replies.Write(GetPuzzleById(ById(id), context));
  }

  google::protobuf::Empty AddOrUpdatePuzzles(ServerStreamReader<PuzzleDto>& requests,
                                             ServerCallContext&) override {
    while (const auto puzzle = requests.Read()) addedCount += puzzle->id();
    return {};
  }

  std::atomic<int> addedCount = 0;
};

// A client and a server with real TLS between them.
class ChannelTest : public testing::Test {
 protected:
  using Fault = Backend::HttpsServer::Handler;

  ChannelTest() {
    dispatcher_.AddService(PuzzleService::BindService(catalogue));
    server.Post("/.*", std::bind_front(&ChannelTest::Answer, this));
    server.Start();
  }

  Client Connect() { return Client(channel = std::make_shared<Channel>(address, options)); }

  StatusCode CodeOfCall(const CallOptions& call = {}) {
    return StatusOf([&] { Connect().GetPuzzleById(ById(1), call); }).code;
  }

  // The next requests get these answers in place of the catalogue's.
  void Inject(std::vector<Fault> faults) {
    const std::lock_guard lock(mutex_);
    faults_ = std::move(faults);
    requests_.clear();
  }

  static Fault With(HttpResponse response) {
    return [response](const HttpRequest&) { return response; };
  }

  // Does `then` once the request has arrived, and never answers.
  static Fault Hang(std::function<void()> then = [] {}) {
    return [then](const HttpRequest& request) {
      then();
      WaitFor(request.cancellation);
      return HttpResponse();
    };
  }

  std::vector<HttpRequest> Requests() {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  HttpResponse Answer(const HttpRequest& request) {
    std::unique_lock lock(mutex_);
    const Fault fault = requests_.size() < faults_.size() ? faults_[requests_.size()] : Fault();
    requests_.push_back(request);
    lock.unlock();
    return fault ? fault(request) : dispatcher_.Dispatch(request);
  }

  ScratchDirectory directory_;
  const Backend::Certificate certificate_ = Backend::EnsureLocalhostCertificate(directory_.path());
  Dispatcher dispatcher_;
  std::mutex mutex_;
  std::vector<Fault> faults_;
  std::vector<HttpRequest> requests_;

 protected:
  Catalogue catalogue;
  Backend::HttpsServer server{certificate_};
  std::string address = server.address();
  ChannelOptions options{.https = {.caFile = certificate_.certificateFile},
                         .retryPolicy = {.maxAttempts = 3, .initialBackoff = 1ms}};
  std::shared_ptr<Channel> channel;
};

TEST_F(ChannelTest, MakesEveryKindOfCallOnOneConnection) {
  const Client client = Connect();
  EXPECT_EQ(client.GetPuzzleById(ById(3)).map_data(), "...");
  EXPECT_EQ(client.GetPuzzleByIdAsync(ById(0)).Get().ByteSizeLong(), 0);
  EXPECT_EQ(StatusOf([&] { client.GetPuzzleById(ById(-5)); }),
            (Status{StatusCode::NotFound, "no é 100%"}));

  // 3000 puzzles are more than the channel holds for a caller who has not read them.
  for (const int count : {0, 3000}) {
    auto stream = client.GetAllPuzzles(Page(count));
    int next = 0;
    while (const auto puzzle = stream.Read()) ASSERT_EQ(puzzle->id(), next++);
    EXPECT_EQ(next, count);
  }

  client.AddOrUpdatePuzzles().Get();
  EXPECT_EQ(Requests().back().body, "");
  auto upload = client.AddOrUpdatePuzzles();
  for (const int id : {1, 20, 300}) upload.Write(client.GetPuzzleById(ById(id)));
  upload.Complete();
  upload.Get();
  EXPECT_EQ(catalogue.addedCount, 321);

  EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(ChannelTest, SendsWhatTheProtocolAsks) {
  address = "https://localhost:" + std::to_string(server.port()) + "/";
  options.credentials = [](const CallCredentialsContext& context, Metadata& headers) {
    headers.Add("Authorization", "Bearer for " + context.method);
  };
  const Client client = Connect();
  client.GetPuzzleById(ById(300), {{"X-Own", "1"}}, DeadlineAfter(60s));
  client.WithHost("other.example")->GetPuzzleById(ById(1));

  const std::vector<HttpRequest> requests = Requests();
  ASSERT_THAT(requests, SizeIs(2));
  const Metadata& headers = requests[0].headers;
  EXPECT_EQ(requests[0].path, "/plovik.PuzzleService/GetPuzzleById");
  EXPECT_EQ(ToHex(requests[0].body), "00 00 00 00 03 08 AC 02");
  EXPECT_EQ(headers.Get("content-type"), "application/grpc-web+proto");
  EXPECT_EQ(headers.Get("x-grpc-web"), "1");
  EXPECT_EQ(headers.Get("x-own"), "1");
  EXPECT_EQ(headers.Get("authorization"), "Bearer for " + requests[0].path);
  EXPECT_THAT(std::string(headers.Get("grpc-timeout").value_or("")),
              testing::MatchesRegex("[0-9]{5}m"));
  EXPECT_EQ(requests[1].headers.Get("grpc-timeout"), std::nullopt);
  EXPECT_EQ(requests[1].headers.Get("host"), "other.example");
}

// How a server says that a call failed before any reply: in the headers alone, as our back end
// does, or in a body of one trailer frame, as many servers and proxies do.
enum class StatusForm { InHeaders, InATrailerFrame };

class ChannelForms : public ChannelTest, public testing::WithParamInterface<StatusForm> {
 protected:
  // The failure, with more trailers, in the form of the test.
  static HttpResponse Failure(const Status& status, const Metadata& more = {}) {
    if (GetParam() == StatusForm::InHeaders) {
      HttpResponse response = MakeResponse(status);
      for (const auto& [key, value] : more) response.headers.Add(key, value);
      return response;
    }
    std::string trailers = FormatTrailers(status);
    for (const auto& [key, value] : more) trailers += key + ": " + value + "\r\n";
    return {.headers = {{"content-type", std::string(kContentType)}},
            .body = TrailerFrame(trailers)};
  }
  static Fault Fails(const Status& status, const Metadata& more = {}) {
    return With(Failure(status, more));
  }
};

INSTANTIATE_TEST_SUITE_P(Both, ChannelForms,
                         testing::Values(StatusForm::InHeaders, StatusForm::InATrailerFrame),
                         [](const testing::TestParamInfo<StatusForm>& form) {
                           return form.param == StatusForm::InHeaders ? "InHeaders"
                                                                      : "InATrailerFrame";
                         });

TEST_P(ChannelForms, RetriesOnlyWhatThePolicyAllows) {
  using enum StatusCode;
  const Fault busy = Fails({Unavailable});
  const std::string reply = MessageFrame("");
  const auto pushback = [](const char* time) {
    return With({503, {{"grpc-retry-pushback-ms", time}}});
  };
  const auto busyFor = [](const char* time) {
    return Fails({Unavailable}, {{"grpc-retry-pushback-ms", time}});
  };
  const struct {
    const char* name;
    std::vector<Fault> faults;
    StatusCode code;
    size_t attempts;
    int renewals = 0;
  } kCases[] = {
      {"recovers", {busy, With({503})}, OK, 3},
      {"gives up", {busy, busy, busy}, Unavailable, 3},
      {"another status", {Fails({Aborted})}, Aborted, 1},
      {"after a reply", {With(MakeResponse({Unavailable}, reply))}, Unavailable, 1},
      {"the server names the wait", {pushback("2")}, OK, 2},
      {"the server forbids it", {pushback("-1")}, Unavailable, 1},
      {"the server names the wait with its status", {busyFor("2")}, OK, 2},
      {"the server forbids it with its status", {busyFor("-1")}, Unavailable, 1},
      {"a redirect is not followed", {With({307, {{"location", address + "/x"}}})}, Unknown, 1},
      {"no reply", {With(MakeResponse({}))}, Internal, 1},
      {"two replies", {With(MakeResponse({}, reply + reply))}, Internal, 1},
      {"no valid reply", {With(MakeResponse({}, MessageFrame("\x08")))}, Internal, 1},
      // Refused credentials are renewed once, whatever the policy.
      {"refused credentials", {Fails({Unauthenticated})}, OK, 2, 1},
      {"refused renewed credentials",
       {Fails({Unauthenticated}), Fails({Unauthenticated})},
       Unauthenticated,
       2,
       1},
      {"refused after a reply", {With(MakeResponse({Unauthenticated}, reply))}, Unauthenticated, 1},
      {"busy after a renewal", {Fails({Unauthenticated}), busy, busy}, Unavailable, 3, 1},
  };
  // Every attempt asks for its own credentials.
  std::atomic<int> asked = 0;
  std::atomic<int> renewals = 0;
  options.credentials = [&](const CallCredentialsContext& context, Metadata& headers) {
    if (context.refusedAttemptStart) {
      EXPECT_LT(*context.refusedAttemptStart, Clock::now());
      ++renewals;
    }
    headers.Add("authorization", "Bearer " + std::to_string(++asked));
  };
  for (const auto& [name, faults, code, attempts, renewed] : kCases) {
    Inject(faults);
    asked = renewals = 0;
    EXPECT_EQ(CodeOfCall(), code) << name;
    ASSERT_THAT(Requests(), SizeIs(attempts)) << name;
    EXPECT_EQ(Requests().back().headers.Get("grpc-previous-rpc-attempts").value_or("0"),
              std::to_string(attempts - 1));
    EXPECT_EQ(Requests().back().headers.Get("authorization"), "Bearer " + std::to_string(attempts));
    EXPECT_EQ(renewals, renewed) << name;
  }
}

TEST_P(ChannelForms, WaitsAsLongAsTheServerAsks) {
  options.retryPolicy.initialBackoff = options.retryPolicy.maxBackoff = 1ms;
  Inject({Fails({StatusCode::Unavailable}, {{"grpc-retry-pushback-ms", "300"}})});
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(CodeOfCall(), StatusCode::OK);
  EXPECT_GE(Clock::now() - start, 300ms);
  EXPECT_THAT(Requests(), SizeIs(2));
}

// A wait for longer than the call may last ends the call at once, with the server's status and
// the wait, for whoever sends the call again.
TEST_P(ChannelForms, HandsOnAWaitThatOutlastsTheDeadline) {
  Inject({Fails({StatusCode::Unavailable, "Busy."}, {{"grpc-retry-pushback-ms", "60000"}})});
  std::optional<std::chrono::milliseconds> pushback;
  const Status status = StatusOf([&] {
    try {
      Connect().GetPuzzleById(ById(1), {.deadline = DeadlineAfter(2s)});
    } catch (const RpcException& failure) {
      pushback = failure.retryPushback();
      throw;
    }
  });
  EXPECT_EQ(status, (Status{StatusCode::Unavailable, "Busy."}));
  EXPECT_EQ(pushback, 60s);
  EXPECT_THAT(Requests(), SizeIs(1));
}

// A step that cannot renew what was refused gives the same again, which is not sent.
TEST_P(ChannelForms, SendsRefusedCredentialsOnce) {
  std::atomic<int> asked = 0;
  options.credentials = [&](const CallCredentialsContext&, Metadata& headers) {
    ++asked;
    headers.Add("authorization", "Bearer old");
  };
  Inject({Fails({StatusCode::Unauthenticated, "Revoked."})});
  EXPECT_EQ(StatusOf([&] { Connect().GetPuzzleById(ById(1)); }),
            (Status{StatusCode::Unauthenticated, "Revoked."}));
  EXPECT_THAT(Requests(), SizeIs(1));
  EXPECT_EQ(asked, 2);
}

// A refusal may carry as much in its trailers as in its headers, such as long details.
TEST_P(ChannelForms, TakesAStatusAsLargeAsHeadersMayBe) {
  const std::string detail(80 << 10, 'x');
  Inject({Fails({StatusCode::Unauthenticated, detail})});
  const Status status = StatusOf([&] { Connect().GetPuzzleById(ById(1)); });
  EXPECT_EQ(status.code, StatusCode::Unauthenticated);
  EXPECT_EQ(status.detail.size(), detail.size());
  EXPECT_THAT(Requests(), SizeIs(1));
}

TEST(RetryPolicy, BacksOffAtRandomUpToTheGrownBackoff) {
  const RetryPolicy policy{.initialBackoff = 1s, .maxBackoff = 5s, .backoffMultiplier = 2};
  for (const auto& [backoffs, most] : {std::pair{1, 1.0}, {2, 2.0}, {3, 4.0}, {5000, 5.0}}) {
    int shorter = 0;
    for (int draw = 0; draw < 100; ++draw) {
      const double seconds = policy.Backoff(backoffs).count();
      ASSERT_GE(seconds, 0);
      ASSERT_LE(seconds, most);
      shorter += seconds < most / 2;
    }
    EXPECT_THAT(shorter, testing::AllOf(testing::Gt(0), testing::Lt(100))) << backoffs;
  }
}

TEST_F(ChannelTest, DeadlineEndsEveryWait) {
  options.https.silenceLimit = 1h;
  options.retryPolicy.initialBackoff = options.retryPolicy.maxBackoff = 1h;
  EXPECT_EQ(CodeOfCall({.deadline = DeadlineAfter(-1s)}), StatusCode::DeadlineExceeded);
  EXPECT_THAT(Requests(), SizeIs(0));

  for (const Fault& fault : {Hang(), With({503})}) {
    Inject({fault, fault});
    EXPECT_EQ(CodeOfCall({.deadline = DeadlineAfter(200ms)}), StatusCode::DeadlineExceeded);
  }

  options.credentials = [](const CallCredentialsContext& context, Metadata&) {
    WaitFor(context.cancellation);
  };
  EXPECT_EQ(CodeOfCall({.deadline = DeadlineAfter(20ms)}), StatusCode::DeadlineExceeded);
}

TEST_F(ChannelTest, CancelsFromEverySide) {
  options.https.silenceLimit = 1h;
  std::stop_source stop;
  Inject({Hang([stop]() mutable { stop.request_stop(); })});
  EXPECT_EQ(CodeOfCall({.cancellation = stop.get_token()}), StatusCode::Cancelled);
  EXPECT_EQ(CodeOfCall({.cancellation = stop.get_token()}), StatusCode::Cancelled);
  EXPECT_THAT(Requests(), SizeIs(1));

  const Client client = Connect();
  {
    auto abandoned = client.GetAllPuzzles(Page(3000));
    EXPECT_TRUE(abandoned.Read());
  }
  auto unsent = client.AddOrUpdatePuzzles();
  unsent.Cancel();
  EXPECT_EQ(StatusOf([&] { unsent.Get(); }).code, StatusCode::Cancelled);

  Inject({Hang([channel = channel] { channel->Shutdown(); })});
  EXPECT_EQ(StatusOf([&] { client.GetPuzzleById(ById(1)); }).code, StatusCode::Cancelled);
}

TEST_F(ChannelTest, GivesUpOnASilentOrAbsentServer) {
  options.https.silenceLimit = 100ms;
  Inject({Hang(), Hang(), Hang()});
  EXPECT_EQ(CodeOfCall(), StatusCode::Unavailable);

  server.Stop();
  options.https.silenceLimit = 1h;
  EXPECT_EQ(CodeOfCall(), StatusCode::Unavailable);
}

TEST_F(ChannelTest, SendsNothingToAServerThatItCannotTrust) {
  const auto detailOfCall = [this] {
    const Status status = StatusOf([&] { Connect().GetPuzzleById(ById(1)); });
    EXPECT_EQ(status.code, StatusCode::Unavailable);
    return status.detail;
  };
  // This machine too, under a name that the certificate does not have.
  address = "https://other.localhost:" + std::to_string(server.port());
  EXPECT_THAT(detailOfCall(), HasSubstr("subject name"));

  address = server.address();
  const ScratchDirectory other;
  options.https.caFile = Backend::EnsureLocalhostCertificate(other.path()).certificateFile;
  EXPECT_THAT(detailOfCall(), HasSubstr("certificate"));
  options.https.caFile.clear();
  EXPECT_THAT(detailOfCall(), HasSubstr("certificate"));
  EXPECT_THAT(Requests(), SizeIs(0));
}

TEST_F(ChannelTest, GuardsItsCredentials) {
  options.credentials = [](auto&, Metadata& headers) { headers.Add("authorization", "a\r\nb: c"); };
  EXPECT_EQ(CodeOfCall(), StatusCode::Internal);

  options.credentials = [](auto&, auto&) { throw std::domain_error("no token"); };
  EXPECT_THROW(CodeOfCall(), std::domain_error);

  const std::string host = "127.0.0.1:" + std::to_string(server.port());
  // An address that is not https is refused before the credentials are asked for, and so is one
  // that no server can have, which would otherwise read as a server that is down.
  for (const std::string& plain :
       {"http://" + host, host, std::string(), std::string("https://127.0.0.1:0"),
        "https://" + std::string(254, 'a'), "https://" + std::string(70'000, 'a'),
        server.address() + std::string(1, '\0') + "a"}) {
    address = plain;
    EXPECT_EQ(CodeOfCall(), StatusCode::FailedPrecondition) << plain.substr(0, 40);
  }
  EXPECT_EQ(server.connectionCount(), 0);

  // The longest name that a host can have is tried, on this machine.
  const std::string label(63, 'a');
  address = "https://" + label + "." + label + "." + label + "." + std::string(51, 'a') +
            ".localhost:" + std::to_string(server.port());
  options.credentials = {};
  EXPECT_NE(CodeOfCall(), StatusCode::FailedPrecondition);
}

TEST_F(ChannelTest, CarriesMessagesUpToTheLimitOfAFrame) {
  constexpr int kLargestMap = kMaxPayloadSize - 10;  // The two fields take ten bytes besides.
  const Client client = Connect();
  PuzzleDto puzzle = client.GetPuzzleById(ById(kLargestMap));
  EXPECT_EQ(puzzle.ByteSizeLong(), kMaxPayloadSize);
  EXPECT_EQ(StatusOf([&] { client.GetPuzzleById(ById(kLargestMap + 1)); }).code,
            StatusCode::ResourceExhausted);

  for (const StatusCode code : {StatusCode::OK, StatusCode::ResourceExhausted}) {
    auto upload = client.AddOrUpdatePuzzles();
    upload.Write(puzzle);
    EXPECT_EQ(StatusOf([&] { upload.Get(); }).code, code);
    puzzle.mutable_map_data()->push_back('.');
  }
}

TEST_F(ChannelTest, ServesManyThreadsAndCallsThatOutliveIt) {
  std::optional<Client> client = Connect();
  std::vector<std::jthread> threads;
  for (int first = 0; first < 200; first += 25) {
    threads.emplace_back([&client, first] {
      for (int id = first; id < first + 25; ++id) {
        EXPECT_EQ(client->GetPuzzleById(ById(id)).id(), id);
      }
    });
  }
  threads.clear();

  auto call = client->GetPuzzleByIdAsync(ById(7), {.deadline = DeadlineAfter(1h)});
  client.reset();
  channel.reset();
  EXPECT_EQ(call.Get().id(), 7);
}

}  // namespace
}  // namespace Plovik::Rpc
