// The look-up's steps, one after the other within one deadline; each step within its own
// share, so that one server that never answers leaves time for the others.
#include "mail/SettingsLookup.h"

#include "host/Host.h"
#include "host/Translate.h"
#include "mail/Autoconfig.h"
#include "mail/Curl.h"
#include "mail/Dns.h"
#include "mail/HttpsFetch.h"
#include "mail/TestEmail.h"

#include <algorithm>
#include <cctype>

namespace
{
using Clock = std::chrono::steady_clock;
// Counts the redirects followed, not the requests: File makes up to four fetches, the first and
// three more.
constexpr int kMaxRedirects = 3;

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Strips only spaces and tabs. A line break left at the end of a bare domain makes UsableDomain
// refuse it, while AddressDomain trims it from an address.
std::string WithoutBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Letters, digits and hyphens between dots, at least two labels: nothing else goes into a URL.
bool UsableDomain(const std::string& domain)
{
    // 253 characters for a name and 63 for a label are the limits of DNS.
    if (domain.empty() || domain.size() > 253 || domain.find('.') == std::string::npos)
        return false;
    size_t start = 0;
    // The comparison is <= so that an empty last label is seen too: for "a." start becomes 2,
    // equal to the size, the label is empty and the name is refused. With < it would pass.
    while (start <= domain.size()) {
        // std::min turns npos, for the last label, into the end of the string.
        const size_t end = std::min(domain.find('.', start), domain.size());
        const std::string label = domain.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-' ||
            !std::all_of(label.begin(), label.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }))
            return false;
        start = end + 1;
    }
    return true;
}

// Brings host names from DNS into the form the provider table and the comparisons use:
// "MX.Example.ORG." becomes "mx.example.org". The root name "." becomes empty, which callers read
// as "no host".
std::string WithoutFinalDot(std::string host)
{
    while (!host.empty() && host.back() == '.')
        host.pop_back();
    return Lower(host);
}

// How one step ended. Next means this source gave nothing and the following one is tried; any
// other value ends the look-up when it reaches Run. From AfterDns, Found means only that DNS
// answered and the step may go on.
enum class Step
{
    Found,
    CannotSend,
    Next,
    TimedOut,
    Cancelled,
};

// One look-up, run once. The steps write what they find, and why they failed, into m_result;
// Finish then turns the last Step into the outcome and its text. The deadline starts at
// construction, so Run should follow at once.
class Lookup
{
public:
    Lookup(const std::string& domain, const std::atomic<bool>& cancel, const LookupLimits& limits)
        : m_domain(domain),
          m_cancel(cancel),
          m_limits(limits),
          m_deadline(Clock::now() + limits.total),
          m_dns(cancel, m_deadline),
          m_caFile(ReadEnvironmentUtf8(kTestCaFileVariable).value_or(""))
    {
    }

    // Sources are asked in order, the domain's own files before the public list, and the first
    // that returns anything but Next decides. CannotSend ends it too: a later source is not asked
    // for a way round it. The domain goes into the URLs unescaped, which relies on UsableDomain
    // having passed it.
    LookupResult Run()
    {
        const std::string ispdb = "https://autoconfig.thunderbird.net/v1.1/";
        const struct
        {
            LookupSource source;
            std::string url;
        } files[] = {
            {LookupSource::Autoconfig, "https://autoconfig." + m_domain + "/mail/config-v1.1.xml"},
            {LookupSource::WellKnown, "https://" + m_domain + "/.well-known/autoconfig/mail/config-v1.1.xml"},
            {LookupSource::Ispdb, ispdb + m_domain},
        };
        for (const auto& f : files)
            if (Step s = File(f.source, f.url, m_domain); s != Step::Next)
                return Finish(s);
        if (Step s = MailExchanger(ispdb); s != Step::Next)
            return Finish(s);
        if (Step s = Services(); s != Step::Next)
            return Finish(s);
        return Finish(Step::Next);
    }

private:
    // Each call starts a new share, so the DNS query and the fetch in File get one each. The
    // deadline caps it: with 5 seconds per step but 2 left in all, the step gets 2.
    Clock::time_point StepEnd() const { return std::min(m_deadline, Clock::now() + m_limits.perStep); }
    // Tells a step that used up its own share, after which the next source is tried, from the end
    // of the whole look-up.
    bool OutOfTime() const { return Clock::now() >= m_deadline; }

