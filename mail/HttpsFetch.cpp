// libcurl's multi interface, as for the test email: the loop looks at the cancel flag and the
// clock between short waits.
#include "mail/HttpsFetch.h"

#include "host/Translate.h"
#include "mail/Curl.h"
#include "mail/TrustedAuthorities.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace
{
// The longest wait between two looks at the cancel flag and the clock.
constexpr int kPollStepMs = 50;

// Only reached once the caller has found the library.

struct Transfer
{
    // What FetchHttps shares with curl's callbacks, which receive it as their user pointer. They
    // run inside multi_perform on the calling thread, so no lock is needed.
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::string location;
    const std::atomic<bool>* cancel = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // A piece that would pass the cap is refused whole: with a cap of 100 and 90 held, 20 more end
    // the transfer. This catches bodies whose length was not announced, which
    // CURLOPT_MAXFILESIZE_LARGE cannot judge beforehand.
    if (t->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // ends the transfer
    }
    t->body.append(data, n);
    return n;
}

// curl hands over one header line per call, line end included and without a terminating null.
// Returning anything but n would abort the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string line(data, n);
    std::string name = line.substr(0, line.find(':'));
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "location:" has 9 characters, so the value starts at index 9: "Location: /a" gives "/a".
    if (name == "location" && line.size() > 9) {
        std::string value = line.substr(9);
        const size_t first = value.find_first_not_of(" \t");
        const size_t last = value.find_last_not_of(" \t\r\n");
        t->location = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    }
    return n;
}

// A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, so cancelling also works while
// multi_perform is busy.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

// curl allocates the text, so it is copied and given back with curl's own free. A missing part and
// an error both give an empty string.
std::string UrlPart(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    if (Curl().url_get(url, part, &text, 0) != CURLUE_OK || !text)
        return {};
    std::string result = text;
    Curl().free(text);
    return result;
}
}  // namespace

// Uses curl's own parser, so the host agrees with the one the transfer will use. Also empty when
// the library could not be loaded.
std::string HttpsHost(const std::string& url)
{
    if (!LoadCurl().curl)
        return {};
    CurlUrlHandle u(Curl().url());
    if (!u || Curl().url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return {};
    std::string scheme = UrlPart(u.get(), CURLUPART_SCHEME);
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "https")
        return {};
    std::string host = UrlPart(u.get(), CURLUPART_HOST);
    for (char& c : host)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return host;
}

