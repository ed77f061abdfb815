#pragma once
// The SMTP page's fill from the sender's address: the provider's server, port and security
// (and the user name where the provider wants another than the address) go into fields that
// are empty or still hold what the wizard itself put there; a server or port the user typed
// is never changed.

#include "mail/MailProviders.h"

#include <cstdint>
#include <optional>
#include <string>

// The SMTP fields as the page holds them, or as the wizard last filled them (empty: never).
struct SmtpFieldTexts
{
    std::string server;
    std::string port;
    std::uint16_t security = 0;  // the record's smtpSecurity value
    std::string user;
};

struct ProviderFill
{
    const MailProvider* provider = nullptr;  // whose rule the page shows; null: none
    // The fields to change, and their new texts; the others keep theirs.
    std::optional<std::string> server;
    std::optional<std::string> port;
    std::optional<std::uint16_t> security;
    std::optional<std::string> user;
    std::string note;  // "Gmail's settings, from the built-in list" when the server was filled
};

// What the page does when the focus leaves the sender field holding `sender`.
ProviderFill ProviderFillForSender(const std::string& sender, const SmtpFieldTexts& now, const SmtpFieldTexts& filled);

// The provider whose rule goes with these answers: the sender's, else the server's.
const MailProvider* ProviderForAnswers(const std::string& sender, const std::string& server);

// The line that says where filled-in settings came from.
std::string BuiltInSettingsNote(const MailProvider& provider);
