/*
 * Runs each web request as a routine on its own scene object. CreateAndRun stores the callback and
 * starts DoRequest, which waits for the request, marks the object for destruction and then reports
 * the outcome.
 */
#include "app/core/curl.h"

namespace PZ {
namespace {

PZCurl::eResultCode CodeOf(const WebRequest::Result& result) {
  return result.succeeded ? PZCurl::eResultCode::Success : PZCurl::eResultCode::Fail;
}

}  // namespace

PZCurl* PZCurl::CreateAndRun(QQuickItem* parent, std::string uri, Callback callback,
                             int timeoutSeconds, std::size_t maxBytes) {
  auto* const curl = Create<PZCurl>(parent);
  curl->callback_ = std::move(callback);
  curl->StartRoutine(curl->DoRequest(std::move(uri), timeoutSeconds, maxBytes));
  return curl;
}

Routine PZCurl::DoRequest(std::string uri, int timeoutSeconds, std::size_t maxBytes) {
  const WebRequest request({.url = std::move(uri),
                            .timeout = std::chrono::seconds(timeoutSeconds),
                            .maxTextBytes = maxBytes});
  co_await request.Finished();
  Destroy(this);  // Takes effect after this frame, and so also when the callback throws.
  // Refers into the request, which is local to this routine, so a callback that needs the text or
  // the error later must copy it.
  const WebRequest::Result& result = request.result();
  if (callback_) callback_(CodeOf(result), result.text, result.error);
}

PZCurlFile* PZCurlFile::CreateAndRun(QQuickItem* parent, int id, std::string uri,
                                     std::string fileName, Callback callback) {
  auto* const curl = Create<PZCurlFile>(parent);
  // Request 7 is named "7_curlFile".
  curl->setObjectName(QStringLiteral("%1_curlFile").arg(id));
  curl->fileName_ = std::move(fileName);
  curl->callback_ = std::move(callback);
  curl->StartRoutine(curl->DoRequest(id, std::move(uri)));
  return curl;
}

Routine PZCurlFile::DoRequest(int id, std::string uri) {
  // Kept in a member, not a local as in PZCurl, so that GetProgress can read it while the download
  // runs.
  request_.emplace(WebRequest::Options{.url = std::move(uri), .file = fileName_});
  co_await request_->Finished();
  Destroy(this);
  if (callback_) callback_(id, CodeOf(request_->result()), request_->result().error);
}

}  // namespace PZ
