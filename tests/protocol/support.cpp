/*
 * Gives the protocol tests their hex text, ready-made frames, captured statuses, scratch
 * directories and views of the operating system. The two public forms of ConnectAsNobody each
 * build a socket address and pass it to a shared helper, which tries the connection from a forked
 * child and gets the result back as its exit status. ListeningPorts joins a process's open
 * descriptors with the kernel's TCP tables by socket inode.
 */
#include "tests/protocol/support.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <grp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Plovik {
namespace {

std::string MakeFrame(Rpc::FrameType type, std::string_view payload) {
  std::string frame;
  Rpc::AppendFrame(frame, type, payload);
  return frame;
}

constexpr uid_t kNobody = 65534;
// The largest value an exit status can carry, kept apart from 0 for success and the errno values
// of connect, which share that channel.
constexpr int kCannotBecomeNobody = 255;

// The child calls only what is safe in a copy of a process with threads.
std::optional<int> ConnectAsNobody(int family, const sockaddr* address, socklen_t size) {
  if (geteuid() != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("Cannot fork");
  if (child == 0) {
    // The user must change last: without root's rights the process could no longer drop its
    // groups.
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
      // Unlike exit, _exit runs no exit handlers and flushes no buffers copied from the parent.
      _exit(kCannotBecomeNobody);
    }
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    _exit(connect(socket, address, size) == 0 ? 0 : errno);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == kCannotBecomeNobody) {
    throw std::runtime_error("A process of nobody could not try");
  }
  return WEXITSTATUS(status);
}

}  // namespace

std::string FromHex(std::string_view hex) {
  std::istringstream input{std::string(hex)};
  std::string bytes;
  // Reads into an int because a char would take a single character instead of a number. The loop
  // ends at the first thing that is not hex.
  for (int byte = 0; input >> std::hex >> byte;) bytes += static_cast<char>(byte);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string hex;
  // Unsigned, so that FF is formatted as 255 and not as -1.
  for (const unsigned char byte : bytes)
    hex += fmt::format("{}{:02X}", hex.empty() ? "" : " ", byte);
  return hex;
}

std::string MessageFrame(std::string_view payload) {
  return MakeFrame(Rpc::FrameType::Message, payload);
}

std::string TrailerFrame(std::string_view text) {
  return MakeFrame(Rpc::FrameType::Trailers, text);
}

Rpc::Status StatusOf(const std::function<void()>& action) {
  // Other kinds of exception pass through to the test.
  try {
    action();
    return {};
  } catch (const Rpc::RpcException& failure) {
    return failure.status();
  }
}

std::optional<int> ConnectAsNobody(const std::filesystem::path& socket) {
  sockaddr_un address = {.sun_family = AF_UNIX, .sun_path = {}};
  const std::string path = socket.string();
  // A path that fills the array exactly is refused too, as its last byte must stay zero to end the
  // text.
  if (path.size() >= sizeof address.sun_path) throw std::invalid_argument("The path is too long");
  path.copy(address.sun_path, path.size());
  return ConnectAsNobody(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

std::optional<int> ConnectAsNobody(int port) {
  const sockaddr_in address = {.sin_family = AF_INET,
                               .sin_port = htons(static_cast<std::uint16_t>(port)),
                               .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)},
                               .sin_zero = {}};
  return ConnectAsNobody(AF_INET, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

std::vector<int> ListeningPorts(int process) {
  // The sockets that the process holds, by their inodes, among all those of the machine.
  std::set<std::string> held;
  // Takes the error when the directory cannot be opened, as for a process that is gone, which then
  // has no ports. A descriptor closed in the meantime gives an empty target.
  std::error_code unreadable;
  const std::filesystem::path descriptors = fmt::format("/proc/{}/fd", process);
  for (const auto& entry : std::filesystem::directory_iterator(descriptors, unreadable)) {
    const std::string target = std::filesystem::read_symlink(entry, unreadable).string();
    // From socket:[12345], 14 characters long, this takes 14 - 9 = 5 characters starting at the
    // eighth, counted from 0: 12345.
    if (target.starts_with("socket:[")) held.insert(target.substr(8, target.size() - 9));
  }
  constexpr std::string_view kListening = "0A";
  std::vector<int> ports;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream lines(table);
    std::string line;
    std::getline(lines, line);  // The heading.
    while (std::getline(lines, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues, timer, retransmits, user, timeout, inode;
      fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> user >>
          timeout >> inode;
      if (state == kListening && held.contains(inode)) {
        // The local address ends in the port as hex, so 0100007F:1F90 gives 8080.
        ports.push_back(std::stoi(local.substr(local.find(':') + 1), nullptr, 16));
      }
    }
  }
  return ports;
}

ScratchDirectory::ScratchDirectory() {
  std::string pattern = std::filesystem::temp_directory_path() / "plovik-XXXXXX";
  // Replaces the X's in place with a unique ending and opens the directory to its owner alone, so
  // nobody cannot reach a socket inside until the mode is widened.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  path_ = pattern;
}

}  // namespace Plovik
