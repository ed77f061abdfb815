// Reading a provider's mail client configuration file for the camera's SMTP server, and the
// base domain of a mail exchanger, without the network.
#include "mail/Autoconfig.h"
#include "mail/SettingsLookup.h"

#include <gtest/gtest.h>

namespace
{
// The provider named here is example.com, while the table below passes example.net to
// ReadAutoconfig, so a row can tell whether a domain came from the file or from the argument.
std::string File(const std::string& servers)
{
    // The XML declaration is exactly 21 characters, followed by a newline. The entity test cuts at
    // 21 to replace it, so changing this declaration means changing that number too.
    return "<?xml version=\"1.0\"?>\n<clientConfig version=\"1.1\"><emailProvider id=\"example.com\">"
           "<domain>example.com</domain>" +
           servers + "</emailProvider></clientConfig>";
}

// The defaults describe an SMTP server that signs in with the full address, so a row names a user
// or type only when that is what it is about. Values go in unescaped, which lets a test pass
// markup such as an entity reference as the host.
std::string Server(const char* host, const char* port, const char* socket, const char* auth,
                   const char* user = "%EMAILADDRESS%", const char* type = "smtp")
{
    return std::string("<outgoingServer type=\"") + type + "\"><hostname>" + host + "</hostname><port>" + port +
           "</port><socketType>" + socket + "</socketType><authentication>" + auth + "</authentication><username>" +
           user + "</username></outgoingServer>";
}

// A server counts only if its type, TLS, sign-in, host and port all pass; otherwise the next one
// is tried. A found host is lower-cased and its port trimmed, so " 587 " gives 587. Port 70000
// must be refused rather than cut to 16 bits, where it would become 4464. The truncated row keeps
// 120 characters, which ends inside the opening outgoingServer tag.
TEST(AutoconfigTest, TheFirstServerWithTlsAndPasswordSignInIsTaken)
{
    const struct
    {
        const char* name;
        std::string xml;
        AutoconfigRead read;
        const char* host;
        std::uint16_t port;
        // The rows expect 1 for SSL, 2 for STARTTLS and 0 where no server is taken.
        std::uint16_t security;
        UserNameForm user;
    } cases[] = {
        {"ImplicitTls", File(Server("smtp.example.com", "465", "SSL", "password-cleartext")), AutoconfigRead::Found,
         "smtp.example.com", 465, 1, UserNameForm::Address},
        {"StartTlsWithLocalPart",
         File(Server("Mail.Example.com", " 587 ", "STARTTLS", "password-cleartext", "%EMAILLOCALPART%")),
         AutoconfigRead::Found, "mail.example.com", 587, 2, UserNameForm::LocalPart},
        {"PlainTextIsPassedOver",
         File(Server("plain.example.com", "25", "plain", "password-cleartext") +
              Server("smtp.example.com", "587", "STARTTLS", "password-cleartext")),
         AutoconfigRead::Found, "smtp.example.com", 587, 2, UserNameForm::Address},
        {"TheDomainFillsItsPlaceholder", File(Server("smtp.%EMAILDOMAIN%", "465", "SSL", "password-cleartext")),
         AutoconfigRead::Found, "smtp.example.net", 465, 1, UserNameForm::Address},
        {"ModernSignInOnly", File(Server("smtp.example.com", "587", "STARTTLS", "OAuth2")), AutoconfigRead::OAuthOnly,
         "", 0, 0, UserNameForm::Address},
        {"NoSmtpServer", File(Server("imap.example.com", "993", "SSL", "password-cleartext", "%EMAILADDRESS%", "imap")),
         AutoconfigRead::NoSmtp, "", 0, 0, UserNameForm::Address},
        {"OnlyWithoutTls", File(Server("smtp.example.com", "25", "plain", "password-cleartext")),
         AutoconfigRead::NoSmtp, "", 0, 0, UserNameForm::Address},
        {"AHostThatIsNoHostName", File(Server("smtp.example.com/x?y", "465", "SSL", "password-cleartext")),
         AutoconfigRead::NoSmtp, "", 0, 0, UserNameForm::Address},
        {"APortOutOfRange", File(Server("smtp.example.com", "70000", "SSL", "password-cleartext")),
         AutoconfigRead::NoSmtp, "", 0, 0, UserNameForm::Address},
        {"NotXml", "<html><body>Not found</body></html>", AutoconfigRead::Malformed, "", 0, 0, UserNameForm::Address},
        {"Truncated", File(Server("smtp.example.com", "465", "SSL", "password-cleartext")).substr(0, 120),
         AutoconfigRead::Malformed, "", 0, 0, UserNameForm::Address},
        {"Empty", "", AutoconfigRead::Malformed, "", 0, 0, UserNameForm::Address},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new result for each row keeps a failing row from seeing the host or port of the row
        // before it.
        AutoconfigSmtp smtp;
        // The domain argument fills the placeholder: smtp.%EMAILDOMAIN% becomes smtp.example.net,
        // although the file says example.com.
        EXPECT_EQ(ReadAutoconfig(c.xml, "example.net", smtp), c.read);
        EXPECT_EQ(smtp.host, c.host);
        EXPECT_EQ(smtp.port, c.port);
        EXPECT_EQ(smtp.security, c.security);
        EXPECT_EQ(smtp.userName, c.user);
    }
}

// Everything else about this server is acceptable, so the host alone decides. Were the entity
// expanded, evil.example would be a valid host name and the result would be Found.
TEST(AutoconfigTest, AnEntityDeclarationExpandsNothing)
{
    // A document type must stand between the XML declaration and the root element, and a second
    // declaration there would be malformed. So File's own one is dropped with substr(21) and
    // written again in front.
    const std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE clientConfig [<!ENTITY h \"evil.example\">]>" +
                            File(Server("&h;", "465", "SSL", "password-cleartext")).substr(21);
    AutoconfigSmtp smtp;
    EXPECT_NE(ReadAutoconfig(xml, "example.net", smtp), AutoconfigRead::Found) << smtp.host;
}

// Two labels are kept, or three where the last two are a country's second level, as in
// example.co.uk. A trailing dot is dropped, capitals are lowered, and a single label such as
// localhost comes back unchanged.
TEST(BaseDomainTest, TheLastTwoLabelsOrThreeUnderACountrysSecondLevel)
{
    const struct
    {
        const char* host;
        const char* base;
    } cases[] = {
        {"aspmx.l.google.com", "google.com"},
        {"mx1.mail.hosting.test.", "hosting.test"},
        {"mx.example.co.uk", "example.co.uk"},
        {"mail.provider.com.au", "provider.com.au"},
        {"MX.Example.NET", "example.net"},
        {"example.com", "example.com"},
        {"localhost", "localhost"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BaseDomain(c.host), c.base) << c.host;
}
}  // namespace
