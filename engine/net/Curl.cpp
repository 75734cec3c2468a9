/*
 * Resolves the libcurl functions that the HTTP code calls into one table of pointers and starts
 * the library's global state. LateLibrary does the loading and is handed findAll to fill the
 * table; callers get the table, or null, through curlLibrary.
 */
#include "engine/net/Curl.h"

#include "engine/base/LateLibrary.h"

namespace engine::http {
namespace {

// The chain stops at the first function not found, so the table counts as usable only when
// complete. The global init stays local, as nothing else calls it.
bool findAll(LateLibrary& library, CurlLibrary& curl)
{
    decltype(&curl_global_init) globalInit = nullptr;
    const bool whole =
        library.find("curl_global_init", globalInit) && library.find("curl_easy_init", curl.easyInit) &&
        library.find("curl_easy_cleanup", curl.easyCleanup) && library.find("curl_easy_setopt", curl.easySetopt) &&
        library.find("curl_easy_getinfo", curl.easyGetinfo) && library.find("curl_easy_strerror", curl.easyStrerror) &&
        library.find("curl_multi_init", curl.multiInit) && library.find("curl_multi_cleanup", curl.multiCleanup) &&
        library.find("curl_multi_add_handle", curl.multiAddHandle) &&
        library.find("curl_multi_remove_handle", curl.multiRemoveHandle) &&
        library.find("curl_multi_perform", curl.multiPerform) && library.find("curl_multi_poll", curl.multiPoll) &&
        library.find("curl_multi_wakeup", curl.multiWakeup) &&
        library.find("curl_multi_info_read", curl.multiInfoRead) &&
        library.find("curl_slist_append", curl.slistAppend) && library.find("curl_slist_free_all", curl.slistFreeAll) &&
        library.find("curl_url", curl.url) && library.find("curl_url_cleanup", curl.urlCleanup) &&
        library.find("curl_url_set", curl.urlSet) && library.find("curl_url_get", curl.urlGet) &&
        library.find("curl_free", curl.free) && library.find("curl_getdate", curl.getdate);
    if (!whole)
        return false;
    // Its process-wide state is never given back, as the library is never closed.
    const CURLcode started = globalInit(CURL_GLOBAL_DEFAULT);
    // The global init has to succeed before other calls are made. By now easyStrerror is resolved,
    // so it can supply the reason for a failure.
    return started == CURLE_OK || library.fail(curl.easyStrerror(started));
}

} // namespace

const CurlLibrary* curlLibrary()
{
    return LateLibrary::load({.onPhone = "libcurl.so", .onDesktop = "libcurl.so.4"}, "the HTTP library", findAll);
}

} // namespace engine::http
