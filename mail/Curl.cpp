#include "mail/Curl.h"

#include "host/Translate.h"

#include <mutex>

const CurlLoad& LoadCurl()
{
    static CurlLoad load;
    static std::once_flag once;
    std::call_once(once, [] {
        const CurlEntryPoints* curl = BindCurl(load.library, load.reason);
        // curl_global_init is not safe beside other threads that use curl; this is the one
        // place that calls it, once, before any handle exists.
        if (curl && curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            load.reason = Tr(N_("it could not be set up"));
            return;
        }
        load.curl = curl;
    });
    return load;
}
