#include "backend/https/tls_listener.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstring>
#include <future>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace Plovik::Backend {
namespace {

constexpr std::chrono::milliseconds kPauseAfterFailure(10);
constexpr int kOn = 1;

template <class T>
void SetOption(socket_t socket, int level, int option, const T& value) {
  setsockopt(socket, level, option, &value, sizeof value);
}

// What a file of that mode is, in a word that its owner knows it by.
const char* KindOfFile(mode_t mode) {
  if (S_ISLNK(mode)) return "a link";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISREG(mode)) return "a file";
  return "a device";
}

}  // namespace

void TlsListener::Update(Connections::iterator connection, auto change) {
  {
    const std::scoped_lock lock(mutex_);
    change(*connection);
    ++changeCount_;
  }
  changed_.notify_all();
}

// A TLS connection, as the library reads and writes it. Its socket does not block, so that every
// wait has a deadline of its own, whatever the client sends meanwhile; and what is read of a
// request is counted against the bounds.
class TlsListener::Stream final : public httplib::Stream {
 public:
  Stream(TlsListener& listener, Connections::iterator connection, SSL* tls)
      : listener_(listener), limits_(listener.limits_), connection_(connection), tls_(tls) {}

  // Before each request. The first may take no longer than a request does, since a client
  // connects to send one; one that follows may be awaited as long as a connection may be idle.
  void BeginRequest(bool isFirst) {
    headerSize_ = requestSize_ = lineLength_ = lineCount_ = 0;
    hasHeaders_ = isAnswering_ = false;
    isIdle_ = !isFirst;
    const Clock::time_point now = Clock::now();
    deadline_ = now + (isFirst ? limits_.requestTime : limits_.idleTime);
    listener_.Update(connection_, [&](Connection& connection) {
      connection.since = now;
      connection.isIdle = isIdle_;
    });
  }

  void Refuse() { isRefused_ = true; }

  bool is_readable() const override { return !isBroken_ && !isRefused_; }
  bool is_writable() const override { return !isBroken_; }

  // Once a request has gone past a bound, nothing more is read from the connection: the library
  // answers 400 where it can, and the connection ends.
  ssize_t read(char* data, size_t size) override {
    if (isRefused_) return -1;
    const ssize_t count = Transfer(SSL_read_ex, data, size, nullptr);
    if (count <= 0) return count;
    if (isIdle_) Arrive();
    isRefused_ = !Count(data, static_cast<size_t>(count));
    return isRefused_ ? -1 : count;
  }
  // An answer, in however many writes, must be taken in the time that a request has to arrive: a
  // client that reads it a trickle at a time would otherwise hold its connection for as long as it
  // likes.
  ssize_t write(const char* data, size_t size) override {
    if (!isAnswering_) {
      isAnswering_ = true;
      answerDeadline_ = BeginStretch();
    }
    return Transfer(SSL_write_ex, data, size, &answerDeadline_);
  }

  // No handler is told the addresses: both are this machine's.
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return SSL_get_fd(tls_); }

 private:
  // A write has its answer's deadline; a read has its request's.
  ssize_t Transfer(auto move, auto* data, size_t size, const Clock::time_point* writeDeadline) {
    while (!isBroken_) {
      size_t count = 0;
      ERR_clear_error();
      const int done = move(tls_, data, size, &count);
      if (done == 1) return static_cast<ssize_t>(count);
      const int error = SSL_get_error(tls_, done);
      const short events = error == SSL_ERROR_WANT_READ    ? POLLIN
                           : error == SSL_ERROR_WANT_WRITE ? POLLOUT
                                                           : 0;
      // TLS may have a read write first, or a write read first.
      isBroken_ =
          events == 0 || !Wait(events, writeDeadline ? *writeDeadline : deadline_, !writeDeadline);
    }
    return -1;
  }

  // False at the deadline, and for a connection closed to make room.
  bool Wait(short events, Clock::time_point deadline, bool isRead) {
    listener_.Update(connection_, [&](Connection& connection) { connection.isWaiting = true; });
    pollfd ready = {.fd = socket(), .events = events, .revents = 0};
    int count = 0;
    do {
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      count = left <= 0 ? 0 : poll(&ready, 1, static_cast<int>(std::min<long long>(left, INT_MAX)));
    } while (count < 0 && errno == EINTR);
    bool isClosing = false;
    listener_.Update(connection_, [&](Connection& connection) {
      connection.isWaiting = false;
      isClosing = connection.isClosing;
    });
    if (count <= 0 || isClosing) return false;
    if (isIdle_ && isRead) Arrive();
    return true;
  }

  // The first of a request's bytes has come: the rest must follow in time.
  void Arrive() {
    isIdle_ = false;
    deadline_ = BeginStretch();
  }

  // A request or its answer begins now, and has as long as a request may take: the deadline.
  Clock::time_point BeginStretch() {
    const Clock::time_point now = Clock::now();
    listener_.Update(connection_, [&](Connection& connection) {
      connection.since = now;
      connection.isIdle = false;
    });
    return now + limits_.requestTime;
  }

  // False once the request has gone past a bound.
  bool Count(const char* data, size_t size) {
    requestSize_ += size;
    for (size_t i = 0; i < size && !hasHeaders_; ++i) {
      ++headerSize_;
      if (data[i] != '\n') {
        lastLetter_ = data[i];
        ++lineLength_;
        continue;
      }
      // As the library reads them, the headers end at the first line of a lone CR LF after the
      // request line.
      hasHeaders_ = lineCount_ > 0 && lineLength_ == 1 && lastLetter_ == '\r';
      ++lineCount_;
      lineLength_ = 0;
    }
    return headerSize_ <= limits_.headerSize &&
           requestSize_ <= limits_.headerSize + 2 * limits_.bodySize;
  }

  TlsListener& listener_;
  const HttpsLimits& limits_;
  const Connections::iterator connection_;
  SSL* tls_;
  bool isBroken_ = false;
  bool isRefused_ = false;

  bool isIdle_ = false;
  Clock::time_point deadline_;
  bool isAnswering_ = false;
  Clock::time_point answerDeadline_;
  size_t requestSize_ = 0;
  size_t headerSize_ = 0;
  bool hasHeaders_ = false;
  size_t lineCount_ = 0;
  size_t lineLength_ = 0;
  char lastLetter_ = 0;
};

