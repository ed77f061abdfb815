#pragma once
// The built-in table of common mail providers (mail/providers.toml): the SMTP settings a
// camera needs for an address at one of them, and what the provider asks of a device that
// signs in with a password. Read on first use, never before.

#include <cstdint>
#include <string>
#include <vector>

// What a camera, which can only give a user name and a password, needs of the provider.
enum class ProviderRule
{
    None,                           // the account's password (no rule known)
    AppPassword,                    // an app password in place of the account's
    AppSpecificPassword,            // the same, and the whole address as the user name
    Access,                         // sending from mail programs switched on in the web settings
    AccessAndAppPassword,           // both of those
    AccessAndTwoFactorAppPassword,  // switched on, and an app password with two-step verification
    Administrator,                  // only if the organization's administrator turns it on
    CannotAnyMore,                  // password sign-in ended: the camera cannot send through it
    Cannot,                         // never offered: the camera cannot send through it
};

enum class UserNameForm
{
    Address,    // the whole address
    LocalPart,  // the part before the @
};

struct MailProvider
{
    std::string name;                         // as the provider calls itself; never translated
    std::vector<std::string> domains;         // lower case
    bool subdomains = false;                  // their subdomains too (a tenant's own domain under the provider's)
    std::vector<std::string> mailExchangers;  // domains its MX hosts are named under
    std::string server;                       // empty: no server is known
    std::uint16_t port = 0;
    std::uint16_t security = 0;  // the record's smtpSecurity: 0 none, 1 SSL, 2 TLS
    UserNameForm userName = UserNameForm::Address;
    ProviderRule rule = ProviderRule::None;
    std::string help;    // the provider's own page about its rule (may be empty)
    std::string helpFr;  // the same in French, where the provider has one
};

// The whole table, in the data file's order.
const std::vector<MailProvider>& MailProviders();

// The provider of an address's domain (any case), of an address, of an SMTP server name,
// of a mail exchanger's host name; null when none.
const MailProvider* ProviderForDomain(const std::string& domain);
const MailProvider* ProviderForAddress(const std::string& address);
const MailProvider* ProviderForServer(const std::string& host);
const MailProvider* ProviderForMailExchanger(const std::string& host);

// The domain of an address, lower case, without surrounding blanks; empty when it has none.
std::string AddressDomain(const std::string& address);

// True for the rules under which a camera cannot send through the provider at all.
bool CameraCannotSend(ProviderRule rule);

// The provider's rule in plain words, in the user's language; empty for ProviderRule::None.
// It ends with a colon where the link's label follows it.
std::string ProviderRuleText(const MailProvider& provider);
// The label of the link to the provider's help page ("how to make one"); empty without one.
std::string ProviderHelpLabel(const MailProvider& provider);
// The help page in the user's language where the provider has it, else in English.
std::string ProviderHelpLink(const MailProvider& provider);

// The user name the provider wants for `address`: empty when it is the whole address (which
// the camera sends when the user name is left empty), else the part before the @.
std::string ProviderUserName(const MailProvider& provider, const std::string& address);
