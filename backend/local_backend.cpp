/*
 * Builds the running back end from its options and keeps it until it is destroyed. Construction
 * claims the data directory, opens what is stored there, makes the HTTPS server, binds the
 * handlers, writes deployment.json and only then starts to serve. Each request first asks for a
 * fault; without one, a GET is answered from the content host and a POST by the dispatcher, and
 * the answer may be altered on its way out. The methods of LocalBackend only read from the Server
 * that it owns.
 */
#include "backend/local_backend.h"

#include <condition_variable>
#include <optional>
#include <random>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/content_host.h"
#include "backend/https/https_server.h"
#include "backend/services.h"
#include "base/private_files.h"

namespace Plovik::Backend {
namespace {

namespace fs = std::filesystem;

constexpr int kNotFound = 404;
constexpr int kServiceUnavailable = 503;

// The directory's absolute path.
fs::path MakeDataDir(const fs::path& dataDir) {
  PZ::MakePrivateFolder(dataDir);
  PZ::MakePrivateFolder(dataDir / "cdn");
  // canonical() throws for a path that does not exist, so the folders are made first. The absolute
  // result still holds if the working directory changes later.
  return fs::canonical(dataDir);
}

// Held while the server runs, so that a second one cannot race it for the certificate.
PZ::FolderLock TakeDataDir(const fs::path& dataDir) {
  std::optional<PZ::FolderLock> lock = PZ::FolderLock::TryTake(dataDir);
  if (!lock) {
    throw std::runtime_error("A back end is already running with the data directory " +
                             dataDir.string() + ".");
  }
  // `*lock` is not a plain local name, so the return would not move it by itself.
  return std::move(*lock);
}

// Whole or not at all, for a reader that waits for the file.
void WriteDeployment(const fs::path& file, const nlohmann::json& deployment) {
  PZ::WriteWholeFile(file, deployment.dump(2) + "\n");
}

// The predicate is never true and nothing notifies, so only a stop request ends the wait. One that
// was made before the call ends it at once.
void WaitFor(std::stop_token stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait(lock, std::move(stop), [] { return false; });
}

}  // namespace

// The parts, each made after those that it calls and stopped before them.
class LocalBackend::Server {
 public:
  // The members are made in the order of their declaration, which this list follows: the
  // directory, its lock, then what uses its files. `options` is emptied piece by piece, and the
  // port, the limits and the seed are read from what is left untouched.
  explicit Server(Options options)
      : dataDir(MakeDataDir(options.dataDir)),
        lock(TakeDataDir(dataDir)),
        faults(std::move(options.faults)),
        replies(std::move(options.replies)),
        content(dataDir / "cdn"),
        services(dataDir / "plovik.db", std::move(options.clock),
                 options.seed.value_or(std::random_device()())),
        certificate(EnsureLocalhostCertificate(dataDir / "tls")),
        https(options.privateSocket
                  ? HttpsServer(certificate, dataDir / "plovik.sock", options.limits)
                  : HttpsServer(certificate, options.port, options.limits)) {
    services.BindTo(dispatcher);
    // Both handlers keep a plain pointer to this Server, so it must never move; LocalBackend holds
    // it through a unique_ptr.
    https.Get("/.*", std::bind_front(&Server::Get, this));
    https.Post("/.*", std::bind_front(&Server::Post, this));
    // Host() asks `https` for its port or socket, so the file cannot be written before that member
    // exists.
    WriteDeployment(dataDir / "deployment.json",
                    {{"cdnHost", Host()}, {"caFile", certificate.certificateFile}});
    https.Start();
  }

  std::string Host() const {
    return https.socketPath().empty() ? "localhost:" + std::to_string(https.port()) : "localhost";
  }
  std::string Address() const { return "https://" + Host(); }

  // Returns from a stall only when the server stops.
  Fault FaultOf(const Rpc::HttpRequest& request) const {
    // Without a fault function every request gets the default Fault, which is kNone. A stalled one
    // keeps its kind after the wait, so its caller then answers it as a failure.
    const Fault fault = faults ? faults(request.path) : Fault();
    if (fault.kind == Fault::Kind::kStall) WaitFor(request.cancellation);
    return fault;
  }

  Rpc::HttpResponse Get(const Rpc::HttpRequest& request) const {
    // A GET stores nothing, so each kind of fault ends alike here, and `status` is not used.
    if (FaultOf(request).kind != Fault::Kind::kNone) return {.status = kServiceUnavailable};
    std::optional<std::string> file = content.Get(request.path, Address());
    if (!file) return {.status = kNotFound};
    return Altered(request,
                   {.headers = {{"content-type", "application/json"}}, .body = std::move(*file)});
  }

  Rpc::HttpResponse Post(const Rpc::HttpRequest& request) const {
    const Fault fault = FaultOf(request);
    if (fault.kind == Fault::Kind::kNone) return Altered(request, dispatcher.Dispatch(request));
    // The call runs in full and its reply is thrown away: a dropped EndMainPlay reaches its
    // handler, yet the client gets `fault.status`. A kFail, or a stall that has ended, skips this.
    if (fault.kind == Fault::Kind::kDropReply) dispatcher.Dispatch(request);
    return Rpc::MakeResponse({fault.status, "An injected fault."});
  }

  // Takes the response by value, so that `replies` can edit the body in place. Injected faults and
  // the 404 do not pass through here.
  Rpc::HttpResponse Altered(const Rpc::HttpRequest& request, Rpc::HttpResponse response) const {
    if (replies) replies(request.path, response.body);
    return response;
  }

  // Destruction runs upwards from `https`, so the handlers' parts outlive the server that calls
  // them. The lock stands above the database and the certificate, and so is let go after both.
  const fs::path dataDir;
  const PZ::FolderLock lock;
  const std::function<Fault(const std::string&)> faults;
  const std::function<void(const std::string&, std::string&)> replies;
  const ContentHost content;
  Services services;
  Rpc::Dispatcher dispatcher;
  const Certificate certificate;
  HttpsServer https;
};

LocalBackend::LocalBackend(Options options)
    : server_(std::make_unique<Server>(std::move(options))) {}

// Defined here because deleting a Server needs its complete type, which the header does not have.
LocalBackend::~LocalBackend() = default;

int LocalBackend::port() const { return server_->https.port(); }

std::string LocalBackend::socketPath() const { return server_->https.socketPath(); }

std::string LocalBackend::cdnHost() const { return server_->Host(); }

std::string LocalBackend::address() const { return server_->Address(); }

fs::path LocalBackend::caFile() const { return server_->certificate.certificateFile; }

}  // namespace Plovik::Backend
