#include "protocol/rpc/client/https_client.h"

#include <algorithm>
#include <exception>
#include <new>
#include <string>
#include <utility>

#include <curl/curl.h>

#include "protocol/rpc/client/curl_library.h"

namespace Plovik::Rpc {
namespace {

using Outcome = HttpsClient::Outcome;

constexpr size_t kMaxIdleConnections = 4;
// Of a body that is kept whole, for a caller that takes no pieces.
constexpr size_t kMaxBodyBytes = 16 << 20;

// Frees with the library's function of that name.
template <class T, auto Curl::*Free>
struct Freer {
  void operator()(T* owned) const { (LoadedCurl().*Free)(owned); }
};
template <class T, auto Curl::*Free>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

// One part of a URL; empty when the text is no URL.
std::string UrlPart(const std::string& url, CURLUPart part, unsigned int flags = 0) {
  const Owned<CURLU, &Curl::url_cleanup> parsed(LoadedCurl().url());
  char* text = nullptr;
  if (LoadedCurl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      LoadedCurl().url_get(parsed.get(), part, &text, flags) != CURLUE_OK) {
    return {};
  }
  return Owned<char, &Curl::free>(text).get();
}

// Such as "localhost:443", with the port of the scheme where the URL names none.
std::string HostAndPortOf(const std::string& url) {
  return ToLower(UrlPart(url, CURLUPART_HOST)) + ":" +
         UrlPart(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
}

bool IsLoopback(const std::string& url) {
  const std::string host = ToLower(UrlPart(url, CURLUPART_HOST));
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

// One request and its response, on an easy handle of its own.
class Exchange {
 public:
  Exchange(const HttpsClient::Request& request, const HttpsOptions& options)
      : request_(request), silenceLimit_(options.silenceLimit) {
    if (!easy_) throw std::bad_alloc();
    SetTrust(options.caFile);
    SetRequest();
    if (!options.socketPath.empty() &&
        HostAndPortOf(request_.url) == HostAndPortOf("https://" + options.socketHost)) {
      Set(CURLOPT_UNIX_SOCKET_PATH, options.socketPath.c_str());
    }
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Or a cancellation would wait for a slow name look-up.
    Set(CURLOPT_ERRORBUFFER, error_);
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    Set(CURLOPT_HEADERFUNCTION, &Relay<&Exchange::OnHeader>);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Relay<&Exchange::OnBody>);
    Set(CURLOPT_WRITEDATA, this);
  }

  HttpsClient::Result Run(CURLM* multi) {
    const std::stop_callback wake(request_.options.cancellation,
                                  [multi] { LoadedCurl().multi_wakeup(multi); });
    LoadedCurl().multi_add_handle(multi, easy_.get());
    HttpsClient::Result result = Drive(multi);
    LoadedCurl().multi_remove_handle(multi, easy_.get());
    if (failure_) std::rethrow_exception(failure_);
    result.response = std::move(response_);
    return result;
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    LoadedCurl().easy_setopt(easy_.get(), option, value);
  }

  void SetTrust(const std::string& caFile) {
    Set(CURLOPT_PROTOCOLS_STR, "https");
    Set(CURLOPT_FOLLOWLOCATION, 0L);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // The system keeps its roots twice: in a directory, from which a handshake reads the one that
    // it needs, and in a bundle, which every new connection would parse whole. We use the
    // directory.
    char* rootDirectory = nullptr;
    LoadedCurl().easy_getinfo(easy_.get(), CURLINFO_CAPATH, &rootDirectory);
    if (rootDirectory || !caFile.empty()) {
      Set(CURLOPT_CAINFO, caFile.empty() ? nullptr : caFile.c_str());
    }
  }

  void SetRequest() {
    Set(CURLOPT_URL, request_.url.c_str());
    // A proxy named in the environment cannot reach a server on this machine.
    if (IsLoopback(request_.url)) Set(CURLOPT_PROXY, "");
    if (request_.body) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
      Set(CURLOPT_POSTFIELDS, request_.body->empty() ? "" : request_.body->data());
    }
    // To curl, "key:" means "leave this header out" and "key;" means "send it empty".
    AddHeader("Expect:");
    for (const auto& [key, value] : request_.options.headers) {
      // HTTP/2 forbids a value that ends in a space, as "Bearer " does before there is a token.
      const std::string trimmed = value.substr(0, value.find_last_not_of(' ') + 1);
      AddHeader(trimmed.empty() ? key + ";" : key + ": " + trimmed);
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  void AddHeader(const std::string& line) {
    headers_.reset(LoadedCurl().slist_append(headers_.release(), line.c_str()));
  }

  HttpsClient::Result Drive(CURLM* multi) {
    const CallOptions& options = request_.options;
    const Clock::time_point deadline = options.deadline.value_or(Clock::time_point::max());
    while (true) {
      if (options.cancellation.stop_requested()) {
        return {Outcome::Cancelled, "The request was cancelled."};
      }
      if (Clock::now() >= deadline) return {Outcome::DeadlineExceeded, "The request timed out."};

      int count = 0;
      if (const CURLMcode code = LoadedCurl().multi_perform(multi, &count); code != CURLM_OK) {
        return {Outcome::Failed, LoadedCurl().multi_strerror(code)};
      }
      if (const CURLMsg* done = LoadedCurl().multi_info_read(multi, &count)) {
        if (done->data.result == CURLE_OK) return {Outcome::Completed};
        if (refusal_) return {Outcome::Failed, refusal_};
        return {Outcome::Failed, *error_ ? error_ : LoadedCurl().easy_strerror(done->data.result)};
      }

      NoteUpload();
      const Clock::time_point now = Clock::now();
      const Clock::time_point patience = lastActivity_ + silenceLimit_;
      if (now >= patience) return {Outcome::Failed, "The connection has gone silent."};
      const auto wait =
          std::chrono::ceil<std::chrono::milliseconds>(std::min(deadline, patience) - now);
      LoadedCurl().multi_poll(multi, nullptr, 0, std::max(0, static_cast<int>(wait.count())),
                              nullptr);
    }
  }

  void NoteUpload() {
    curl_off_t uploaded = 0;
    LoadedCurl().easy_getinfo(easy_.get(), CURLINFO_SIZE_UPLOAD_T, &uploaded);
    if (std::exchange(uploaded_, uploaded) != uploaded) lastActivity_ = Clock::now();
  }

  // Hands curl's bytes to a member. No exception may unwind through curl, so it is kept for Run.
  template <bool (Exchange::*Take)(std::string_view)>
  static size_t Relay(char* data, size_t, size_t size, void* context) {
    Exchange& self = *static_cast<Exchange*>(context);
    try {
      if (!(self.*Take)({data, size})) return CURL_WRITEFUNC_ERROR;
      self.lastActivity_ = Clock::now();
      return size;
    } catch (...) {
      self.failure_ = std::current_exception();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  bool OnHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) {
      // Only the last response counts; those before it are interim.
      long status = 0;
      LoadedCurl().easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
      response_ = {.status = static_cast<int>(status)};
    } else {
      response_.headers.AddLine(line);
    }
    headerBytes_ += line.size();
    if (headerBytes_ <= kMaxHeaderBytes) return true;
    refusal_ = "The response's headers are too large.";
    return false;
  }

  bool OnBody(std::string_view piece) {
    if (request_.onBody) {
      request_.onBody(response_, piece);
    } else if (response_.body.size() + piece.size() <= kMaxBodyBytes) {
      response_.body += piece;
    } else {
      refusal_ = "The response is too large.";
      return false;
    }
    return true;
  }

  const HttpsClient::Request& request_;
  const std::chrono::milliseconds silenceLimit_;
  HttpResponse response_{.status = 0};
  size_t headerBytes_ = 0;
  const char* refusal_ = nullptr;  // Why a response was refused, which curl cannot say.
  curl_off_t uploaded_ = 0;
  Clock::time_point lastActivity_ = Clock::now();
  std::exception_ptr failure_;
  char error_[CURL_ERROR_SIZE] = {};
  Owned<curl_slist, &Curl::slist_free_all> headers_;
  Owned<CURL, &Curl::easy_cleanup> easy_{LoadedCurl().easy_init()};
};

}  // namespace

// A multi handle, which is where curl keeps connections open between requests. It serves one thread
// at a time.
class HttpsClient::Connection {
 public:
  Connection() {
    multi_.reset(LoadedCurl().multi_init());
    if (!multi_) throw std::bad_alloc();
  }

  CURLM* multi() const { return multi_.get(); }

 private:
  Owned<CURLM, &Curl::multi_cleanup> multi_;
};

bool IsHttpsUrl(const std::string& url) {
  constexpr std::size_t kLongestHostName = 253;
  // Curl would read the text only up to a NUL, and so go to another address than the one named.
  if (url.find('\0') != std::string::npos) return false;
  const std::string host = UrlPart(url, CURLUPART_HOST);
  const std::string port = UrlPart(url, CURLUPART_PORT);
  return UrlPart(url, CURLUPART_SCHEME) == "https" && !host.empty() &&
         host.size() <= kLongestHostName && port != "0";
}

HttpsClient::HttpsClient(HttpsOptions options) : options_(std::move(options)) {}

HttpsClient::~HttpsClient() = default;

HttpsClient::Result HttpsClient::Send(const Request& request) {
  if (!IsHttpsUrl(request.url)) return {Outcome::Refused, "The address is not an https URL."};
  if (options_.caFile.find('\0') != std::string::npos) {
    return {Outcome::Refused, "The name of the file of certificates to trust holds a NUL."};
  }
  if (!request.options.headers.IsWellFormed()) {
    return {Outcome::Refused, "A header has a character that cannot be sent."};
  }

  std::unique_ptr<Connection> connection = TakeConnection();
  Result result = Exchange(request, options_).Run(connection->multi());
  const std::lock_guard lock(mutex_);
  if (idle_.size() < kMaxIdleConnections) idle_.push_back(std::move(connection));
  return result;
}

std::unique_ptr<HttpsClient::Connection> HttpsClient::TakeConnection() {
  const std::lock_guard lock(mutex_);
  if (idle_.empty()) return std::make_unique<Connection>();
  std::unique_ptr<Connection> connection = std::move(idle_.back());
  idle_.pop_back();
  return connection;
}

}  // namespace Plovik::Rpc
