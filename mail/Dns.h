#pragma once
// DNS questions for the mail settings look-up, asked through c-ares (the same code on every
// system, with a server and port of our choosing for the tests), cancellable and within a
// deadline: the domain's mail exchangers, its SRV records, a host's addresses.

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

// HOST:PORT of the DNS server to ask instead of the system's (tests only; every name the
// look-up resolves, the HTTPS hosts included, is then asked of it, and the hosts file is not
// read).
extern const char* const kTestDnsServerVariable;

struct MxRecord
{
    std::string host;
    unsigned preference = 0;
};

struct SrvRecord
{
    std::string target;  // "." : the service is not offered
    unsigned port = 0;
    unsigned priority = 0;
    unsigned weight = 0;
};

enum class DnsStatus
{
    Answered,
    NoAnswer,  // no such name, or no record of that type
    Failed,    // no server answered as it should
    TimedOut,  // the deadline passed
    Cancelled,
};

using DnsClock = std::chrono::steady_clock;

class DnsResolver
{
public:
    DnsResolver(const std::atomic<bool>& cancel, DnsClock::time_point deadline);
    ~DnsResolver();
    DnsResolver(const DnsResolver&) = delete;
    DnsResolver& operator=(const DnsResolver&) = delete;

    // False when the resolver could not start (no servers configured, a bad test server);
    // every question then fails.
    bool Ready() const;

    // Each question waits at most until `by` (and never past the deadline).
    DnsStatus MailExchangers(const std::string& domain, std::vector<MxRecord>& records,
                             DnsClock::time_point by = DnsClock::time_point::max());
    DnsStatus Services(const std::string& name, std::vector<SrvRecord>& records,
                       DnsClock::time_point by = DnsClock::time_point::max());
    DnsStatus Addresses(const std::string& host, std::vector<std::string>& addresses,
                        DnsClock::time_point by = DnsClock::time_point::max());

private:
    struct Channel;
    DnsStatus Wait(const bool& done, DnsClock::time_point by);

    std::unique_ptr<Channel> m_channel;
    const std::atomic<bool>& m_cancel;
    DnsClock::time_point m_deadline;
};
