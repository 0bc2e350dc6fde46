#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/device/web_request.h"
#include "platform/engine/objects/scene_object.h"

// Requests to start and forget. Each is a scene object that calls back once, on a later frame, and
// then destroys itself. If its parent goes first, no callback comes.
namespace PZ {

// Fetches a text.
class PZCurl : public SceneObject {
 public:
  enum class eResultCode { Success, Fail };
  using Callback =
      std::function<void(eResultCode, const std::string& text, const std::string& error)>;

  // A longer text fails.
  static PZCurl* CreateAndRun(QQuickItem* parent, std::string uri, Callback callback,
                              int timeoutSeconds, std::size_t maxBytes = WebRequest::kMaxTextBytes);

 private:
  Routine DoRequest(std::string uri, int timeoutSeconds, std::size_t maxBytes);

  Callback callback_;
};

// Downloads into a file, which is replaced only by a whole download.
class PZCurlFile : public SceneObject {
 public:
  using eResultCode = PZCurl::eResultCode;
  using Callback = std::function<void(int id, eResultCode, const std::string& error)>;

  static PZCurlFile* CreateAndRun(QQuickItem* parent, int id, std::string uri, std::string fileName,
                                  Callback callback);

  // From 0 to 1.
  float GetProgress() const { return request_ ? request_->progress() : 0; }

 private:
  Routine DoRequest(int id, std::string uri);

  std::string fileName_;
  Callback callback_;
  std::optional<WebRequest> request_;
};

}  // namespace PZ
