/*
 * Opens libcurl while the program runs and hands out one table of its functions. The first call of
 * `Curl` opens the library, looks up each function by name and then sets libcurl up; later calls
 * return the same table.
 */
#include "engine/net/Curl.h"

#include "engine/base/SharedLibrary.h"

namespace engine::Http {
namespace {

const SharedLibrary& Library() {
  static const SharedLibrary library{"libcurl.so.4"};
  return library;
}

}  // namespace

// Each member takes the function of its own name.
#define MELLOWBROOK_CURL(name) \
  name { Library().Find<decltype(curl_##name)>("curl_" #name) }

CurlLibrary::CurlLibrary()
    : MELLOWBROOK_CURL(global_init),
      MELLOWBROOK_CURL(easy_init),
      MELLOWBROOK_CURL(easy_setopt),
      MELLOWBROOK_CURL(easy_getinfo),
      MELLOWBROOK_CURL(easy_strerror),
      MELLOWBROOK_CURL(easy_cleanup),
      MELLOWBROOK_CURL(slist_append),
      MELLOWBROOK_CURL(slist_free_all),
      MELLOWBROOK_CURL(multi_init),
      MELLOWBROOK_CURL(multi_add_handle),
      MELLOWBROOK_CURL(multi_remove_handle),
      MELLOWBROOK_CURL(multi_perform),
      MELLOWBROOK_CURL(multi_info_read),
      MELLOWBROOK_CURL(multi_poll),
      MELLOWBROOK_CURL(multi_wakeup),
      MELLOWBROOK_CURL(multi_cleanup) {
  // Runs after the member initialisers, since it calls through a pointer that they have just
  // filled.
  global_init(CURL_GLOBAL_DEFAULT);
}

#undef MELLOWBROOK_CURL

const CurlLibrary& Curl() {
  static const CurlLibrary curl;
  return curl;
}

}  // namespace engine::Http
