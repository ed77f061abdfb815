#pragma once
// One SMTP conversation through libcurl, with what the server said along the way: the
// test message itself, or a short look at how a server starts (greeting and EHLO only).

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

struct SmtpTarget
{
    std::string host;
    unsigned port = 0;
    bool implicitTls = false;  // smtps://: TLS from the first byte
    bool requireStartTls = false;
};

struct SmtpMail
{
    std::string user;  // empty: no sign-in
    std::string password;
    std::string from;
    std::vector<std::string> recipients;
    std::string message;
};

// What a conversation came to; curl's own code and text, and the conversation as seen.
struct SmtpExchange
{
    int curlCode = 0;
    std::string curlText;
    bool cancelled = false;
    bool outOfTime = false;   // the overall deadline passed
    bool noGreeting = false;  // no SMTP greeting within the greeting limit
    bool connected = false;
    bool anyReply = false;  // the server sent something (a reply or TLS bytes)
    bool replied = false;   // the server sent an SMTP reply (its greeting at least)
    bool startTlsOffered = false;
    bool authOffered = false;
    bool authSent = false;         // the AUTH command went out
    bool authSentInClear = false;  // ... on a connection without TLS
    std::string lastCommand;       // the verb of the last command sent: MAIL, RCPT, DATA, ...
    std::string lastRecipient;     // the address of the last RCPT TO
    std::string lastReply;         // the server's last complete reply, its lines joined
    int lastReplyCode = 0;
};

using SmtpClock = std::chrono::steady_clock;

// Sends `mail` (or, when it is null, only opens the conversation: greeting, EHLO and, when
// asked for, STARTTLS) until `deadline`. `greetingLimit` above zero ends a conversation that
// has had no SMTP greeting that long (noGreeting).
SmtpExchange RunSmtp(const SmtpTarget& target, const SmtpMail* mail, const std::atomic<bool>& cancel,
                     SmtpClock::time_point deadline, std::chrono::milliseconds greetingLimit,
                     const std::string& extraCaFile);