    void Tried(std::string text) { m_result.tried.push_back(std::move(text)); }

    // A DNS status that ends the look-up, or Next.
    Step AfterDns(DnsStatus status, const std::string& name)
    {
        switch (status) {
        case DnsStatus::Answered:
            return Step::Found;
        case DnsStatus::Cancelled:
            return Step::Cancelled;
        case DnsStatus::TimedOut:
            if (OutOfTime())
                return Step::TimedOut;
            Tried(FillIn(Tr(N_("%s: no answer from DNS in time")), {name}));
            return Step::Next;
        case DnsStatus::NoAnswer:
            Tried(FillIn(Tr(N_("%s: no such name in DNS")), {name}));
            return Step::Next;
        case DnsStatus::Failed:
            Tried(FillIn(Tr(N_("%s: DNS did not answer")), {name}));
            return Step::Next;
        }
        return Step::Next;
    }

    // Fetches one settings file, following redirects, and reads it for forDomain. The url is a
    // copy because each redirect replaces it; messages and m_result.where thus name the address
    // reached last. The failures that let the look-up go on leave a line in m_result.tried.
    Step File(LookupSource source, std::string url, const std::string& forDomain)
    {
        for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
            // Done anew on each round, since a redirect may lead to another host. The name is
            // resolved here, by m_dns, and the addresses are handed to the fetch, so DNS time
            // counts against the same deadline and obeys the same cancel flag.
            const std::string host = HttpsHost(url);
            std::vector<std::string> addresses;
            if (Step s = AfterDns(m_dns.Addresses(host, addresses, StepEnd()), host); s != Step::Found)
                return s;
            const FetchResult fetched =
                FetchHttps(url, addresses, m_limits.maxFileBytes, m_cancel, StepEnd(), m_caFile);
            switch (fetched.status) {
            case FetchStatus::Cancelled:
                return Step::Cancelled;
            case FetchStatus::TimedOut:
                if (OutOfTime())
                    return Step::TimedOut;
                Tried(FillIn(Tr(N_("%s: no answer in time")), {url}));
                return Step::Next;
            case FetchStatus::NotVerified:
                Tried(
                    FillIn(Tr(N_("%s: the server's certificate could not be verified (%s)")), {url, fetched.problem}));
                return Step::Next;
            case FetchStatus::TooLarge:
                Tried(FillIn(Tr(N_("%s: larger than a settings file can be (%s KB), not read")),
                             {url, std::to_string(m_limits.maxFileBytes / 1024)}));
                return Step::Next;
            case FetchStatus::NoConnection:
            case FetchStatus::Failed:
                Tried(FillIn(Tr(N_("%s: could not be fetched (%s)")), {url, fetched.problem}));
                return Step::Next;
            case FetchStatus::Fetched:
                break;
            }
            const long code = fetched.httpStatus;
            // A redirect without a Location header is not handled here and ends below as "not
            // there", with its code.
            if ((code == 301 || code == 302 || code == 303 || code == 307 || code == 308) &&
                !fetched.location.empty()) {
                // The header may hold a relative address, so it is resolved against the current
                // URL before its host is checked. An empty HttpsHost means the target is not
                // usable as HTTPS, and the file is given up rather than fetched without
                // encryption.
                const std::string next = ResolvedLocation(url, fetched.location);
                if (HttpsHost(next).empty()) {
                    Tried(FillIn(Tr(N_("%s: sent elsewhere, to an address that is not HTTPS (%s); not followed")),
                                 {url, next.empty() ? fetched.location : next}));
                    return Step::Next;
                }
                url = next;
                continue;
            }
            if (code != 200) {
                Tried(FillIn(Tr(N_("%s: not there (HTTP %s)")), {url, std::to_string(code)}));
                return Step::Next;
            }
            AutoconfigSmtp smtp;
            switch (ReadAutoconfig(fetched.body, forDomain, smtp)) {
            case AutoconfigRead::Found:
                m_result.source = source;
                m_result.where = url;
                m_result.server = smtp.host;
                m_result.port = smtp.port;
                m_result.security = smtp.security;
                m_result.userName = smtp.userName;
                return Step::Found;
            // No server is stored and m_result.provider stays null; Finish recognizes this case by
            // that and names the domain and the file instead.
            case AutoconfigRead::OAuthOnly:
                m_result.source = source;
                m_result.where = url;
                return Step::CannotSend;
            case AutoconfigRead::NoSmtp:
                Tried(FillIn(Tr(N_("%s: lists no SMTP server a camera can sign in to")), {url}));
                return Step::Next;
            case AutoconfigRead::Malformed:
                Tried(FillIn(Tr(N_("%s: not a mail settings file")), {url}));
                return Step::Next;
            }
        }
        // Reached when the fourth answer was a redirect as well; url is then the target that was
        // not fetched.
        Tried(FillIn(Tr(N_("%s: sent elsewhere too many times")), {url}));
        return Step::Next;
    }

    // The built-in list knows the mail exchanger's provider; else the ISPDB its base domain.
    Step MailExchanger(const std::string& ispdb)
    {
        std::vector<MxRecord> exchangers;
        const DnsStatus status = m_dns.MailExchangers(m_domain, exchangers, StepEnd());
        // Handled before AfterDns, which would report that the name does not exist, when here only
        // the mail exchanger is missing.
        if (status == DnsStatus::NoAnswer) {
            Tried(FillIn(Tr(N_("%s: no mail exchanger in DNS")), {m_domain}));
            return Step::Next;
        }
        if (Step s = AfterDns(status, m_domain); s != Step::Found)
            return s;
        // Only the first record is used. A host of "." is how a domain declares that it takes no
        // mail; it becomes empty and counts as no exchanger.
        if (exchangers.empty() || WithoutFinalDot(exchangers.front().host).empty()) {
            Tried(FillIn(Tr(N_("%s: no mail exchanger in DNS")), {m_domain}));
            return Step::Next;
        }
        const std::string host = WithoutFinalDot(exchangers.front().host);
        // A row without a server is no help here, so the ISPDB is asked instead.
        if (const MailProvider* p = ProviderForMailExchanger(host); p && !p->server.empty()) {
            m_result.source = LookupSource::MailExchangerList;
            m_result.where = host;
            m_result.server = p->server;
            m_result.port = p->port;
            m_result.security = p->security;
            m_result.userName = p->userName;
            // Set here so that Finish keeps this provider; looking it up by server could name
            // another one that shares the server.
            m_result.provider = p;
            return CameraCannotSend(p->rule) ? Step::CannotSend : Step::Found;
        }
        const std::string base = BaseDomain(host);
        // If the base is the domain itself, Run has already asked the ISPDB for it. The base comes
        // from DNS and goes into a URL, so it must pass the same test as the typed domain.
        if (base == m_domain || !UsableDomain(base)) {
            Tried(FillIn(Tr(N_("%s: the mail exchanger %s is the domain's own")), {m_domain, host}));
            return Step::Next;
        }
        m_base = base;
        // The URL names the exchanger's base domain, but the file is read for the user's own,
        // which the address belongs to.
        const Step s = File(LookupSource::MailExchangerIspdb, ispdb + base, m_domain);
        if (s == Step::Found || s == Step::CannotSend)
            m_result.source = LookupSource::MailExchangerIspdb;
        return s;
    }

    // Tries the service with encryption from the first byte, then the one that starts it after
    // connecting. An SRV record holds only a host and port, so the security comes from which name
    // answered, and userName keeps its default.
    Step Services()
    {
        const struct
        {
            const char* prefix;
            std::uint16_t security;
        } kinds[] = {{"_submissions._tcp.", 1}, {"_submission._tcp.", 2}};
        for (const auto& kind : kinds) {
            const std::string name = kind.prefix + m_domain;
            std::vector<SrvRecord> records;
            // AfterDns has already noted why a name gave nothing, so the loop goes on to the other
            // one; only a cancel or the overall deadline leaves the method here.
            if (Step s = AfterDns(m_dns.Services(name, records, StepEnd()), name); s == Step::Next)
                continue;
            else if (s != Step::Found)
                return s;
            // A target of "." means the service is expressly not offered. Such records, and those
            // with port 0, are passed over, and the first remaining one is taken in the order the
            // resolver gave.
            const auto offered = std::find_if(records.begin(), records.end(), [](const SrvRecord& r) {
                const std::string target = WithoutFinalDot(r.target);
                return !target.empty() && r.port != 0;
            });
            if (offered == records.end()) {
                Tried(FillIn(Tr(N_("%s: the service is not offered")), {name}));
                continue;
            }
            m_result.source = LookupSource::Srv;
            m_result.where = name;
            m_result.server = WithoutFinalDot(offered->target);
            m_result.port = static_cast<std::uint16_t>(offered->port);
            m_result.security = kind.security;
            return Step::Found;
        }
        return Step::Next;
    }

    // Says where the settings came from, out of m_result and m_base, so it must be called after
    // the step has filled them.
    std::string Source() const
    {
        switch (m_result.source) {
        case LookupSource::Autoconfig:
        case LookupSource::WellKnown:
            return FillIn(Tr(N_("From the settings file the domain publishes (%s).")), {m_result.where});
        case LookupSource::Ispdb:
            return FillIn(Tr(N_("From Thunderbird's public list of mail providers (%s).")), {m_result.where});
        case LookupSource::MailExchangerIspdb:
            return FillIn(Tr(N_("From Thunderbird's public list of mail providers, for %s, which handles this "
                                "domain's mail (%s).")),
                          {m_base, m_result.where});
        case LookupSource::MailExchangerList:
            return FillIn(Tr(N_("This domain's mail is handled by %s (%s): its settings, from the built-in list.")),
                          {m_result.provider ? m_result.provider->name : std::string(), m_result.where});
        case LookupSource::Srv:
            return FillIn(Tr(N_("From the domain's DNS service records (%s).")), {m_result.where});
        case LookupSource::None:
            break;
        }
        return {};
    }

    LookupResult Finish(Step step)
    {
        LookupResult& r = m_result;
        switch (step) {
        case Step::Found: {
            // Files and SRV records give just a server name. Looking it up in the built-in table
            // brings in the provider's rule, which can still turn a found server into
            // CameraCannotSend.
            if (!r.provider)
                r.provider = ProviderForServer(r.server);
            const std::string security = r.security == 1 ? "SSL" : "TLS";
            r.outcome = r.provider && CameraCannotSend(r.provider->rule) ? LookupOutcome::CameraCannotSend
                                                                         : LookupOutcome::Found;
            // TRANSLATORS: the server, its port and its security type ("SSL", "TLS"), then where
            // they came from.
            // (The provider's rule, where it has one, is for the caller to show beside it.)
            r.text =
                FillIn(Tr(N_("Found: %s, port %s, %s. %s")), {r.server, std::to_string(r.port), security, Source()});
            if (r.outcome == LookupOutcome::CameraCannotSend)
                r.text += " " + ProviderRuleText(*r.provider);
            break;
        }
        case Step::CannotSend:
            r.outcome = LookupOutcome::CameraCannotSend;
            // With this step a provider is set only when the built-in list matched the mail
            // exchanger; otherwise a settings file offered nothing but sign-ins the camera lacks.
            if (r.provider)
                r.text = Source() + " " + ProviderRuleText(*r.provider);
            else
                r.text = FillIn(Tr(N_("The settings for %s (%s) list only servers that need a modern sign-in, "
                                      "which the camera cannot do, so the camera cannot send through this "
                                      "provider.")),
                                {m_domain, r.where});
            break;
        case Step::Next:
            r.outcome = LookupOutcome::NothingFound;
            r.text = FillIn(Tr(N_("No server settings were found for %s. Ask your email provider for its SMTP "
                                  "server, port and security type.")),
                            {m_domain});
            break;
        case Step::TimedOut: {
            r.outcome = LookupOutcome::TimedOut;
            // Rounds milliseconds up to whole seconds, so a short limit never reads as 0: 1500
            // gives (1500 + 999) / 1000 = 2, and 2000 stays 2.
            const long long s = (m_limits.total.count() + 999) / 1000;
            r.text = FillIn(Tr(N_("The look-up for %s was stopped after %s without an answer. Try again later, "
                                  "or ask your email provider for its SMTP settings.")),
                            {m_domain, FillIn(TrPlural("%s second", "%s seconds", static_cast<unsigned long>(s)),
                                              {std::to_string(s)})});
            break;
        }
        case Step::Cancelled:
            r.outcome = LookupOutcome::Cancelled;
            r.text = Tr(N_("The look-up was cancelled."));
            break;
        }
        return r;
    }

    std::string m_domain;
    // Set by MailExchanger just before it asks the ISPDB, and read by Source for that one case.
    std::string m_base;
    // A reference to the caller's flag, which must outlive this object; another thread may set it
    // while Run is working.
    const std::atomic<bool>& m_cancel;
    LookupLimits m_limits;
    // Must stay declared before m_dns: members are initialized in this order, and m_dns is given
    // the deadline.
    Clock::time_point m_deadline;
    DnsResolver m_dns;
    // Read from the environment once and passed to each fetch; empty when the variable is not set.
    std::string m_caFile;
    LookupResult m_result;
};
}  // namespace

