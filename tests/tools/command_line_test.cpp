/*
 * Runs the built plovik-levels program through the shell, as a user would, and compares its exit
 * status and everything it prints with a table of calls.
 */
#include <cstdio>
#include <string>

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace PZ::Levels {
namespace {

struct Call {
  const char* arguments;
  const char* input;
  int status;
  const char* output;  // A pattern for standard output and standard error together.
};

void Check(const Call& call) {
  // The input is the format of printf within single quotes, so it may hold neither a quote nor a
  // percent sign. Standard error is joined to the pipe ahead of the arguments: with "solve
  // >/dev/full" only standard output is then sent away, and the message still arrives here.
  const std::string command = std::string("printf '") + call.input +
                              "' | '" PLOVIK_BINARY_DIR "/bin/plovik-levels' 2>&1 " +
                              call.arguments;
  SCOPED_TRACE(command);
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  const int status = pclose(pipe);
  // A program ended by a signal has no exit status to compare.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), call.status);
  // The pattern has to match the whole output, so kOneLine allows exactly one line.
  EXPECT_THAT(output, testing::MatchesRegex(call.output));
}

TEST(CommandLine, AnswersWithTheRightStatus) {
  constexpr const char* kOneLine = "plovik-levels: [^\n]+\n";
  const Call calls[] = {
      {"--version", "", 0, "plovik-levels 1.0.0\n"},
      {"--help", "", 0, ".*replay.*solve.*generate.*verify.*"},
      {"", "", 2, kOneLine},
      {"dance", "", 2, kOneLine},
      {"generate --tier 21", "", 2, kOneLine},
      {"verify --dir /", "", 1, "plovik-levels: /pack.json: cannot be opened\n"},
      {"replay", "[]\n", 1, ".\"error\".*"},
      {"solve", "!.\n#?\n", 0, "RD\n"},
      {"solve", "!#?", 1, ".*unsolvable\n"},
      {"solve", "", 1, "plovik-levels: the level has no player piece\n"},
      {"solve", "!..", 1, "plovik-levels: the level has no target\n"},
      {"solve >/dev/full", "!?", 1, kOneLine},
  };
  for (const Call& call : calls) Check(call);
}

TEST(CommandLine, TheShippedPuzzlesAreSound) { Check({"verify", "", 0, "[^\n]+, 0 faults\n"}); }

}  // namespace
}  // namespace PZ::Levels