thread_local TlsListener::Stream* TlsListener::served_ = nullptr;

TlsListener::TlsListener(const Certificate& certificate, const HttpsLimits& limits)
    : context_(SSL_CTX_new(TLS_server_method())), limits_(limits) {
  SSL_CTX* context = context_.get();
  OpenSsl::Check(
      context && SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) &&
          SSL_CTX_use_certificate_chain_file(context, certificate.certificateFile.c_str()) &&
          SSL_CTX_use_PrivateKey_file(context, certificate.keyFile.c_str(), SSL_FILETYPE_PEM),
      "Cannot use the certificate " + certificate.certificateFile.string());

  std::signal(SIGPIPE, SIG_IGN);  // OpenSSL writes to sockets whose peers may have left.
  // What the library announces in its Keep-Alive header.
  set_keep_alive_timeout(std::chrono::ceil<std::chrono::seconds>(limits_.idleTime).count());
  set_keep_alive_max_count(std::numeric_limits<int>::max());
}

TlsListener::TlsListener(const Certificate& certificate, int port, const HttpsLimits& limits)
    : TlsListener(certificate, limits) {
  port_ = port;
  // The library's default, SO_REUSEPORT, would let two servers share a port unawares.
  set_socket_options([](socket_t socket) {
    SetOption(socket, SOL_SOCKET, SO_REUSEADDR, kOn);
    fcntl(socket, F_SETFD, FD_CLOEXEC);  // A browser that the game opens must not keep the port.
  });

  if (port == 0) port_ = bind_to_any_port(kHost);
  if (port_ <= 0 || port_ > UINT16_MAX || (port != 0 && !bind_to_port(kHost, port))) {
    throw std::runtime_error("Cannot listen on port " + std::to_string(port) + " of " + kHost);
  }
  ::listen(svr_sock_, SOMAXCONN);  // The library leaves room for five.
}

TlsListener::TlsListener(const Certificate& certificate, const std::filesystem::path& socket,
                         const HttpsLimits& limits)
    : TlsListener(certificate, limits) {
  ListenOn(socket);  // Should it throw, the destructor closes what it opened.
}

TlsListener::~TlsListener() {
  Stop();
  if (socketFolder_ >= 0) close(socketFolder_);
}