std::string ResolvedLocation(const std::string& base, const std::string& location)
{
    if (!LoadCurl().curl)
        return {};
    CurlUrlHandle u(Curl().url());
    if (!u || Curl().url_set(u.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        Curl().url_set(u.get(), CURLUPART_URL, location.c_str(), 0) != CURLUE_OK)
        return {};
    return UrlPart(u.get(), CURLUPART_URL);
}

// Blocks the calling thread until the transfer ends. The early returns for a missing library, a
// bad URL or no addresses leave the status at its default, Failed, and explain themselves in
// `problem`.
FetchResult FetchHttps(const std::string& url, const std::vector<std::string>& addresses, std::size_t maxBytes,
                       const std::atomic<bool>& cancel, FetchClock::time_point deadline, const std::string& extraCaFile)
{
    FetchResult result;
    // The library is loaded now, at the first look-up: a run that looks nothing up never
    // pays for it.
    if (const CurlLoad& load = LoadCurl(); !load.curl) {
        result.problem = load.library + ": " + load.reason;
        return result;
    }
    const std::string host = HttpsHost(url);
    if (host.empty() || addresses.empty()) {
        result.problem = Tr(N_("not an HTTPS address"));
        return result;
    }
    const auto start = FetchClock::now();
    if (start >= deadline) {
        result.status = FetchStatus::TimedOut;
        return result;
    }
    // Less than a millisecond left becomes 0, which CURLOPT_TIMEOUT_MS takes as no limit; the
    // loop's own look at the clock still ends the transfer then.
    const long budgetMs =
        static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - start).count());

    // The addresses our own DNS gave, so that libcurl resolves nothing itself.
    std::string addressList;
    for (const std::string& a : addresses)
        addressList += (addressList.empty() ? "" : ",") + (a.find(':') != std::string::npos ? "[" + a + "]" : a);
    CurlList resolve(Curl().slist_append(nullptr, (host + ":443:" + addressList).c_str()));

    Transfer t;
    t.maxBytes = maxBytes;
    t.cancel = &cancel;
    char errorText[CURL_ERROR_SIZE] = {};
    // The list, `t` and errorText are declared before the handle because curl keeps pointers to
    // them; locals are destroyed in reverse order, so they outlive it.
    CurlEasyHandle easy(Curl().easy_init());
    CurlMultiHandle multi(Curl().multi_init());
    if (!easy || !multi || !resolve) {
        result.problem = Curl().easy_strerror(CURLE_FAILED_INIT);
        return result;
    }
    CURL* e = easy.get();
    Curl().easy_setopt(e, CURLOPT_URL, url.c_str());
    Curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
    Curl().easy_setopt(e, CURLOPT_RESOLVE, resolve.get());
    Curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // Turns off proxies, those from the environment too: a proxy would look the host up itself and
    // pass over the addresses given.
    Curl().easy_setopt(e, CURLOPT_NOPROXY, "*");
    // Keeps curl from using signals for its timeouts, which does not suit a program with threads.
    Curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
    Curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, budgetMs);
    Curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, budgetMs);
    Curl().easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    Curl().easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    const TrustedAuthorities trusted = LoadTrustedAuthorities(extraCaFile);
    if (trusted.useBundle) {
        // CURL_BLOB_COPY makes curl take its own copy, so the blob may go out of scope. The cast
        // is there because the field is not const; curl only reads the data.
        curl_blob bundle{const_cast<char*>(trusted.pemBundle.data()), trusted.pemBundle.size(), CURL_BLOB_COPY};
        Curl().easy_setopt(e, CURLOPT_CAINFO_BLOB, &bundle);
    } else if (!trusted.extraCaFile.empty()) {
        Curl().easy_setopt(e, CURLOPT_CAINFO, trusted.extraCaFile.c_str());
    }
    Curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    Curl().easy_setopt(e, CURLOPT_WRITEDATA, &t);
    Curl().easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    Curl().easy_setopt(e, CURLOPT_HEADERDATA, &t);
    // Progress callbacks are off by default; without this OnProgress would not be called.
    Curl().easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    Curl().easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
    Curl().easy_setopt(e, CURLOPT_XFERINFODATA, &t);

    Curl().multi_add_handle(multi.get(), e);
    bool cancelled = false;
    bool outOfTime = false;
    int running = 1;
    while (running) {
        // The transfer moves on before the flag and the clock are looked at, so one that finishes
        // in this step keeps its result.
        if (Curl().multi_perform(multi.get(), &running) != CURLM_OK || !running)
            break;
        if (cancel.load()) {
            cancelled = true;
            break;
        }
        if (FetchClock::now() >= deadline) {
            outOfTime = true;
            break;
        }
        // Returns early when a socket has something to do, so the step does not slow the transfer
        // down.
        Curl().multi_poll(multi.get(), nullptr, 0, kPollStepMs, nullptr);
    }
    // Stands when no completion message is queued, as when the loop was left at the deadline.
    CURLcode code = CURLE_OPERATION_TIMEDOUT;
    int queued = 0;
    while (CURLMsg* message = Curl().multi_info_read(multi.get(), &queued))
        if (message->msg == CURLMSG_DONE && message->easy_handle == e)
            code = message->data.result;
    Curl().easy_getinfo(e, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    // Comes after the message loop because removing the handle invalidates its messages; the
    // result code has been copied by then.
    Curl().multi_remove_handle(multi.get(), e);
    // The buffer holds details of this one failure; the general words for the code serve when curl
    // wrote nothing there.
    result.problem = errorText[0] ? errorText : Curl().easy_strerror(code);

    // Our own reasons are tested before curl's codes. A body refused by OnBody ends as a write
    // error, which without `tooLarge` would come out as Failed.
    if (cancelled || code == CURLE_ABORTED_BY_CALLBACK)
        result.status = FetchStatus::Cancelled;
    else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        result.status = FetchStatus::TooLarge;
    else if (outOfTime || code == CURLE_OPERATION_TIMEDOUT)
        result.status = FetchStatus::TimedOut;
    else if (code == CURLE_OK) {
        // Any HTTP status gets here, a 404 or a redirect included, so the caller has to look at
        // httpStatus. Body and location are filled in only on this branch.
        result.status = FetchStatus::Fetched;
        result.body = std::move(t.body);
        result.location = t.location;
    } else if (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE ||
               code == CURLE_SSL_CERTPROBLEM)
        result.status = FetchStatus::NotVerified;
    else if (code == CURLE_COULDNT_CONNECT)
        result.status = FetchStatus::NoConnection;
    else
        result.status = FetchStatus::Failed;
    return result;
}
