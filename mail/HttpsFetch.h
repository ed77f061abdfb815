#pragma once
// One HTTPS GET for the mail settings look-up through libcurl: the server's certificate
// verified (never skipped), the host's addresses given from our own DNS answer, no redirect
// followed (the caller decides), no cookie, no user agent, the body capped in size.

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

enum class FetchStatus
{
    Fetched,       // an HTTP answer came (any status)
    NotVerified,   // the certificate or the name did not check out
    NoConnection,  // nothing answered at the addresses
    TooLarge,      // the body passed the cap
    TimedOut,
    Cancelled,
    Failed,  // anything else (curl's words in `problem`)
};

struct FetchResult
{
    FetchStatus status = FetchStatus::Failed;
    long httpStatus = 0;
    std::string location;  // a redirect's Location, as sent
    std::string body;
    std::string problem;
};

using FetchClock = std::chrono::steady_clock;

// Fetches `url` (https only) from `addresses` (the host's, as our DNS answered), until
// `deadline` or `cancel`.
FetchResult FetchHttps(const std::string& url, const std::vector<std::string>& addresses, std::size_t maxBytes,
                       const std::atomic<bool>& cancel, FetchClock::time_point deadline,
                       const std::string& extraCaFile);

// The host of an https URL, lower case; empty when the URL is not https or has none.
std::string HttpsHost(const std::string& url);
// A redirect's target made whole against the URL it came from (a relative Location).
std::string ResolvedLocation(const std::string& base, const std::string& location);
