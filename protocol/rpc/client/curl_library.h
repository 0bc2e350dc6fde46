#pragma once

#include <curl/curl.h>

namespace Plovik::Rpc {

// The functions of libcurl that the HTTPS client calls. The library, and the many that it loads in
// turn, are linked at the first request, on the thread that makes it, rather than before the
// program starts.
struct Curl {
  // Throws std::runtime_error when the library or one of its functions cannot be found.
  Curl();

  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_free) free;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
  decltype(&curl_url) url;
  decltype(&curl_url_cleanup) url_cleanup;
  decltype(&curl_url_get) url_get;
  decltype(&curl_url_set) url_set;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_wakeup) multi_wakeup;
  decltype(&curl_multi_strerror) multi_strerror;
};

// The one instance, loaded at the first call. Throws as Curl() does.
const Curl& LoadedCurl();

}  // namespace Plovik::Rpc
