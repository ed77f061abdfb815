#pragma once
// libcurl's entry points as the program uses them, bound when first asked for: on Linux the
// shared library is opened only then, so that a run that sends no mail and looks nothing up
// never loads it, nor the dozens of libraries it brings (TLS, Kerberos, LDAP, SSH, ...); on
// Windows they are the static library's. Types and constants come from curl's own header.

#include <curl/curl.h>

#include <memory>
#include <string>

struct CurlEntryPoints
{
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;

    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;

    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;

    decltype(&curl_url) url;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_free) free;
};

struct CurlLoad
{
    const CurlEntryPoints* curl = nullptr;  // null: the library could not be used
    std::string library;                    // the library's file name, for a message
    std::string reason;                     // why it could not be used (the system's words)
};

// libcurl, loaded and initialised by the first call, from any thread; later calls give the
// same answer without trying again.
const CurlLoad& LoadCurl();

// The platform's part (CurlLinux.cpp, CurlWin.cpp): the entry points, or null with `reason`
// set; called once. `library` names what was or would have been loaded.
const CurlEntryPoints* BindCurl(std::string& library, std::string& reason);

// The entry points of a library already loaded: for code that runs only after LoadCurl()
// gave them.
inline const CurlEntryPoints& Curl()
{
    return *LoadCurl().curl;
}

// libcurl's handles, each given back to the library that made it.
struct CurlEasyDeleter
{
    void operator()(CURL* easy) const { Curl().easy_cleanup(easy); }
};
struct CurlMultiDeleter
{
    void operator()(CURLM* multi) const { Curl().multi_cleanup(multi); }
};
struct CurlListDeleter
{
    void operator()(curl_slist* list) const { Curl().slist_free_all(list); }
};
struct CurlUrlDeleter
{
    void operator()(CURLU* url) const { Curl().url_cleanup(url); }
};
using CurlEasyHandle = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlMultiHandle = std::unique_ptr<CURLM, CurlMultiDeleter>;
using CurlList = std::unique_ptr<curl_slist, CurlListDeleter>;
using CurlUrlHandle = std::unique_ptr<CURLU, CurlUrlDeleter>;
