// libcurl opened by its soname on first use. Debian's libcurl4 (the OpenSSL build, whose
// headers the program is compiled with) provides it; the package depends on it by name,
// since the executable itself does not link it.
#include "mail/Curl.h"

#include <dlfcn.h>

namespace
{
constexpr const char* kLibrary = "libcurl.so.4";

template <typename Function>
bool Bind(void* library, const char* name, Function& function, std::string& reason)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        reason = dlerror();
    return function != nullptr;
}
}  // namespace

const CurlEntryPoints* BindCurl(std::string& library, std::string& reason)
{
    library = kLibrary;
    // Kept open for the rest of the run: handles and callbacks may outlive any one caller.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        reason = dlerror();
        return nullptr;
    }
    static CurlEntryPoints curl;
    const bool all = Bind(handle, "curl_global_init", curl.global_init, reason) &&
                     Bind(handle, "curl_easy_init", curl.easy_init, reason) &&
                     Bind(handle, "curl_easy_cleanup", curl.easy_cleanup, reason) &&
                     Bind(handle, "curl_easy_setopt", curl.easy_setopt, reason) &&
                     Bind(handle, "curl_easy_getinfo", curl.easy_getinfo, reason) &&
                     Bind(handle, "curl_easy_strerror", curl.easy_strerror, reason) &&
                     Bind(handle, "curl_multi_init", curl.multi_init, reason) &&
                     Bind(handle, "curl_multi_cleanup", curl.multi_cleanup, reason) &&
                     Bind(handle, "curl_multi_add_handle", curl.multi_add_handle, reason) &&
                     Bind(handle, "curl_multi_remove_handle", curl.multi_remove_handle, reason) &&
                     Bind(handle, "curl_multi_perform", curl.multi_perform, reason) &&
                     Bind(handle, "curl_multi_poll", curl.multi_poll, reason) &&
                     Bind(handle, "curl_multi_info_read", curl.multi_info_read, reason) &&
                     Bind(handle, "curl_slist_append", curl.slist_append, reason) &&
                     Bind(handle, "curl_slist_free_all", curl.slist_free_all, reason) &&
                     Bind(handle, "curl_url", curl.url, reason) &&
                     Bind(handle, "curl_url_cleanup", curl.url_cleanup, reason) &&
                     Bind(handle, "curl_url_set", curl.url_set, reason) &&
                     Bind(handle, "curl_url_get", curl.url_get, reason) && Bind(handle, "curl_free", curl.free, reason);
    return all ? &curl : nullptr;
}
