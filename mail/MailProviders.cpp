// The provider table, parsed from the data file built into the program the first time it is
// asked for; the rules' words, which live here so that they are translated.
#include "mail/MailProviders.h"

#include "host/Translate.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>

// mail/providers.toml, as the build embeds it (mail/CMakeLists.txt).
extern const char* const kMailProvidersToml;

namespace
{
// Works byte by byte on its own copy. The cast to unsigned char is needed because std::tolower is
// undefined for the negative values a plain char can hold.
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    // The second search cannot fail once the first has found a character, so the length is at
    // least 1: for " a b " first is 1, the last is 3, and 3 - 1 + 1 = 3 characters are kept.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Matches the name exactly, case included. An unknown name, or the empty string Parse passes when
// the key is missing, gives None: the provider stays in the table but shows no rule.
ProviderRule RuleNamed(const std::string& name)
{
    static const struct
    {
        const char* name;
        ProviderRule rule;
    } kRules[] = {
        {"none", ProviderRule::None},
        {"app-password", ProviderRule::AppPassword},
        {"app-specific-password", ProviderRule::AppSpecificPassword},
        {"access", ProviderRule::Access},
        {"access-and-app-password", ProviderRule::AccessAndAppPassword},
        {"access-and-2fa-app-password", ProviderRule::AccessAndTwoFactorAppPassword},
        {"administrator", ProviderRule::Administrator},
        {"cannot-any-more", ProviderRule::CannotAnyMore},
        {"cannot", ProviderRule::Cannot},
    };
    for (const auto& r : kRules)
        if (name == r.name)
            return r.rule;
    return ProviderRule::None;
}

// Case-sensitive like RuleNamed: "ssl" gives 0, and so does a missing key.
std::uint16_t SecurityNamed(const std::string& name)
{
    if (name == "SSL")
        return 1;
    if (name == "TLS")
        return 2;
    return 0;
}

// A key that is absent or not an array gives an empty list, and items that are not strings are
// dropped. The lower case matters: the look-ups lower-case their argument and then compare byte
// for byte, so a capital kept here would never match.
std::vector<std::string> Strings(const toml::table& table, const char* key)
{
    std::vector<std::string> list;
    if (const toml::array* array = table[key].as_array())
        for (const toml::node& item : *array)
            if (auto text = item.value<std::string>())
                list.push_back(Lower(*text));
    return list;
}

std::vector<MailProvider> Parse()
{
    std::vector<MailProvider> providers;
    toml::table root;
    try {
        root = toml::parse(std::string_view(kMailProvidersToml), std::string_view("providers.toml"));
    } catch (const toml::parse_error&) {
        // The list is still empty here, so after a parse error the look-ups find nothing instead
        // of the first caller getting an exception.
        return providers;  // the table's own test reads it whole
    }
    const toml::array* rows = root["provider"].as_array();
    if (!rows)
        return providers;
    // The rows keep their order, and it counts: where several rows fit, ProviderForDomain and
    // ProviderForServer return the first.
    for (const toml::node& node : *rows) {
        const toml::table* row = node.as_table();
        if (!row)
            continue;
        const toml::table& t = *row;
        MailProvider p;
        p.name = t["name"].value_or(std::string());
        p.domains = Strings(t, "domains");
        p.subdomains = t["subdomains"].value_or(false);
        p.mailExchangers = Strings(t, "mx");
        // Stays empty without a "server" key, which callers test for before they use the settings.
        p.server = Lower(t["server"].value_or(std::string()));
        p.port = static_cast<std::uint16_t>(t["port"].value_or(0));
        p.security = SecurityNamed(t["security"].value_or(std::string()));
        // Any value but exactly "local-part", or none, means the whole address.
        p.userName =
            t["user"].value_or(std::string()) == "local-part" ? UserNameForm::LocalPart : UserNameForm::Address;
        p.rule = RuleNamed(t["rule"].value_or(std::string()));
        p.help = t["help"].value_or(std::string());
        p.helpFr = t["help_fr"].value_or(std::string());
        providers.push_back(std::move(p));
    }
    return providers;
}

// True for the domain itself and for names below it, cut at a dot. For "mx1.example.com" (15) and
// "example.com" (11), the character at 15 - 11 - 1 = 3 is the dot, so it matches; in
// "badexample.com" index 2 is a 'd', so it does not. The size test must come first, or the
// unsigned subtraction would wrap. Both arguments must already be in lower case.
bool EndsWithDomain(const std::string& host, const std::string& domain)
{
    if (host == domain)
        return true;
    return host.size() > domain.size() && host[host.size() - domain.size() - 1] == '.' &&
           host.compare(host.size() - domain.size(), domain.size(), domain) == 0;
}
}  // namespace

// The static is built once, on the first call, even if several threads arrive together. Since the
// vector never changes afterwards, the pointers the look-ups return into it stay valid and may be
// kept, as LookupResult does.
const std::vector<MailProvider>& MailProviders()
{
    static const std::vector<MailProvider> providers = Parse();
    return providers;
}

std::string AddressDomain(const std::string& address)
{
    const std::string a = Trimmed(address);
    const size_t at = a.rfind('@');
    if (at == std::string::npos || at + 1 >= a.size())
        return {};
    std::string domain = Lower(a.substr(at + 1));
    while (!domain.empty() && domain.back() == '.')
        domain.pop_back();
    return domain;
}

