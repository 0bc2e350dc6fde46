#include "backend/https/https_server.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "backend/https/tls_listener.h"
#include "base/log.h"
#include "protocol/rpc/wire/wire_headers.h"

namespace Plovik::Backend {
namespace {

constexpr int kBadRequest = 400;
constexpr int kContentTooLarge = 413;
constexpr int kInternalServerError = 500;

Rpc::HttpRequest Convert(const httplib::Request& request, std::stop_token cancellation) {
  Rpc::HttpRequest converted{.path = request.path, .cancellation = std::move(cancellation)};
  for (const auto& [key, value] : request.headers) converted.headers.Add(key, value);
  return converted;
}

void Answer(Rpc::HttpResponse answer, httplib::Response& response) {
  response.status = answer.status;
  for (const auto& [key, value] : answer.headers) response.set_header(key, value);
  response.body = std::move(answer.body);
}

// A caller of a service is told in its own terms too.
Rpc::HttpResponse TooLarge(const Rpc::HttpRequest& request) {
  Rpc::HttpResponse response{.status = kContentTooLarge};
  if (Rpc::HasGrpcWebContentType(request.headers)) {
    response.headers = Rpc::ParseTrailers(
        Rpc::FormatTrailers({Rpc::StatusCode::ResourceExhausted, "The request is too large."}));
  }
  return response;
}

// The length of the body that the request announces, 0 for none, and the largest number for one
// too long to write. Nothing when it announces one that is no plain number, such as "-5" or "12abc"
// (which the library would take for 2^64 - 5 and 12), or two that differ.
std::optional<std::uint64_t> AnnouncedLength(const httplib::Request& request) {
  std::uint64_t length = 0;
  const size_t count = request.get_header_value_count("Content-Length");
  for (size_t i = 0; i < count; ++i) {
    const std::string said = request.get_header_value("Content-Length", i);
    const char* const end = said.data() + said.size();
    std::uint64_t value = 0;
    const auto [stop, error] = std::from_chars(said.data(), end, value);
    if (said.empty() || stop != end) return std::nullopt;
    if (error == std::errc::result_out_of_range) value = std::numeric_limits<std::uint64_t>::max();
    if (i > 0 && value != length) return std::nullopt;
    length = value;
  }
  return length;
}

// Without a handler of ours, the library would send the text of the exception to the client.
void AnswerException(const httplib::Request&, httplib::Response& response,
                     std::exception_ptr failure) {
  response.status = kInternalServerError;
  try {
    std::rethrow_exception(std::move(failure));
  } catch (const std::exception& error) {
    PZ::Log::Error("[Https] A request failed: {}", error.what());
  } catch (...) {
    PZ::Log::Error("[Https] A request failed.");
  }
}

}  // namespace

HttpsServer::HttpsServer(const Certificate& certificate, int port, const HttpsLimits& limits)
    : listener_(std::make_unique<TlsListener>(certificate, port, limits)) {
  Prepare(limits);
}

HttpsServer::HttpsServer(const Certificate& certificate, const std::filesystem::path& socket,
                         const HttpsLimits& limits)
    : listener_(std::make_unique<TlsListener>(certificate, socket, limits)) {
  Prepare(limits);
}

void HttpsServer::Prepare(const HttpsLimits& limits) {
  listener_->set_exception_handler(AnswerException);
  // The library would wait for a body of any length that it can read, which a bound on the time
  // ends only much later; what it cannot read, it misreads. Neither body is read: the answer comes
  // at once, and the connection ends with it.
  listener_->set_pre_routing_handler(
      [largest = limits.bodySize](const httplib::Request& received, httplib::Response& response) {
        const std::optional<std::uint64_t> length = AnnouncedLength(received);
        if (length && *length <= 2 * largest) return httplib::Server::HandlerResponse::Unhandled;
        Answer(length ? TooLarge(Convert(received, {})) : Rpc::HttpResponse{.status = kBadRequest},
               response);
        response.set_header("Connection", "close");
        TlsListener::EndAfterAnswer();
        return httplib::Server::HandlerResponse::Handled;
      });
}

HttpsServer::~HttpsServer() = default;

void HttpsServer::Get(const std::string& pattern, Handler handler) {
  listener_->Get(pattern, [handler = std::move(handler), stopping = listener_->stopping()](
                              const httplib::Request& request, httplib::Response& response) {
    Answer(handler(Convert(request, stopping)), response);
  });
}

void HttpsServer::Post(const std::string& pattern, Handler handler) {
  listener_->Post(pattern, [handler = std::move(handler), stopping = listener_->stopping(),
                            largest = listener_->limits().bodySize](
                               const httplib::Request& received, httplib::Response& response,
                               const httplib::ContentReader& readBody) {
    // The library's own limit lets a chunked body through. What exceeds ours is read and dropped,
    // so that the client gets as far as the answer; the listener closes the connection sooner
    // than it reads twice as much.
    Rpc::HttpRequest request = Convert(received, stopping);
    // Grown piece by piece, a body would take about twice its size in the end.
    const std::string said = received.get_header_value("Content-Length");
    size_t announced = 0;
    std::from_chars(said.data(), said.data() + said.size(), announced);
    request.body.reserve(std::min(announced, largest));
    size_t size = 0;
    const auto take = [&](const char* data, size_t length) {
      size += length;
      if (size <= largest) request.body.append(data, length);
      return !stopping.stop_requested();
    };
    if (received.is_multipart_form_data() || !readBody(take)) {
      response.status = kBadRequest;
    } else {
      Answer(size <= largest ? handler(request) : TooLarge(request), response);
    }
  });
}

void HttpsServer::Mount(const Rpc::Dispatcher& dispatcher) {
  Post("/.*", std::bind_front(&Rpc::Dispatcher::Dispatch, &dispatcher));
}

void HttpsServer::Start() { listener_->Start(); }

void HttpsServer::Stop() { listener_->Stop(); }

int HttpsServer::port() const { return listener_->port(); }

std::string HttpsServer::socketPath() const { return listener_->socketPath(); }

std::string HttpsServer::address() const {
  if (!socketPath().empty()) return "https://localhost";
  return fmt::format("https://{}:{}", TlsListener::kHost, port());
}

int HttpsServer::connectionCount() const { return listener_->connectionCount(); }

}  // namespace Plovik::Backend
