#pragma once
// The test message: one e-mail sent from the computer through the camera's SMTP settings,
// exactly as the camera would send it, and what came of it in plain words.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// The security types as the record keeps them (smtpSecurity).
enum class MailSecurity : std::uint16_t
{
    None = 0,  // plain SMTP
    Ssl = 1,   // TLS from the first byte (implicit TLS)
    Tls = 2,   // STARTTLS after EHLO, never falling back to plain text
};

// The answers of the SMTP server and recipients pages, as the record would hold them.
struct TestEmailSettings
{
    std::string server;
    std::uint16_t port = 0;
    std::uint16_t security = 0;  // a MailSecurity value; anything else is refused
    std::string sender;
    std::string user;  // empty: the sender signs in
    std::string password;
    std::vector<std::string> recipients;  // blank ones are left out
};

enum class TestEmailOutcome
{
    Sent,
    Incomplete,  // a setting is missing or cannot be used; nothing went over the network
    NameNotFound,
    NothingAnswers,
    WrongSecurity,
    AuthRefused,
    SenderRefused,
    RecipientRefused,
    MessageRefused,
    TimedOut,
    CertificateNotVerified,
    Cancelled,
    NoMailLibrary,  // libcurl could not be loaded; nothing went over the network
    Other,
};

struct TestEmailResult
{
    TestEmailOutcome outcome = TestEmailOutcome::Other;
    std::string text;         // for the user: what happened, in their terms and language
    std::string detail;       // the technical detail: the server's own words, libcurl's; may be empty
    std::string serverReply;  // the server's last reply as it gave it (without the password)
    bool passwordSentUnencrypted = false;
};

// How long a test may take. The wizard uses the defaults; tests shorten them.
struct TestEmailLimits
{
    std::chrono::milliseconds total{20000};  // everything, the server's own waits included
    // A server that has not greeted this long after the connection is asked whether it
    // speaks the other way: TLS from the first byte, or plain text first.
    std::chrono::milliseconds greeting{8000};
};

// The setting that adds a certificate authority to the system's (a PEM file), for tests
// that run their own mail server. Verification is never switched off.
extern const char* const kTestCaFileVariable;

// Sends the test message; blocks until done, cancelled (`cancel` becoming true) or out of
// time. Safe to call from any thread.
TestEmailResult SendTestEmail(const TestEmailSettings& settings, const std::atomic<bool>& cancel,
                              const TestEmailLimits& limits = {});

// The message itself, as sent: headers and body with CRLF line ends.
std::string TestEmailMessage(const TestEmailSettings& settings, std::chrono::system_clock::time_point when,
                             const std::string& messageId);

// The address the message comes from: the sender, else the user name.
std::string TestEmailFrom(const TestEmailSettings& settings);
