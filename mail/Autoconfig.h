#pragma once
// The mail client configuration files that providers publish (autoconfig, and Thunderbird's
// ISPDB, in the same format): the SMTP server a camera can use, read with pugixml.

#include "mail/MailProviders.h"

#include <cstdint>
#include <string>

struct AutoconfigSmtp
{
    std::string host;
    std::uint16_t port = 0;
    std::uint16_t security = 0;  // the record's smtpSecurity: 1 SSL, 2 TLS
    UserNameForm userName = UserNameForm::Address;
};

enum class AutoconfigRead
{
    Found,
    OAuthOnly,  // SMTP servers, but none that takes a password
    NoSmtp,     // a settings file without a usable SMTP server
    Malformed,  // not such a file at all
};

// Reads `xml` for `domain`'s addresses (it stands in for %EMAILDOMAIN%). Of the SMTP servers
// the file lists, in its order, the first with TLS (from the first byte or STARTTLS) and
// password sign-in is taken; a server without TLS never is.
AutoconfigRead ReadAutoconfig(const std::string& xml, const std::string& domain, AutoconfigSmtp& smtp);