const MailProvider* ProviderForDomain(const std::string& domain)
{
    std::string d = Lower(Trimmed(domain));
    while (!d.empty() && d.back() == '.')
        d.pop_back();
    if (d.empty())
        return nullptr;
    // Exact names are tried over the whole table before any subdomain. In one combined pass, an
    // earlier row that takes subdomains could claim a domain that a later row lists by name.
    for (const MailProvider& p : MailProviders())
        if (std::find(p.domains.begin(), p.domains.end(), d) != p.domains.end())
            return &p;
    for (const MailProvider& p : MailProviders())
        if (p.subdomains)
            for (const std::string& listed : p.domains)
                if (EndsWithDomain(d, listed))
                    return &p;
    return nullptr;
}

// An address without a domain becomes an empty string, for which ProviderForDomain returns null.
const MailProvider* ProviderForAddress(const std::string& address)
{
    return ProviderForDomain(AddressDomain(address));
}

const MailProvider* ProviderForServer(const std::string& host)
{
    const std::string h = Lower(Trimmed(host));
    // Needed because rows with no known server hold an empty string: an empty host would match the
    // first of them.
    if (h.empty())
        return nullptr;
    // Several providers can share a server; this returns the first in the table. A caller that
    // knows the sender should ask by address first, as ProviderForAnswers does.
    for (const MailProvider& p : MailProviders())
        if (p.server == h)
            return &p;
    return nullptr;
}

const MailProvider* ProviderForMailExchanger(const std::string& host)
{
    std::string h = Lower(Trimmed(host));
    while (!h.empty() && h.back() == '.')
        h.pop_back();
    if (h.empty())
        return nullptr;
    // The longest match wins: mail.protection.outlook.com is not olc.protection.outlook.com.
    const MailProvider* best = nullptr;
    // Starting at 0 with a strict comparison skips empty entries and leaves ties to the earlier
    // row. For "a.mx.example.com", an entry "mx.example.com" (14) beats "example.com" (11) in
    // whichever order they come.
    size_t bestLength = 0;
    for (const MailProvider& p : MailProviders())
        for (const std::string& mx : p.mailExchangers)
            if (mx.size() > bestLength && EndsWithDomain(h, mx)) {
                best = &p;
                bestLength = mx.size();
            }
    return best;
}

bool CameraCannotSend(ProviderRule rule)
{
    return rule == ProviderRule::CannotAnyMore || rule == ProviderRule::Cannot;
}

std::string ProviderRuleText(const MailProvider& provider)
{
    const char* text = nullptr;
    // Each case only picks the marked text; translation and the provider's name are applied once,
    // at the end. A new rule needs a case here, because text is null until one sets it.
    switch (provider.rule) {
    case ProviderRule::None:
        return {};
    case ProviderRule::AppPassword:
        // TRANSLATORS: %s is a mail provider's name ("Gmail"); a link "how to make one" follows.
        text = N_("%s needs an app password instead of your usual password:");
        break;
    case ProviderRule::AppSpecificPassword:
        text = N_("%s needs an app-specific password instead of your usual password, and your whole "
                  "address as the user name:");
        break;
    case ProviderRule::Access:
        // TRANSLATORS: %s is a mail provider's name; a link "how to turn it on" follows.
        text = N_("%s sends mail from devices only once access for mail programs is turned on in its "
                  "web settings:");
        break;
    case ProviderRule::AccessAndAppPassword:
        text = N_("%s needs access for mail programs turned on in its web settings, and an app "
                  "password instead of your usual password:");
        break;
    case ProviderRule::AccessAndTwoFactorAppPassword:
        text = N_("%s needs access for mail programs turned on in its web settings, and, if you use "
                  "two-step verification, an app password instead of your usual password:");
        break;
    case ProviderRule::Administrator:
        text = N_("%s lets a device sign in with a password only if your organization's administrator "
                  "has turned on authenticated SMTP (SMTP AUTH) for your mailbox:");
        break;
    case ProviderRule::CannotAnyMore:
        text = N_("%s no longer lets devices sign in with a password, so the camera cannot send "
                  "through it. Use another mail provider.");
        break;
    case ProviderRule::Cannot:
        text = N_("%s does not let devices sign in with a password, so the camera cannot send "
                  "through it. Use another mail provider.");
        break;
    }
    return FillIn(Tr(text), {provider.name});
}

std::string ProviderHelpLabel(const MailProvider& provider)
{
    // The label depends on help alone, so a row with just a French page gets no label.
    if (provider.help.empty())
        return {};
    switch (provider.rule) {
    case ProviderRule::AppPassword:
    case ProviderRule::AppSpecificPassword:
        return Tr(N_("how to make one"));
    case ProviderRule::Access:
    case ProviderRule::AccessAndTwoFactorAppPassword:
        return Tr(N_("how to turn it on"));
    case ProviderRule::AccessAndAppPassword:
        return Tr(N_("how to do both"));
    case ProviderRule::Administrator:
        return Tr(N_("what the administrator must do"));
    case ProviderRule::CannotAnyMore:
    case ProviderRule::Cannot:
    case ProviderRule::None:
        return Tr(N_("more about it"));
    }
    return {};
}

std::string ProviderHelpLink(const MailProvider& provider)
{
    // TRANSLATORS: this translation's language as a two-letter code ("fr" for French); it picks
    // the providers' help pages in that language where they have them.
    if (!provider.helpFr.empty() && Tr(N_("en")) == "fr")
        return provider.helpFr;
    return provider.help;
}

std::string ProviderUserName(const MailProvider& provider, const std::string& address)
{
    if (provider.userName != UserNameForm::LocalPart)
        return {};
    const std::string a = Trimmed(address);
    const size_t at = a.rfind('@');
    return at == std::string::npos ? std::string() : a.substr(0, at);
}
