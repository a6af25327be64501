#pragma once

#include <curl/curl.h>

namespace engine::Http {

/// The functions of libcurl that the transfers use. libcurl and what it brings in are a score of
/// libraries, which a start would otherwise load before its first picture; the transfer thread
/// opens it instead.
struct CurlLibrary {
  CurlLibrary();

  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_wakeup) multi_wakeup;
  decltype(&curl_multi_cleanup) multi_cleanup;
};

/// Opened and set up at the first call. Throws `std::runtime_error` if libcurl is missing.
const CurlLibrary& Curl();

}  // namespace engine::Http
