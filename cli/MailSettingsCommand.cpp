// lp2cel mail-settings: the SMTP settings for an address, from the built-in list of providers
// or, with --look-up, asked of the network as the wizard's button asks; where they came from,
// and what the provider asks of a camera.
#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/Json.h"
#include "host/Translate.h"
#include "mail/MailProviders.h"
#include "mail/ProviderFill.h"
#include "mail/SettingsLookup.h"

#include <atomic>
#include <ostream>

namespace
{
// Any value but 1 and 2 gives an empty name, so the text output then shows the label with nothing
// after it.
const char* SecurityName(std::uint16_t security)
{
    return security == 1 ? "SSL" : security == 2 ? "TLS" : "";
}

// The names of the sources, for programs (--json): the same in every language.
const char* SourceKey(LookupSource source)
{
    // With no default case, a compiler can warn when a new source is added without a key here.
    // None leaves the switch and gets the built-in key.
    switch (source) {
    case LookupSource::Autoconfig:
        return "autoconfig";
    case LookupSource::WellKnown:
        return "well-known";
    case LookupSource::Ispdb:
        return "ispdb";
    case LookupSource::MailExchangerList:
        return "mx-built-in";
    case LookupSource::MailExchangerIspdb:
        return "mx-ispdb";
    case LookupSource::Srv:
        return "srv";
    case LookupSource::None:
        break;
    }
    return "built-in";
}

// What both sources give, for the output.
struct Found
{
    // Stays true when the provider is known but cannot serve a camera; cameraCannotSend tells the
    // two cases apart.
    bool found = false;
    std::string source;  // SourceKey's, or "built-in"
    // The address's domain for a built-in hit, otherwise whatever the look-up reports.
    std::string where;
    std::string line;  // where they came from, for a person
    std::string server;
    std::uint16_t port = 0;
    std::uint16_t security = 0;
    UserNameForm userName = UserNameForm::Address;
    // Borrowed, never freed here; null when no listed provider is known, so each use tests it
    // first.
    const MailProvider* provider = nullptr;
    bool cameraCannotSend = false;
    // Left empty by a hit in the built-in list, as nothing else is tried then.
    std::vector<std::string> tried;
};

std::string UserNameLine(const Found& f, const std::string& address)
{
    if (f.userName != UserNameForm::LocalPart)
        return Tr(N_("the whole address (the user name field left empty)"));
    return address.substr(0, address.rfind('@'));
}

// Writes the result as one JSON object or as lines for a person, and hands `status` back unchanged
// so that callers can return the call directly.
int Print(CommandContext& c, const Found& f, const std::string& address, int status)
{
    // The help link is asked for only when there is a rule to go with it, so in both forms a link
    // never appears without its rule.
    const std::string rule = f.provider ? ProviderRuleText(*f.provider) : std::string();
    const std::string link = f.provider && !rule.empty() ? ProviderHelpLink(*f.provider) : std::string();
    if (c.json) {
        JsonValue v = JsonValue::Object();
        v.Set("address", JsonValue::Text(address));
        v.Set("found", JsonValue::Bool(f.found));
        // Every key is written whatever the result, with null for what is not known, so a script
        // can rely on the same set of keys. Port 0 and security 0 count as not known.
        v.Set("source", f.found ? JsonValue::Text(f.source) : JsonValue::Null());
        v.Set("where", f.where.empty() ? JsonValue::Null() : JsonValue::Text(f.where));
        v.Set("provider", f.provider ? JsonValue::Text(f.provider->name) : JsonValue::Null());
        v.Set("server", f.server.empty() ? JsonValue::Null() : JsonValue::Text(f.server));
        v.Set("port", f.port ? JsonValue::Number(f.port) : JsonValue::Null());
        v.Set("security", f.security ? JsonValue::Text(SecurityName(f.security)) : JsonValue::Null());
        v.Set("userName", JsonValue::Text(f.userName == UserNameForm::LocalPart ? "local-part" : "address"));
        // False also when nothing was found; a script has to read "found" to tell that from a
        // provider that refuses cameras.
        v.Set("cameraCanSend", JsonValue::Bool(f.found && !f.cameraCannotSend));
        v.Set("rule", rule.empty() ? JsonValue::Null() : JsonValue::Text(rule));
        v.Set("help", link.empty() ? JsonValue::Null() : JsonValue::Text(link));
        JsonValue tried = JsonValue::Array();
        for (const std::string& t : f.tried)
            tried.Add(JsonValue::Text(t));
        v.Set("tried", std::move(tried));
        c.out << v.Written();
        return status;
    }
    if (!f.line.empty())
        c.out << f.line << '\n';
    // The server stands for the whole group: without it the port, security and user name lines are
    // left out too.
    if (!f.server.empty()) {
        // TRANSLATORS: the labels of lp2cel mail-settings' lines; the values follow them.
        c.out << FillIn(Tr(N_("Server: %s")), {f.server}) << '\n'
              << FillIn(Tr(N_("Port: %s")), {std::to_string(f.port)}) << '\n'
              << FillIn(Tr(N_("Security: %s")), {SecurityName(f.security)}) << '\n'
              << FillIn(Tr(N_("User name: %s")), {UserNameLine(f, address)}) << '\n';
    }
    if (!rule.empty()) {
        c.out << rule << '\n';
        if (!link.empty())
            c.out << "  " << ProviderHelpLabel(*f.provider) << ": " << link << '\n';
    }
    return status;
}
}  // namespace

