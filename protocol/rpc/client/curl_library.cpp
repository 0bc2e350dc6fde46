/*
 * Loads libcurl at run time into a table of function pointers. The constructor opens the library,
 * looks up each name and then runs curl's global set-up, and a failed step before that throws.
 * LoadedCurl keeps the one table that callers share.
 */
#include "protocol/rpc/client/curl_library.h"

#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace Plovik::Rpc {
namespace {

// The pointer's type comes from the member, so the compiler cannot tell whether the name belongs
// to the same function; a mismatched pair would load and then be called with the wrong signature.
template <typename Function>
void Resolve(void* library, Function*& function, const char* name) {
  function = reinterpret_cast<Function*>(dlsym(library, name));
  if (!function) throw std::runtime_error(std::string("libcurl has no ") + name);
}

}  // namespace

Curl::Curl() {
  // Never closed, as curl keeps some state for the whole process.
  void* const library = dlopen("libcurl.so.4", RTLD_NOW);
  if (!library) throw std::runtime_error(std::string("Cannot load libcurl: ") + dlerror());
  Resolve(library, global_init, "curl_global_init");
  Resolve(library, easy_init, "curl_easy_init");
  Resolve(library, easy_cleanup, "curl_easy_cleanup");
  Resolve(library, easy_setopt, "curl_easy_setopt");
  Resolve(library, easy_getinfo, "curl_easy_getinfo");
  Resolve(library, easy_strerror, "curl_easy_strerror");
  Resolve(library, free, "curl_free");
  Resolve(library, slist_append, "curl_slist_append");
  Resolve(library, slist_free_all, "curl_slist_free_all");
  Resolve(library, url, "curl_url");
  Resolve(library, url_cleanup, "curl_url_cleanup");
  Resolve(library, url_get, "curl_url_get");
  Resolve(library, url_set, "curl_url_set");
  Resolve(library, multi_init, "curl_multi_init");
  Resolve(library, multi_cleanup, "curl_multi_cleanup");
  Resolve(library, multi_add_handle, "curl_multi_add_handle");
  Resolve(library, multi_remove_handle, "curl_multi_remove_handle");
  Resolve(library, multi_perform, "curl_multi_perform");
  Resolve(library, multi_info_read, "curl_multi_info_read");
  Resolve(library, multi_poll, "curl_multi_poll");
  Resolve(library, multi_wakeup, "curl_multi_wakeup");
  Resolve(library, multi_strerror, "curl_multi_strerror");
  // Comes last because it calls through a pointer resolved above.
  global_init(CURL_GLOBAL_DEFAULT);
}

const Curl& LoadedCurl() {
  // Threads that arrive during the first load wait for it. If the constructor throws, the static
  // stays uninitialised and the next call tries again.
  static const Curl curl;
  return curl;
}

}  // namespace Plovik::Rpc
