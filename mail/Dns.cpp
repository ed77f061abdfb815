// One c-ares channel per look-up, driven from the calling thread in short waits so that
// cancelling and the deadline take effect within a moment.
#include "mail/Dns.h"

#include "host/Host.h"
#include "mail/DnsSockets.h"

#include <algorithm>
#include <mutex>

const char* const kTestDnsServerVariable = "LP2CEL_TEST_DNS_SERVER";

namespace
{
constexpr int kClassIn = 1;
constexpr int kTypeMx = 15;
constexpr int kTypeSrv = 33;
// The longest single wait, and so roughly the longest time before a set cancel flag is noticed.
constexpr int kStepMs = 50;

// Resolvers may start on several threads, hence call_once. The status is kept, so a failed first
// try makes later ones fail as well.
bool InitialiseCaresOnce()
{
    static std::once_flag once;
    static int status = ARES_ENOTINITIALIZED;
    std::call_once(once, [] { status = ares_library_init(ARES_LIB_INIT_ALL); });
    return status == ARES_SUCCESS;
}

// Keeps "the DNS says there is none" apart from "the question could not be settled": ENODATA is a
// name without such records, ENOTFOUND no such name.
DnsStatus StatusOf(int aresStatus)
{
    switch (aresStatus) {
    case ARES_SUCCESS:
        return DnsStatus::Answered;
    case ARES_ENODATA:
    case ARES_ENOTFOUND:
    case ARES_ENONAME:
        return DnsStatus::NoAnswer;
    case ARES_ETIMEOUT:
        return DnsStatus::TimedOut;
    case ARES_ECANCELLED:
    case ARES_EDESTRUCTION:
        return DnsStatus::Cancelled;
    default:
        return DnsStatus::Failed;
    }
}

// One question's outcome, on the stack of the method that asks. That method sets one of the three
// pointers, which tells the callback what to decode. c-ares holds the struct's address until the
// callback has run, so the method must not return earlier; Wait sees to that, as it leaves with
// `done` set or after ares_cancel, which calls the outstanding callbacks.
struct Pending
{
    bool done = false;
    int status = ARES_ENOTINITIALIZED;
    std::vector<MxRecord>* mx = nullptr;
    std::vector<SrvRecord>* srv = nullptr;
    std::vector<std::string>* addresses = nullptr;
};

void OnAnswer(void* arg, int status, int, unsigned char* answer, int length)
{
    auto* p = static_cast<Pending*>(arg);
    p->done = true;
    p->status = status;
    if (status != ARES_SUCCESS)
        return;
    if (p->mx) {
        ares_mx_reply* reply = nullptr;
        // The parser's status replaces the query's, so an answer that arrived but cannot be read
        // does not count as a success.
        p->status = ares_parse_mx_reply(answer, length, &reply);
        for (ares_mx_reply* r = reply; r; r = r->next)
            p->mx->push_back({r->host, r->priority});
        if (reply)
            ares_free_data(reply);
        // The lowest preference comes first, and equal ones keep the order of the answer.
        std::stable_sort(p->mx->begin(), p->mx->end(),
                         [](const MxRecord& a, const MxRecord& b) { return a.preference < b.preference; });
    } else if (p->srv) {
        ares_srv_reply* reply = nullptr;
        p->status = ares_parse_srv_reply(answer, length, &reply);
        for (ares_srv_reply* r = reply; r; r = r->next)
            p->srv->push_back({r->host, r->port, r->priority, r->weight});
        if (reply)
            ares_free_data(reply);
        // Lowest priority first, then greatest weight: (10,5), (0,1), (10,60) as priority and
        // weight become (0,1), (10,60), (10,5).
        std::stable_sort(p->srv->begin(), p->srv->end(), [](const SrvRecord& a, const SrvRecord& b) {
            return a.priority != b.priority ? a.priority < b.priority : a.weight > b.weight;
        });
    }
}

// `info` belongs to this callback, which has to free it; it is null when the look-up failed.
void OnAddresses(void* arg, int status, int, ares_addrinfo* info)
{
    auto* p = static_cast<Pending*>(arg);
    p->done = true;
    p->status = status;
    if (!info)
        return;
    for (const ares_addrinfo_node* node = info->nodes; node; node = node->ai_next) {
        const std::string text = DnsNodeAddress(node);
        // An address may come in more than one node; its first place is kept. Empty text means a
        // family other than IPv4 or IPv6.
        if (!text.empty() && std::find(p->addresses->begin(), p->addresses->end(), text) == p->addresses->end())
            p->addresses->push_back(text);
    }
    ares_freeaddrinfo(info);
}
}  // namespace