void TlsListener::ListenOn(const std::filesystem::path& socket) {
  const std::string named = socket.string();
  const auto fail = [&](const std::string& why) {
    throw std::runtime_error("Cannot listen on the socket " + named + ": " + why);
  };
  socketName_ = socket.filename().string();
  socketFolder_ = open(socket.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (!socket.is_absolute() || socketName_.empty() || socketFolder_ < 0) {
    fail(socketFolder_ < 0 ? std::strerror(errno) : "it is no absolute path of a file");
  }
  sockaddr_un address = {.sun_family = AF_UNIX, .sun_path = {}};
  socketPath_ = named;
  if (socketPath_.size() >= sizeof address.sun_path) {
    socketPath_ = "/proc/self/fd/" + std::to_string(socketFolder_) + "/" + socketName_;
    if (socketPath_.size() >= sizeof address.sun_path) fail("its name is too long");
  }
  socketPath_.copy(address.sun_path, socketPath_.size());
  const auto* const bound = reinterpret_cast<const sockaddr*>(&address);

  struct stat status {};
  if (fstatat(socketFolder_, socketName_.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!S_ISSOCK(status.st_mode)) {
      fail(fmt::format("{} is in its place; move it away", KindOfFile(status.st_mode)));
    }
    // One that a server of ours left when it was killed.
    const socket_t probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const bool isLive = connect(probe, bound, sizeof address) == 0 || errno == EAGAIN;
    close(probe);
    if (isLive) fail("another server listens on it");
    if (unlinkat(socketFolder_, socketName_.c_str(), 0) != 0) fail(std::strerror(errno));
  } else if (errno != ENOENT) {
    fail(std::strerror(errno));
  }

  const socket_t listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listening == INVALID_SOCKET) fail(std::strerror(errno));
  // No one can connect before it listens, and by then it is the owner's alone.
  if (bind(listening, bound, sizeof address) != 0 ||
      fchmodat(socketFolder_, socketName_.c_str(), S_IRUSR | S_IWUSR, 0) != 0 ||
      fstatat(socketFolder_, socketName_.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
      ::listen(listening, SOMAXCONN) != 0) {
    const int error = errno;
    close(listening);
    fail(std::strerror(error));
  }
  socketNode_ = status.st_ino;
  svr_sock_ = listening;
}

void TlsListener::Start() {
  if (!acceptor_.joinable()) acceptor_ = std::thread(&TlsListener::Accept, this);
}

void TlsListener::Stop() {
  if (!stop_.request_stop()) return;
  shutdown(svr_sock_, SHUT_RDWR);
  if (acceptor_.joinable()) acceptor_.join();
  close(svr_sock_.exchange(INVALID_SOCKET));
  // Only the socket that it made: another may have taken the place meanwhile.
  struct stat status {};
  if (socketFolder_ >= 0 &&
      fstatat(socketFolder_, socketName_.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISSOCK(status.st_mode) && status.st_ino == socketNode_) {
    unlinkat(socketFolder_, socketName_.c_str(), 0);
  }
}

void TlsListener::EndAfterAnswer() {
  if (served_) served_->Refuse();
}

void TlsListener::Accept() {
  std::list<std::future<void>> threads;  // Destroying one waits for it.
  const auto leave = [this](Connections::iterator connection) {
    socket_t socket = INVALID_SOCKET;
    {
      const std::scoped_lock lock(mutex_);
      socket = connection->socket;
      connections_.erase(connection);
      ++changeCount_;
    }
    changed_.notify_all();
    close(socket);  // Only now, so that no one closed to make room is another by the same number.
  };

  while (!stop_.stop_requested()) {
    const socket_t socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (socket == INVALID_SOCKET) {
      if (!stop_.stop_requested()) std::this_thread::sleep_for(kPauseAfterFailure);
      continue;
    }
    ++connectionCount_;
    threads.remove_if([](const std::future<void>& thread) {
      return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (!MakeRoom()) {
      close(socket);
      continue;
    }
    Connections::iterator connection;
    {
      const std::scoped_lock lock(mutex_);
      connection =
          connections_.insert(connections_.end(), {.socket = socket, .since = Clock::now()});
    }
    try {
      threads.push_back(std::async(std::launch::async, [this, leave, connection] {
        Serve(connection);
        leave(connection);
      }));
    } catch (const std::system_error&) {
      leave(connection);  // Out of threads.
    }
  }
}

bool TlsListener::MakeRoom() {
  std::unique_lock lock(mutex_);
  while (std::ssize(connections_) >= limits_.connections) {
    Connection* oldest = nullptr;
    bool isClosing = false;
    for (Connection& connection : connections_) {
      isClosing = isClosing || connection.isClosing;
      const auto order = [](const Connection& one) { return std::pair(!one.isIdle, one.since); };
      if (connection.isWaiting && (!oldest || order(connection) < order(*oldest))) {
        oldest = &connection;
      }
    }
    if (oldest && !isClosing) {
      oldest->isClosing = true;
      shutdown(oldest->socket, SHUT_RDWR);  // Its wait ends, and so does its thread.
    }
    const std::uint64_t seen = changeCount_;
    if (!changed_.wait(lock, stop_.get_token(), [&] { return changeCount_ != seen; })) {
      return false;
    }
  }
  return !stop_.stop_requested();
}

void TlsListener::Serve(Connections::iterator connection) {
  const socket_t socket = connection->socket;  // Set before the thread began, and kept.
  SetOption(socket, IPPROTO_TCP, TCP_NODELAY, kOn);
  const std::stop_callback hangUp(stopping(), [socket] { shutdown(socket, SHUT_RDWR); });
  const OpenSsl::Owned<SSL, SSL_free> tls(SSL_new(context_.get()));
  if (!tls || !SSL_set_fd(tls.get(), socket)) return;
  SSL_set_accept_state(tls.get());  // The first read shakes hands.

  Stream stream(*this, connection, tls.get());
  served_ = &stream;
  bool isLast = false;
  for (bool isFirst = true; !isLast && !stop_.stop_requested(); isFirst = false) {
    stream.BeginRequest(isFirst);
    if (!process_request(stream, false, isLast, nullptr)) break;
  }
  if (stream.is_writable()) {
    SSL_shutdown(tls.get());
  } else {
    // Cut at a deadline or to make room: what was written and not taken is dropped with it, rather
    // than kept by the system for a client that takes it a trickle at a time.
    SetOption(socket, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
  }
  served_ = nullptr;
}

}  // namespace Plovik::Backend
