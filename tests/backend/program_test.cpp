/*
 * Runs the built program as a child process and speaks to it as the game does: it reads the ready
 * line, finds the address and certificate file in deployment.json, and calls over HTTPS. Stopping
 * it with signals and launching it again on the same directory shows what it had stored by then.
 */
#include <csignal>
#include <cstdio>
#include <future>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "tests/backend/test_client.h"

namespace Plovik::Backend {
namespace {

namespace fs = std::filesystem;

// A run of plovik-backend, whose two outputs are read as one.
class Process {
 public:
  // The shell prints its process id and then becomes the program through exec, which keeps that
  // id. The first line read is therefore the id to signal.
  explicit Process(const std::string& arguments)
      : output_(popen(
            ("echo $$; exec '" PLOVIK_BINARY_DIR "/bin/plovik-backend' 2>&1 " + arguments).c_str(),
            "r")),
        id_(std::stoi(ReadLine())) {}
  // End clears `output_`, so a run that was already ended is not killed or closed twice.
  ~Process() {
    if (output_) End(SIGKILL);
  }

  // Blocks until a line or the end of the output comes. An empty line and the end both give an
  // empty string.
  std::string ReadLine() {
    std::string line;
    for (int next; (next = std::fgetc(output_)) != EOF && next != '\n';) line += char(next);
    return line;
  }

  // Sends the signal, unless it is 0, and tells the exit status; -1 for a death by a signal.
  int End(int signal = 0) {
    // Signal 0 reaches nobody, and pclose then waits until the program ends by itself.
    kill(id_, signal);
    const int status = pclose(std::exchange(output_, nullptr));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  // Must stay before `id_`, whose initializer reads from it.
  std::FILE* output_;
  pid_t id_;
};

class Program : public testing::Test {
 protected:
  // Starts the program, and finds it as the game does.
  std::unique_ptr<TestClient> Launch() {
    // A run still held here is killed by its destructor before the next one starts.
    process.emplace("--data-dir " + dataDir.string());
    // Waiting for this line comes first, as the deployment file is to be read once the server is
    // ready.
    const std::string ready = process->ReadLine();
    const auto deployment = nlohmann::json::parse(ReadFile(dataDir / "deployment.json"));
    const std::string address = "https://" + deployment.at("cdnHost").get<std::string>();
    EXPECT_EQ(ready, "ready " + address);
    return std::make_unique<TestClient>(
        address, Rpc::HttpsOptions{.caFile = deployment.at("caFile").get<std::string>()});
  }

  const ScratchDirectory scratch;
  const fs::path dataDir = scratch.path();
  // Declared after `scratch`, so it is destroyed first and the program is gone before its
  // directory.
  std::optional<Process> process;
};

TEST_F(Program, AnswersBadArgumentsWithOneLine) {
  // Status 2 is for arguments that cannot be understood, 1 for a start that fails: /dev/null is no
  // directory to make one in.
  const std::pair<std::string, int> cases[] = {{"--version", 0},
                                               {"", 2},
                                               {"--data-dir x --port 70000", 2},
                                               {"--data-dir x --colour", 2},
                                               {"--data-dir /dev/null/x", 1}};
  for (const auto& [arguments, status] : cases) {
    Process run(arguments);
    EXPECT_THAT(run.ReadLine(), testing::StartsWith(status == 0 ? "1.0.0" : "plovik-backend: "));
    EXPECT_EQ(run.ReadLine(), "");
    EXPECT_EQ(run.End(), status) << arguments;
  }
}

TEST_F(Program, KeepsItsDatabasePrivateAndEndsCleanlyOnASignal) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const auto client = Launch();
    client->Join("player");
    EXPECT_EQ(process->End(signal), 0);
  }
  EXPECT_EQ(fs::status(dataDir / "plovik.db").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Program, AKillInTheMiddleOfAPlayLosesNothing) {
  auto client = Launch();
  client->Join("player");
  for (int count = 0; count < 4; ++count) client->Play();
  // The new client gets the old tokens and does not sign in, so the session must have outlived the
  // kill as well as the items.
  const auto killAndReturn = [&] {
    const PlayerItemCollectionDto before = client->Enter().items();
    const AuthTokenSetDto tokens = client->tokens;
    process->End(SIGKILL);
    client = Launch();
    client->tokens = tokens;
    EXPECT_EQ(client->Enter().items(), before);
  };

  StartMainPlayRep play = client->Start();
  // The hint was bought after the start, so it is added to the copy that the repeated start is
  // compared with.
  play.set_received_hints(client->Hint(play, 0).hint_steps());
  killAndReturn();
  EXPECT_EQ(client->Start(), play);

  const EndMainPlayRep end = client->End(play);
  killAndReturn();
  EXPECT_EQ(client->End(play), end);

  const auto claim = client->Claim(play, end.roulette_id(), 0);
  killAndReturn();
  EXPECT_EQ(client->Claim(play, end.roulette_id(), 0), claim);
}

// The kill races a call, so each run may cut another moment; the outcome must be the same for all.
TEST_F(Program, ACallCutOffByAKillCountsOnceWhenItIsSentAgain) {
  auto client = Launch();
  client->Join("player");
  // Four passes, as the fifth clear would open a treasure box and take the count back. Each waits
  // 1 to 4 milliseconds before the kill.
  for (int clears = 1; clears <= 4; ++clears) {
    const StartMainPlayRep play = client->Start();
    auto cutOff = std::async(std::launch::async, StatusOf, [&] { client->End(play); });
    cutOff.wait_for(std::chrono::milliseconds(clears));
    process->End(SIGKILL);
    // The thread uses `client` by reference, so it has to finish before `client` is replaced.
    cutOff.get();

    client = Launch();
    client->SignIn("player");
    // Whether or not the first call was stored, the repeated one must bring the count to exactly
    // one more than in the pass before.
    EXPECT_EQ(AmountOf(client->End(play).items_changed(), kClearData), clears);
    EXPECT_EQ(client->Amount(kClearData), clears);
  }
}

}  // namespace
}  // namespace Plovik::Backend