// A rule of thumb, not a full list of public suffixes: it keeps the last two labels, or three
// under a country's second level. "mx1.mail.example.net" gives "example.net"; "mx1.example.co.uk"
// ends in a two-letter label after "co", so it gives "example.co.uk".
std::string BaseDomain(const std::string& host)
{
    const std::string h = WithoutFinalDot(host);
    std::vector<std::string> labels;
    size_t start = 0;
    while (start <= h.size()) {
        const size_t end = std::min(h.find('.', start), h.size());
        labels.push_back(h.substr(start, end - start));
        start = end + 1;
    }
    const size_t n = labels.size();
    // This also guards the indexes below: with at least three labels, n - 2 and n - keep cannot
    // wrap.
    if (n <= 2)
        return h;
    // A country's second level: co.uk, com.au, net.nz, ne.jp, ...
    static const char* const kSecondLevels[] = {"co", "com", "net", "org", "gov", "edu", "ac", "ne", "or", "go"};
    const bool countrySecondLevel =
        labels[n - 1].size() == 2 && std::any_of(std::begin(kSecondLevels), std::end(kSecondLevels),
                                                 [&](const char* s) { return labels[n - 2] == s; });
    const size_t keep = countrySecondLevel ? 3 : 2;
    std::string base;
    for (size_t i = n - keep; i < n; ++i)
        base += (base.empty() ? "" : ".") + labels[i];
    return base;
}

