// The static libcurl built into the executable (scripts/windows-deps): nothing to load.
#include "mail/Curl.h"

// Filled by position, so the order must be that of CurlEntryPoints' fields: multi_add_handle and
// multi_remove_handle have the same type, and swapping them would still compile. The table is
// static, so the returned pointer stays valid.
const CurlEntryPoints* BindCurl(std::string& library, std::string& reason)
{
    library = "libcurl";
    reason.clear();
    static const CurlEntryPoints curl{
        curl_global_init,   curl_easy_init,   curl_easy_cleanup,    curl_easy_setopt,      curl_easy_getinfo,
        curl_easy_strerror, curl_multi_init,  curl_multi_cleanup,   curl_multi_add_handle, curl_multi_remove_handle,
        curl_multi_perform, curl_multi_poll,  curl_multi_info_read, curl_slist_append,     curl_slist_free_all,
        curl_url,           curl_url_cleanup, curl_url_set,         curl_url_get,          curl_free,
    };
    return &curl;
}