// Tries the built-in list first and asks the network only when that has no answer and --look-up is
// given. Both ways fill the same Found, so Print need not know which one answered. The exit status
// is 0 for usable settings, 69 when the provider cannot serve a camera, 68 when nothing is found
// and 64 for a bad address.
int MailSettings(CommandContext& c, const CommandArgs& args)
{
    // A missing parameter reads as an empty string, which has no @ and so ends in the same usage
    // error as a malformed address.
    const std::string address = args.Param(0);
    const std::string domain = address.find('@') != std::string::npos ? AddressDomain(address) : std::string();
    if (domain.empty())
        // TRANSLATORS: %s is what was given as an email address.
        return Fail(c, kExitUsage, FillIn(Tr(N_("\"%s\" is no email address")), {address}));

    Found f;
    // A hit here returns at once, so --look-up makes no difference for a listed provider.
    if (const MailProvider* p = ProviderForAddress(address)) {
        f.provider = p;
        f.found = true;
        f.source = "built-in";
        f.where = domain;
        f.cameraCannotSend = CameraCannotSend(p->rule);
        f.server = p->server;
        f.port = p->port;
        f.security = p->security;
        f.userName = p->userName;
        f.line = BuiltInSettingsNote(*p);
        return Print(c, f, address, f.cameraCannotSend ? kExitUnavailable : kExitDone);
    }
    if (!args.Has("look-up")) {
        // Gives the JSON form a reason in "tried" even though no look-up was made.
        f.tried.push_back(FillIn(Tr(N_("%s: not in the built-in list")), {domain}));
        if (c.json)
            return Print(c, f, address, kExitNothingFound);
        return Fail(
            c, kExitNothingFound,
            FillIn(Tr(N_("%s is not in the built-in list of mail providers; --look-up asks the network.")), {domain}));
    }
    std::atomic<bool> never{false};
    const LookupResult r = LookUpMailSettings(address, never);
    // Copied before the outcome is tested, so the JSON for a failed look-up also carries what was
    // tried.
    f.tried = r.tried;
    f.where = r.where;
    f.provider = r.provider;
    if (r.outcome == LookupOutcome::Found || r.outcome == LookupOutcome::CameraCannotSend) {
        f.found = true;
        f.source = SourceKey(r.source);
        f.line = r.text;
        f.server = r.server;
        f.port = r.port;
        f.security = r.security;
        f.userName = r.userName;
        f.cameraCannotSend = r.outcome == LookupOutcome::CameraCannotSend;
        // The rule is said on its own line: the look-up's text leaves it out, or says it.
        if (f.cameraCannotSend && f.provider)
            f.line = r.text.substr(0, r.text.rfind(ProviderRuleText(*f.provider)));
        // Cutting the rule off the end can leave the space that stood before it. When the rule is
        // not in the text, rfind gives npos and substr keeps the whole text.
        while (!f.line.empty() && f.line.back() == ' ')
            f.line.pop_back();
        // With no provider there is no rule for Print to add, so the look-up's own text is the
        // whole message and any server details stay out of it. The JSON form still goes through
        // Print to keep its full set of keys.
        if (f.cameraCannotSend && !f.provider && !c.json) {
            c.out << f.line << '\n';
            return kExitUnavailable;
        }
        return Print(c, f, address, f.cameraCannotSend ? kExitUnavailable : kExitDone);
    }
    // In JSON, not finding anything is a normal answer on `out` with "found" false; only the exit
    // status marks it as a failure.
    if (c.json)
        return Print(c, f, address, kExitNothingFound);
    // The steps tried go to `err` with the final message, so `out`, which may be the file of -o,
    // gets nothing from a failed look-up.
    for (const std::string& t : r.tried)
        c.err << "  " << t << '\n';
    return Fail(c, kExitNothingFound, r.text);
}