// `ready` is separate from the pointer because a channel whose test server was refused exists, and
// must be destroyed, but may not be asked.
struct DnsResolver::Channel
{
    ares_channel channel = nullptr;
    bool ready = false;
};

// `cancel` is kept by reference and must outlive the resolver.
DnsResolver::DnsResolver(const std::atomic<bool>& cancel, DnsClock::time_point deadline)
    : m_channel(std::make_unique<Channel>()),
      m_cancel(cancel),
      m_deadline(deadline)
{
    if (!InitialiseCaresOnce())
        return;
    const std::string testServer = ReadEnvironmentUtf8(kTestDnsServerVariable).value_or("");
    ares_options options{};
    options.timeout = 1500;  // each try, in milliseconds
    options.tries = 2;
    // c-ares reads only the options whose bit is in the mask, so a new field needs its bit as
    // well.
    int mask = ARES_OPT_TIMEOUTMS | ARES_OPT_TRIES;
    // A test server answers every name: the hosts file is left out.
    char dnsOnly[] = "b";
    if (!testServer.empty()) {
        options.lookups = dnsOnly;
        mask |= ARES_OPT_LOOKUPS;
    }
    if (ares_init_options(&m_channel->channel, &options, mask) != ARES_SUCCESS) {
        m_channel->channel = nullptr;
        return;
    }
    if (!testServer.empty() && ares_set_servers_ports_csv(m_channel->channel, testServer.c_str()) != ARES_SUCCESS)
        return;
    m_channel->ready = true;
}

DnsResolver::~DnsResolver()
{
    if (m_channel->channel)
        ares_destroy(m_channel->channel);
}

bool DnsResolver::Ready() const
{
    return m_channel->ready;
}

// `done` is set by a callback that runs inside ProcessDnsChannel on this same thread, so a plain
// bool will do. It is tested first: an answer that is already in counts even if the flag is set or
// the time is up.
DnsStatus DnsResolver::Wait(const bool& done, DnsClock::time_point by)
{
    const DnsClock::time_point until = std::min(by, m_deadline);
    while (!done) {
        if (m_cancel.load()) {
            ares_cancel(m_channel->channel);
            return DnsStatus::Cancelled;
        }
        const auto now = DnsClock::now();
        if (now >= until) {
            ares_cancel(m_channel->channel);
            return DnsStatus::TimedOut;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
        // `left` is cut to whole milliseconds; the 1 added keeps the last fraction from spinning
        // on waits of 0. With 400 left it waits 50, with 20 left 21.
        ProcessDnsChannel(m_channel->channel, static_cast<int>(std::min<long long>(kStepMs, left + 1)));
    }
    return DnsStatus::Answered;
}

DnsStatus DnsResolver::MailExchangers(const std::string& domain, std::vector<MxRecord>& records,
                                      DnsClock::time_point by)
{
    if (!Ready())
        return DnsStatus::Failed;
    Pending p;
    p.mx = &records;
    ares_query(m_channel->channel, domain.c_str(), kClassIn, kTypeMx, OnAnswer, &p);
    const DnsStatus waited = Wait(p.done, by);
    // Answered from Wait means only that the callback ran; what the DNS said is in p.status.
    return waited == DnsStatus::Answered ? StatusOf(p.status) : waited;
}

DnsStatus DnsResolver::Services(const std::string& name, std::vector<SrvRecord>& records, DnsClock::time_point by)
{
    if (!Ready())
        return DnsStatus::Failed;
    Pending p;
    p.srv = &records;
    ares_query(m_channel->channel, name.c_str(), kClassIn, kTypeSrv, OnAnswer, &p);
    const DnsStatus waited = Wait(p.done, by);
    return waited == DnsStatus::Answered ? StatusOf(p.status) : waited;
}

DnsStatus DnsResolver::Addresses(const std::string& host, std::vector<std::string>& addresses, DnsClock::time_point by)
{
    if (!Ready())
        return DnsStatus::Failed;
    Pending p;
    p.addresses = &addresses;
    ares_addrinfo_hints hints{};
    hints.ai_family = 0;  // AF_UNSPEC: IPv4 and IPv6
    hints.ai_flags = ARES_AI_NOSORT;
    ares_getaddrinfo(m_channel->channel, host.c_str(), nullptr, &hints, OnAddresses, &p);
    const DnsStatus waited = Wait(p.done, by);
    if (waited != DnsStatus::Answered)
        return waited;
    const DnsStatus status = StatusOf(p.status);
    // A success without a usable address becomes NoAnswer. The test is on the caller's vector,
    // which is appended to, so it should be empty when handed in.
    return status == DnsStatus::Answered && addresses.empty() ? DnsStatus::NoAnswer : status;
}
