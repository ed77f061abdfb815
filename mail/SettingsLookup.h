#pragma once
// "Look up the server settings": asks the network for the SMTP settings of an address's
// domain, only when asked, within a time limit, cancellable: the provider's own autoconfig
// file, its well-known path, Thunderbird's public ISPDB, the same for the base domain of
// the domain's mail exchanger, then the domain's SRV records (RFC 6186). Files over HTTPS with
// verified certificates only, redirects only to HTTPS, sizes capped. The domain (and the
// names derived from it) is the only thing sent.

#include "mail/MailProviders.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

enum class LookupOutcome
{
    Found,
    CameraCannotSend,  // found, but the provider takes no password from a device
    NothingFound,
    TimedOut,
    Cancelled,
    NotADomain,  // the address has no domain to look up; nothing was asked
};

enum class LookupSource
{
    None,
    Autoconfig,          // https://autoconfig.<domain>/mail/config-v1.1.xml
    WellKnown,           // https://<domain>/.well-known/autoconfig/mail/config-v1.1.xml
    Ispdb,               // https://autoconfig.thunderbird.net/v1.1/<domain>
    MailExchangerList,   // the built-in list, by the domain's mail exchanger
    MailExchangerIspdb,  // the ISPDB, for the mail exchanger's base domain
    Srv,                 // _submissions._tcp / _submission._tcp
};

struct LookupResult
{
    LookupOutcome outcome = LookupOutcome::NothingFound;
    LookupSource source = LookupSource::None;
    std::string where;  // the URL, SRV name or provider the settings came from
    std::string server;
    std::uint16_t port = 0;
    std::uint16_t security = 0;  // the record's smtpSecurity: 1 SSL, 2 TLS
    UserNameForm userName = UserNameForm::Address;
    const MailProvider* provider = nullptr;  // a provider of the built-in list it led to
    // For the user: what was found, and where from (the provider's rule, which the caller
    // shows beside it, only where the camera cannot send through it).
    std::string text;
    std::vector<std::string> tried;  // what each step came to, in order
};

struct LookupLimits
{
    std::chrono::milliseconds total{15000};
    std::chrono::milliseconds perStep{5000};  // one file or one DNS question at most
    std::size_t maxFileBytes = 64 * 1024;
};

// Looks up the settings for `address` (or a bare domain); blocks until done, cancelled or out
// of time. Safe to call from any thread. LP2CEL_TEST_DNS_SERVER and LP2CEL_TEST_CA_FILE apply.
LookupResult LookUpMailSettings(const std::string& address, const std::atomic<bool>& cancel,
                                const LookupLimits& limits = {});

// The base domain of a host: its last two labels, or three under a country's second level
// ("example.co.uk"); the host itself when it has no more.
std::string BaseDomain(const std::string& host);