LookupResult LookUpMailSettings(const std::string& address, const std::atomic<bool>& cancel, const LookupLimits& limits)
{
    const std::string a = WithoutBlanks(address);
    // Accepts a full address or a bare domain. An address with nothing after the @ gives an empty
    // domain, which UsableDomain refuses.
    const std::string domain = a.find('@') != std::string::npos ? AddressDomain(a) : WithoutFinalDot(a);
    if (!UsableDomain(domain)) {
        LookupResult r;
        r.outcome = LookupOutcome::NotADomain;
        r.text = Tr(N_("Type the sender's email address first: the look-up needs its domain."));
        return r;
    }
    // The library is loaded now, at the first look-up: a run that looks nothing up never pays
    // for it.
    if (const CurlLoad& library = LoadCurl(); !library.curl) {
        // Reported as NothingFound, so a caller that looks only at the outcome cannot tell it from
        // a search that came up empty; the text gives the reason.
        LookupResult r;
        r.outcome = LookupOutcome::NothingFound;
        r.text = FillIn(Tr(N_("The look-up cannot be made: the mail library %s could not be loaded (%s).")),
                        {library.library, library.reason});
        return r;
    }
    // The time limit starts here, so loading the library does not count against it. The call
    // blocks until a source decides, the deadline passes or cancel is set.
    return Lookup(domain, cancel, limits).Run();
}
