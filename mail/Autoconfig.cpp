/*
 * Picks an outgoing mail server from a provider's settings XML. ReadAutoconfig walks the server
 * entries in document order and returns at the first that passes all its checks; `smtp` is written
 * only then, so on other results the caller's struct is unchanged. The helpers trim and lower
 * element text before it is compared, and nothing is kept between calls.
 */
#include "mail/Autoconfig.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace
{
std::string Trimmed(std::string text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    // A non-blank was found above, so the backward search finds one too: " a b " has first 1 and
    // last 3, which gives length 3.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Empty is tested before front(), which needs a character. It runs after %EMAILDOMAIN% is filled
// in, so any other placeholder is refused for its '%'.
bool UsableHost(const std::string& host)
{
    return !host.empty() && host.size() <= 253 && host.front() != '.' && host.front() != '-' &&
           std::all_of(host.begin(), host.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; });
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again. `from` must not be empty, or the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

AutoconfigRead ReadAutoconfig(const std::string& xml, const std::string& domain, AutoconfigSmtp& smtp)
{
    pugi::xml_document document;
    // No DOCTYPE, no entities beyond XML's own: pugixml expands none, and loads nothing.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default & ~pugi::parse_doctype))
        return AutoconfigRead::Malformed;
    // A missing clientConfig gives a null node whose child is null too, so one test covers both
    // levels.
    const pugi::xml_node provider = document.child("clientConfig").child("emailProvider");
    if (!provider)
        return AutoconfigRead::Malformed;
    bool anySmtp = false;
    for (const pugi::xml_node server : provider.children("outgoingServer")) {
        if (std::string(server.attribute("type").value()) != "smtp")
            continue;
        anySmtp = true;
        const std::string socket = Lower(Trimmed(server.child_value("socketType")));
        // 0 stands for a missing, plain or unknown socketType and is refused below.
        const std::uint16_t security = socket == "ssl" ? 1 : socket == "starttls" ? 2 : 0;
        bool password = false;
        for (const pugi::xml_node auth : server.children("authentication"))
            if (Lower(Trimmed(auth.child_value())) == "password-cleartext")
                password = true;
        // Lowered last, since the placeholder is matched in capitals: "smtp.%EMAILDOMAIN%" with
        // "Example.org" gives "smtp.example.org".
        const std::string host = Lower(Replaced(Trimmed(server.child_value("hostname")), "%EMAILDOMAIN%", domain));
        const std::string portText = Trimmed(server.child_value("port"));
        // Five digits cannot overflow a long. "58x" and "+25" become 0, "99999" gets through here,
        // and the range check below refuses all three.
        const long port = portText.empty() || portText.size() > 5 ||
                                  !std::all_of(portText.begin(), portText.end(),
                                               [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })
                              ? 0
                              : std::strtol(portText.c_str(), nullptr, 10);
        if (!password || security == 0 || !UsableHost(host) || port < 1 || port > 65535)
            continue;
        smtp.host = host;
        smtp.port = static_cast<std::uint16_t>(port);
        smtp.security = security;
        smtp.userName = Trimmed(server.child_value("username")) == "%EMAILLOCALPART%" ? UserNameForm::LocalPart
                                                                                      : UserNameForm::Address;
        return AutoconfigRead::Found;
    }
    if (!anySmtp)
        return AutoconfigRead::NoSmtp;
    // Servers there, but none a camera could sign in to: modern sign-in only, or no TLS.
    for (const pugi::xml_node server : provider.children("outgoingServer"))
        for (const pugi::xml_node auth : server.children("authentication"))
            if (Lower(Trimmed(auth.child_value())) == "oauth2")
                return AutoconfigRead::OAuthOnly;
    return AutoconfigRead::NoSmtp;
}
