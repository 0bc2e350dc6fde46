#include "backend/https/tls_listener.h"

#include <csignal>
#include <future>
#include <list>
#include <system_error>

namespace Plovik::Backend {
namespace {

// A connection on which nothing moves for this long is closed.
constexpr timeval kIdleLimit = {.tv_sec = 120, .tv_usec = 0};
constexpr std::chrono::milliseconds kPauseAfterFailure(10);
constexpr int kOn = 1;

template <class T>
void SetOption(socket_t socket, int level, int option, const T& value) {
  setsockopt(socket, level, option, &value, sizeof value);
}

// A TLS connection on a blocking socket, as the library reads and writes it.
class TlsStream final : public httplib::Stream {
 public:
  explicit TlsStream(SSL* tls) : tls_(tls) {}

  bool is_readable() const override { return !isBroken_; }
  bool is_writable() const override { return !isBroken_; }
  ssize_t read(char* data, size_t size) override { return Transfer(SSL_read_ex, data, size); }
  ssize_t write(const char* data, size_t size) override {
    return Transfer(SSL_write_ex, data, size);
  }

  // No handler is told the addresses: both are this machine's.
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return SSL_get_fd(tls_); }

 private:
  ssize_t Transfer(auto move, auto* data, size_t size) {
    size_t count = 0;
    while (!isBroken_) {
      errno = 0;
      if (move(tls_, data, size, &count) == 1) return static_cast<ssize_t>(count);
      isBroken_ = errno != EINTR;
    }
    return -1;
  }

  SSL* tls_;
  bool isBroken_ = false;
};

}  // namespace

TlsListener::TlsListener(const Certificate& certificate, int port)
    : context_(SSL_CTX_new(TLS_server_method())), port_(port) {
  SSL_CTX* context = context_.get();
  OpenSsl::Check(
      context && SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) &&
          SSL_CTX_use_certificate_chain_file(context, certificate.certificateFile.c_str()) &&
          SSL_CTX_use_PrivateKey_file(context, certificate.keyFile.c_str(), SSL_FILETYPE_PEM),
      "Cannot use the certificate " + certificate.certificateFile.string());

  std::signal(SIGPIPE, SIG_IGN);  // OpenSSL writes to sockets whose peers may have left.
  // What the library announces in its Keep-Alive header.
  set_keep_alive_timeout(kIdleLimit.tv_sec);
  set_keep_alive_max_count(std::numeric_limits<int>::max());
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

void TlsListener::Start() {
  if (!acceptor_.joinable()) acceptor_ = std::thread(&TlsListener::Accept, this);
}

void TlsListener::Stop() {
  if (!stop_.request_stop()) return;
  shutdown(svr_sock_, SHUT_RDWR);
  if (acceptor_.joinable()) acceptor_.join();
  close(svr_sock_.exchange(INVALID_SOCKET));
}

void TlsListener::Accept() {
  std::list<std::future<void>> connections;  // Destroying one waits for its thread.
  while (!stop_.stop_requested()) {
    const socket_t socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket == INVALID_SOCKET) {
      if (!stop_.stop_requested()) std::this_thread::sleep_for(kPauseAfterFailure);
      continue;
    }
    ++connectionCount_;
    connections.remove_if([](const std::future<void>& connection) {
      return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    try {
      connections.push_back(std::async(std::launch::async, [this, socket] {
        Serve(socket);
        close(socket);
      }));
    } catch (const std::system_error&) {
      close(socket);  // Out of threads.
    }
  }
}

void TlsListener::Serve(socket_t socket) {
  SetOption(socket, IPPROTO_TCP, TCP_NODELAY, kOn);
  SetOption(socket, SOL_SOCKET, SO_RCVTIMEO, kIdleLimit);
  SetOption(socket, SOL_SOCKET, SO_SNDTIMEO, kIdleLimit);
  const std::stop_callback hangUp(stopping(), [socket] { shutdown(socket, SHUT_RDWR); });
  const OpenSsl::Owned<SSL, SSL_free> tls(SSL_new(context_.get()));
  if (!tls || !SSL_set_fd(tls.get(), socket)) return;
  SSL_set_accept_state(tls.get());  // The first read shakes hands.

  TlsStream stream(tls.get());
  bool isLast = false;
  while (!isLast && !stop_.stop_requested() && process_request(stream, false, isLast, nullptr)) {
  }
  if (stream.is_writable()) SSL_shutdown(tls.get());
}

}  // namespace Plovik::Backend
