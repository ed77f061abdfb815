// The built-in mail providers: each provider found by every one of its domains, the settings
// and rules of the large ones as their sources give them, the quirks kept, and each rule's
// line.
#include "mail/MailProviders.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
TEST(MailProvidersTest, TheTableIsReadWholeAndEveryDomainBelongsToOneProvider)
{
    // Held by reference because the lookups below are compared by address with &p: they must
    // return entries of this very table, not equal copies.
    const auto& providers = MailProviders();
    // Stops the test here, since with an empty table the loop would run no checks and pass.
    ASSERT_GE(providers.size(), 30u) << "the data file did not parse";
    // Maps each domain to the provider that listed it first, to name both sides of a clash.
    std::map<std::string, std::string> owner;
    for (const MailProvider& p : providers) {
        SCOPED_TRACE(p.name);
        EXPECT_FALSE(p.name.empty());
        EXPECT_FALSE(p.domains.empty());
        // A server must come with a port and a kind of security. The reverse does not hold for
        // sending: Outlook.com has a server, yet its rule says the camera cannot send.
        if (!p.server.empty()) {
            EXPECT_NE(p.port, 0);
            EXPECT_NE(p.security, 0) << "a provider's server without security";
        } else {
            // An entry without a server has nothing to fill in, so its rule must be one that tells
            // the user to go elsewhere, as Proton Mail's Cannot does.
            EXPECT_TRUE(CameraCannotSend(p.rule)) << "no server, yet the camera could send";
        }
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The page is required because the rule's line is followed by a link to it.
        if (p.rule != ProviderRule::None) {
            EXPECT_EQ(p.help.rfind("https://", 0), 0u) << "a rule without the provider's page";
        }
        // This page is optional, so it is checked only when present.
        if (!p.helpFr.empty()) {
            EXPECT_EQ(p.helpFr.rfind("https://", 0), 0u);
        }
        for (const std::string& d : p.domains) {
            SCOPED_TRACE(d);
            // emplace leaves an existing entry alone and returns false, so owner[d] still names
            // the first claimant in the message. A domain listed twice by the same provider fails
            // here as well.
            EXPECT_TRUE(owner.emplace(d, p.name).second) << "also claimed by " << owner[d];
            // Found by each of its domains, in any case, with or without a final dot.
            EXPECT_EQ(ProviderForDomain(d), &p);
            std::string upper = d;
            // The cast to unsigned char matters because toupper is undefined for negative values,
            // which a plain char can hold.
            for (char& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // Blanks around the address must be ignored along with the case of the domain.
            EXPECT_EQ(ProviderForAddress(" camera@" + upper + " "), &p);
            EXPECT_EQ(ProviderForDomain(d + "."), &p);
        }
    }
}

// One address and the settings it should lead to. A null name means that no provider may be found,
// and the remaining members are then not looked at.
struct ProviderCase
{
    const char* address;
    const char* name;
    const char* server;  // "" for none
    std::uint16_t port;
    std::uint16_t security;  // 1 SSL, 2 TLS
    ProviderRule rule;
    const char* userName;  // the user name to fill in ("" = the whole address, left empty)
};

// As the sources give them: implicit TLS on 465 where offered, Spectrum's TLS from the first
// byte on 587, WEB.DE's user name without the domain, GMX's two families of servers.
const ProviderCase kProviders[] = {
    {"me@gmail.com", "Gmail", "smtp.gmail.com", 465, 1, ProviderRule::AppPassword, ""},
    {"me@googlemail.com", "Gmail", "smtp.gmail.com", 465, 1, ProviderRule::AppPassword, ""},
    {"me@outlook.com", "Outlook.com", "smtp-mail.outlook.com", 587, 2, ProviderRule::CannotAnyMore, ""},
    {"me@hotmail.co.uk", "Outlook.com", "smtp-mail.outlook.com", 587, 2, ProviderRule::CannotAnyMore, ""},
    {"me@live.ca", "Outlook.com", "smtp-mail.outlook.com", 587, 2, ProviderRule::CannotAnyMore, ""},
    {"me@msn.com", "Outlook.com", "smtp-mail.outlook.com", 587, 2, ProviderRule::CannotAnyMore, ""},
    {"me@contoso.onmicrosoft.com", "Microsoft 365", "smtp.office365.com", 587, 2, ProviderRule::Administrator, ""},
    {"me@mail.gmail.com", nullptr, "", 0, 0, ProviderRule::None, ""},
    {"me@onmicrosoft.com", "Microsoft 365", "smtp.office365.com", 587, 2, ProviderRule::Administrator, ""},
    {"me@yahoo.com", "Yahoo Mail", "smtp.mail.yahoo.com", 465, 1, ProviderRule::AppPassword, ""},
    {"me@yahoo.co.uk", "Yahoo Mail", "smtp.mail.yahoo.com", 465, 1, ProviderRule::AppPassword, ""},
    {"me@ymail.com", "Yahoo Mail", "smtp.mail.yahoo.com", 465, 1, ProviderRule::AppPassword, ""},
    {"me@rocketmail.com", "Yahoo Mail", "smtp.mail.yahoo.com", 465, 1, ProviderRule::AppPassword, ""},
    {"me@cox.net", "Cox", "smtp.mail.yahoo.com", 465, 1, ProviderRule::None, ""},
    {"me@aol.com", "AOL Mail", "smtp.aol.com", 465, 1, ProviderRule::AppPassword, ""},
    {"me@verizon.net", "Verizon", "smtp.aol.com", 465, 1, ProviderRule::AppPassword, ""},
    {"me@icloud.com", "iCloud Mail", "smtp.mail.me.com", 587, 2, ProviderRule::AppSpecificPassword, ""},
    {"me@me.com", "iCloud Mail", "smtp.mail.me.com", 587, 2, ProviderRule::AppSpecificPassword, ""},
    {"me@mac.com", "iCloud Mail", "smtp.mail.me.com", 587, 2, ProviderRule::AppSpecificPassword, ""},
    {"me@gmx.com", "GMX", "mail.gmx.com", 465, 1, ProviderRule::AccessAndTwoFactorAppPassword, ""},
    {"me@gmx.net", "GMX", "mail.gmx.net", 465, 1, ProviderRule::AccessAndTwoFactorAppPassword, ""},
    {"me@gmx.de", "GMX", "mail.gmx.net", 465, 1, ProviderRule::AccessAndTwoFactorAppPassword, ""},
    {"hans.muster@web.de", "WEB.DE", "smtp.web.de", 465, 1, ProviderRule::Access, "hans.muster"},
    {"me@mail.com", "mail.com", "smtp.mail.com", 465, 1, ProviderRule::Access, ""},
    {"me@zoho.com", "Zoho Mail", "smtp.zoho.com", 465, 1, ProviderRule::AccessAndTwoFactorAppPassword, ""},
    {"me@zoho.eu", "Zoho Mail", "smtp.zoho.eu", 465, 1, ProviderRule::AccessAndTwoFactorAppPassword, ""},
    {"me@fastmail.com", "Fastmail", "smtp.fastmail.com", 465, 1, ProviderRule::AppPassword, ""},
    {"me@pm.me", "Proton Mail", "", 0, 0, ProviderRule::Cannot, ""},
    {"me@comcast.net", "Xfinity", "smtp.comcast.net", 465, 1, ProviderRule::Access, ""},
    {"me@att.net", "AT&T", "outbound.att.net", 465, 1, ProviderRule::None, ""},
    {"me@sbcglobal.net", "AT&T", "outbound.att.net", 465, 1, ProviderRule::None, ""},
    {"me@charter.net", "Spectrum", "mobile.charter.net", 587, 1, ProviderRule::None, ""},
    {"me@rogers.com", "Rogers Yahoo! Mail", "", 0, 0, ProviderRule::CannotAnyMore, ""},
    {"me@sympatico.ca", "Bell", "smtphm.sympatico.ca", 587, 2, ProviderRule::None, ""},
    {"me@bigpond.com", "Telstra", "smtp.telstra.com", 465, 1, ProviderRule::None, ""},
    {"me@westnet.com.au", "Westnet", "mail.westnet.com.au", 587, 2, ProviderRule::None, ""},
    {"me@orange.fr", "Orange", "smtp.orange.fr", 465, 1, ProviderRule::None, ""},
    {"me@example.com", nullptr, "", 0, 0, ProviderRule::None, ""},
    {"no-at-sign", nullptr, "", 0, 0, ProviderRule::None, ""},
};

TEST(MailProvidersTest, TheLargeProvidersAsTheirSourcesGiveThem)
{
    // The table also fixes how far a domain reaches: contoso.onmicrosoft.com is found through its
    // parent onmicrosoft.com, while mail.gmail.com is not taken for gmail.com. Providers may share
    // a server, as Cox does with Yahoo Mail and Verizon with AOL Mail, and still differ in name
    // and rule.
    for (const ProviderCase& c : kProviders) {
        SCOPED_TRACE(c.address);
        const MailProvider* p = ProviderForAddress(c.address);
        if (!c.name) {
            // The message is built only when the check fails, and p is then not null, so reading
            // p->name here cannot go through a null pointer.
            EXPECT_EQ(p, nullptr) << p->name;
            continue;
        }
        // Ends the whole test, not just this row, because the lines below read through p.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->name, c.name);
        EXPECT_EQ(p->server, c.server);
        EXPECT_EQ(p->port, c.port);
        EXPECT_EQ(p->security, c.security);
        EXPECT_EQ(p->rule, c.rule);
        EXPECT_EQ(ProviderUserName(*p, c.address), c.userName);
    }
}

TEST(MailProvidersTest, ServersAndMailExchangersLeadToTheirProvider)
{
    // Asserted first because the next line reads through the result. The mixed case shows that
    // server names are matched without regard to case.
    ASSERT_NE(ProviderForServer("SMTP.Gmail.com"), nullptr);
    EXPECT_EQ(ProviderForServer("SMTP.Gmail.com")->name, "Gmail");
    EXPECT_EQ(ProviderForServer("smtp.example.com"), nullptr);
    // Hosts under one parent domain can belong to different providers:
    // mx-aol.mail.gm0.yahoodns.net is AOL Mail and mta5.am0.yahoodns.net is Yahoo Mail, so the
    // more specific pattern has to win. The same goes for the two hosts under
    // protection.outlook.com. notgoogle.com ends in the letters of google.com but must not match,
    // so a match has to begin at a dot. The first host carries the final dot that DNS answers
    // have.
    const struct
    {
        const char* host;
        const char* name;
    } exchangers[] = {
        {"aspmx.l.google.com.", "Gmail"},
        {"contoso-com.mail.protection.outlook.com", "Microsoft 365"},
        {"outlook-com.olc.protection.outlook.com", "Outlook.com"},
        {"in1-smtp.messagingengine.com", "Fastmail"},
        {"mx-aol.mail.gm0.yahoodns.net", "AOL Mail"},
        {"mta5.am0.yahoodns.net", "Yahoo Mail"},
        {"mx.example.net", nullptr},
        {"notgoogle.com", nullptr},
    };
    for (const auto& x : exchangers) {
        SCOPED_TRACE(x.host);
        const MailProvider* p = ProviderForMailExchanger(x.host);
        // A missing provider and a null name both become an empty string, so the unknown hosts
        // compare without reading through null. No real provider can pass for one, as the first
        // test requires a name.
        EXPECT_EQ(p ? p->name : std::string(), x.name ? x.name : "");
    }
}

TEST(MailProvidersTest, EachRuleSaysWhatTheCameraNeedsInPlainWords)
{
    // One address stands for each rule, and att.net for having none, which gives neither line nor
    // label. Lines that end in a colon lead on to the label of the link; the two that tell the
    // user to change provider end as full sentences.
    const struct
    {
        const char* address;
        const char* line;
        const char* label;
    } rules[] = {
        {"me@gmail.com", "Gmail needs an app password instead of your usual password:", "how to make one"},
        {"me@outlook.com",
         "Outlook.com no longer lets devices sign in with a password, so the camera cannot send through "
         "it. Use another mail provider.",
         "more about it"},
        {"me@pm.me",
         "Proton Mail does not let devices sign in with a password, so the camera cannot send through it. "
         "Use another mail provider.",
         "more about it"},
        {"me@icloud.com",
         "iCloud Mail needs an app-specific password instead of your usual password, and your whole "
         "address as the user name:",
         "how to make one"},
        {"me@web.de",
         "WEB.DE sends mail from devices only once access for mail programs is turned on in its web "
         "settings:",
         "how to turn it on"},
        {"me@yandex.ru",
         "Yandex Mail needs access for mail programs turned on in its web settings, and an app password "
         "instead of your usual password:",
         "how to do both"},
        {"me@gmx.de",
         "GMX needs access for mail programs turned on in its web settings, and, if you use two-step "
         "verification, an app password instead of your usual password:",
         "how to turn it on"},
        {"me@onmicrosoft.com",
         "Microsoft 365 lets a device sign in with a password only if your organization's administrator "
         "has turned on authenticated SMTP (SMTP AUTH) for your mailbox:",
         "what the administrator must do"},
        {"me@att.net", "", ""},
    };
    // Collects the distinct rules met below; a second address with the same rule would not raise
    // the count.
    std::set<ProviderRule> seen;
    for (const auto& r : rules) {
        SCOPED_TRACE(r.address);
        const MailProvider* p = ProviderForAddress(r.address);
        ASSERT_NE(p, nullptr);
        seen.insert(p->rule);
        // The line begins with the provider's own name from the table, so renaming a provider
        // changes the text expected here.
        EXPECT_EQ(ProviderRuleText(*p), r.line);
        EXPECT_EQ(ProviderHelpLabel(*p), r.label);
        EXPECT_EQ(ProviderHelpLink(*p), p->help) << "English pages without a translation";
    }
    // Nine counts the eight rules with a line plus None. If a row is swapped for an address with a
    // rule already covered, the set comes out smaller and this fails. A new rule needs a row of
    // its own and a higher number.
    EXPECT_EQ(seen.size(), 9u) << "a rule without its line";
    // Asks about the rule alone, without a provider, since the answer must not depend on whether
    // the entry lists a server.
    EXPECT_TRUE(CameraCannotSend(ProviderRule::CannotAnyMore));
    EXPECT_TRUE(CameraCannotSend(ProviderRule::Cannot));
    EXPECT_FALSE(CameraCannotSend(ProviderRule::AppPassword));
}
}  // namespace
