// Sending the test message and saying what came of it: the user's terms first, then the
// server's own words. The password is never part of any text.
#include "mail/TestEmail.h"

#include "host/Translate.h"
#include "mail/Curl.h"
#include "mail/RefusalAdvice.h"
#include "mail/SmtpSession.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>

// Checks the mail settings, holds one SMTP conversation with the message, and turns its record
// into an outcome and a translated sentence. Problems stops unusable input before any network use,
// RunSmtp fills an SmtpExchange, and Classify reads that by curl code first, then by the last
// command answered. Where the failure hints at a wrong security type, AfterSilence or
// AfterTlsFailure opens a second conversation through Probe to see how the server starts. Both
// conversations share the Context with its cancel flag and absolute deadline, so the probe gets
// just the time the first one left.
const char* const kTestCaFileVariable = "LP2CEL_TEST_CA_FILE";

namespace
{
std::string SecurityName(MailSecurity security)
{
    switch (security) {
    case MailSecurity::None:
        return Tr(N_("No Security"));
    case MailSecurity::Ssl:
        return "SSL";
    case MailSecurity::Tls:
        return "TLS";
    }
    // Reached for a value outside the cases above; Problems turns away numbers above Tls before a
    // Context exists.
    return {};
}

// Strips spaces and tabs, no other white space: a trailing line break stays on and is then
// rejected by Printable.
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    // Cannot fail here, since a character other than a blank was just found. For " ab " first is 1
    // and last is 2, so two characters are kept.
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Printable ASCII only: anything else could not go into a command line or a header.
bool Printable(const std::string& text)
{
    // True for an empty string, so callers test for emptiness themselves. The cast matters where
    // char is signed: a UTF-8 byte would otherwise compare as negative.
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7f;
    });
}

// Angle brackets must stay out because RunSmtp wraps each address in them, and the recipient
// reported back is read from between them. An "@" is not required; MessageId copes without one.
bool UsableAddress(const std::string& address)
{
    return !address.empty() && Printable(address) && address.find_first_of(" <>,;\"") == std::string::npos;
}

// A host name or an IP address: letters, digits, dots, hyphens, and the colons of IPv6.
bool UsableHost(const std::string& host)
{
    // An underscore passes as well. The cast keeps isalnum within its defined range for bytes
    // above 0x7f. A colon later makes ServerUrl put the host in brackets.
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || c == '.' || c == '-' || c == ':' || c == '_';
    });
}

std::string JoinedWithAnd(const std::vector<std::string>& items)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        // With three items, i = 1 adds the comma and i = 2, the last, adds the "and"; a single
        // item comes back unchanged and an empty list gives an empty string.
        if (i > 0)
            // TRANSLATORS: between the last two of a list ("a, b and c"); spaces included.
            text += i + 1 == items.size() ? Tr(N_(" and ")) : Tr(N_(", "));
        text += items[i];
    }
    return text;
}

// A result's sentence, and the technical detail behind it (the server's or libcurl's own
// words, which are not the user's language).
struct Said
{
    std::string text;
    // Empty when neither the server nor libcurl had anything to add.
    std::string detail;
};

TestEmailResult Result(TestEmailOutcome outcome, std::string text, std::string detail = {})
{
    TestEmailResult r;
    r.outcome = outcome;
    r.text = std::move(text);
    r.detail = std::move(detail);
    return r;
}

// Lets what WithServerWords returns be passed on directly, sentence and detail together.
TestEmailResult Result(TestEmailOutcome outcome, Said said)
{
    return Result(outcome, std::move(said.text), std::move(said.detail));
}

// What is missing or cannot be used, before anything goes over the network.
std::vector<std::string> Problems(const TestEmailSettings& s, const std::vector<std::string>& recipients)
{
    // Every check runs, so that the user can mend everything at once. The entries are sentence
    // fragments: SendTestEmail joins them into the middle of one sentence.
    std::vector<std::string> problems;
    if (Trimmed(s.server).empty())
        problems.push_back(Tr(N_("the server address is empty")));
    else if (!UsableHost(s.server))
        problems.push_back(
            FillIn(Tr(N_("the server address \"%s\" is not a server name")), {Printable(s.server) ? s.server : "?"}));
    if (s.port == 0)
        problems.push_back(Tr(N_("the port number is missing")));
    // The setting is a plain number until SendTestEmail casts it to MailSecurity, which relies on
    // this bound.
    if (s.security > static_cast<std::uint16_t>(MailSecurity::Tls))
        problems.push_back(Tr(N_("no security type is chosen")));
    // The same derived address that later goes out as MAIL FROM, so what is checked is what is
    // sent.
    const std::string from = TestEmailFrom(s);
    if (from.empty())
        problems.push_back(Tr(N_("the sender address is empty")));
    else if (!UsableAddress(from))
        problems.push_back(Tr(N_("the sender address has characters an email address cannot have")));
    // An empty user name is no problem: the sender address takes its place at sign-in.
    if (!s.user.empty() && !Printable(s.user))
        problems.push_back(Tr(N_("the user name has characters the server cannot be sent")));
    if (recipients.empty())
        problems.push_back(Tr(N_("there is no recipient address")));
    // One entry for each bad address. Text that cannot be printed is shown as a question mark, not
    // echoed.
    for (const std::string& r : recipients)
        if (!UsableAddress(r))
            problems.push_back(
                FillIn(Tr(N_("the recipient address \"%s\" has characters an email address cannot have")),
                       {Printable(r) ? r : "?"}));
    return problems;
}

std::string RandomHex()
{
    std::random_device device;
    // Two draws fill the upper and lower 32 bits of the seed.
    std::mt19937_64 engine((static_cast<std::uint64_t>(device()) << 32) ^ device());
    const char* const digits = "0123456789abcdef";
    std::string hex;
    // Sixteen digits of four bits each; 16 divides the engine's 64-bit range evenly, so no digit
    // is favoured.
    for (int i = 0; i < 16; ++i)
        hex += digits[engine() % 16];
    return hex;
}

std::string MessageId(const std::string& from, std::chrono::system_clock::time_point now)
{
    // The last "@" counts. Without one, or with nothing after it, the fixed domain is used, so the
    // part after the "@" is not empty.
    const size_t at = from.rfind('@');
    const std::string domain =
        at != std::string::npos && at + 1 < from.size() ? from.substr(at + 1) : "lp2cel-setup.invalid";
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    return "lp2cel-test." + std::to_string(seconds) + "." + RandomHex() + "@" + domain;
}

// The server's words, with the password blotted out should a server ever repeat it.
std::string ServerWords(const SmtpExchange& x, const std::string& password)
{
    std::string words = x.lastReply;
    // An empty password must be kept out: it matches at every position, and the loop would insert
    // asterisks without end. The search resumes 8 characters on, just past the asterisks, so a
    // password made of asterisks does not match its own replacement for ever.
    if (password.size() >= 1)
        for (size_t at = words.find(password); at != std::string::npos; at = words.find(password, at + 8))
            words.replace(at, password.size(), "********");
    return words;
}

// The words go into the detail and leave the sentence as it is; with no words the detail stays
// empty.
Said WithServerWords(const std::string& text, const std::string& words)
{
    if (words.empty())
        return {text, {}};
    // TRANSLATORS: %s is the server's reply, as it gave it.
    return {text, FillIn(Tr(N_("The server said: \"%s\"")), {words})};
}

// Holds the settings and the cancel flag by reference, so it must not outlive the call to
// SendTestEmail that built it.
struct Context
{
    const TestEmailSettings& settings;
    MailSecurity security;
    std::string host;
    std::vector<std::string> recipients;
    const std::atomic<bool>& cancel;
    // A point in time, not a duration: once it has passed, RunSmtp returns outOfTime without
    // connecting, so a late probe costs nothing.
    SmtpClock::time_point deadline;
    std::string caFile;
    // Used for the wording of a timeout; the deadline is what ends a conversation.
    std::chrono::milliseconds total;
};

std::string Where(const Context& c)
{
    // TRANSLATORS: a server and its port, e.g. "smtp.example.com on port 465".
    return FillIn(Tr(N_("%s on port %s")), {c.host, std::to_string(c.settings.port)});
}

std::string Seconds(std::chrono::milliseconds limit)
{
    // Rounds up, so a limit below one second is not shown as zero: 1500 ms gives 2499 / 1000 = 2.
    const long long s = (limit.count() + 999) / 1000;
    return FillIn(TrPlural("%s second", "%s seconds", static_cast<unsigned long>(s)), {std::to_string(s)});
}

// How the server really starts, asked only after the camera's way failed: a conversation
// without the message and without the password.
SmtpExchange Probe(const Context& c, bool implicitTls)
{
    // STARTTLS is not demanded, so a plain server without it still completes and the exchange
    // shows whether it was offered. The zero switches the greeting limit off, leaving the deadline
    // and the cancel flag to end a silent probe.
    SmtpTarget target{c.host, c.settings.port, implicitTls, false};
    return RunSmtp(target, nullptr, c.cancel, c.deadline, std::chrono::milliseconds(0), c.caFile);
}

TestEmailResult WrongSecurity(const Context& c, const std::string& expected, const std::string& words = {})
{
    return Result(TestEmailOutcome::WrongSecurity,
                  WithServerWords(FillIn(Tr(N_("This server expects %s on port %s; the camera is set to %s.")),
                                         {expected, std::to_string(c.settings.port), SecurityName(c.security)}),
                                  words));
}

TestEmailResult Cancelled()
{
    return Result(TestEmailOutcome::Cancelled, Tr(N_("The test was cancelled.")));
}

TestEmailResult TimedOut(const Context& c, const SmtpExchange& x)
{
    // Without a connection the address or port is the likely trouble; with one, the server itself
    // went quiet. The two get different sentences.
    if (!x.connected)
        return Result(TestEmailOutcome::TimedOut,
                      FillIn(Tr(N_("The connection timed out: nothing answered at %s within %s.")),
                             {Where(c), Seconds(c.total)}));
    return Result(
        TestEmailOutcome::TimedOut,
        WithServerWords(
            FillIn(Tr(N_("The connection timed out: the server at %s took the connection but stopped answering.")),
                   {Where(c)}),
            x.lastReply));
}

// TLS from the first byte that failed or heard no greeting: a server that greets in plain
// text first wants STARTTLS (when it offers it) or no security.
TestEmailResult AfterTlsFailure(const Context& c, const SmtpExchange& x)
{
    // Asks the same port in plain text, the opposite of what the camera is set to.
    const SmtpExchange probe = Probe(c, false);
    if (probe.cancelled)
        return Cancelled();
    // A probe that ends well has a 2xx as its last reply, such as 250 to NOOP (250 / 100 = 2).
    // That proves a plain start, and the STARTTLS offer decides which setting to name.
    if (probe.curlCode == CURLE_OK && probe.lastReplyCode / 100 == 2)
        return WrongSecurity(c, probe.startTlsOffered ? "TLS" : SecurityName(MailSecurity::None));
    // The probe settled nothing, so the report falls back on the first conversation, x, not on the
    // probe.
    if (x.noGreeting || x.curlCode == CURLE_OPERATION_TIMEDOUT)
        return TimedOut(c, x);
    return Result(TestEmailOutcome::Other,
                  FillIn(Tr(N_("The secure connection to %s could not be set up.")), {Where(c)}), x.curlText);
}

// A conversation that heard no greeting. A server that speaks TLS from the first byte waits
// for the camera's TLS greeting as silently as a plain one waits for nothing; one that
// speaks plain text first does not take TLS from the first byte.
TestEmailResult AfterSilence(const Context& c, const SmtpExchange& x)
{
    // For this setting RunSmtp does not set noGreeting; the greeting limit acts as curl's connect
    // timeout, and the timeout case in Classify leads here.
    if (c.security == MailSecurity::Ssl)
        return AfterTlsFailure(c, x);
    const SmtpExchange probe = Probe(c, true);
    if (probe.cancelled)
        return Cancelled();
    // A certificate that fails verification counts too: the server had to speak TLS to present it.
    const bool speaksTls = probe.curlCode == CURLE_OK || probe.curlCode == CURLE_PEER_FAILED_VERIFICATION;
    if (speaksTls)
        return WrongSecurity(c, "SSL");
    return TimedOut(c, x);
}

// The order matters: a cancelled or silent conversation also carries a curl code, so those flags
// are read before the switch. Cases that break out of the switch are judged by the last command
// and its reply code.
TestEmailResult Classify(const Context& c, const SmtpExchange& x)
{
    const std::string words = ServerWords(x, c.settings.password);
    if (x.cancelled)
        return Cancelled();
    if (x.noGreeting)
        return AfterSilence(c, x);
    // True for both No Security and TLS, since STARTTLS also begins in plain text.
    const bool plainStart = c.security != MailSecurity::Ssl;
    switch (x.curlCode) {
    // The server accepted the message; whether it is delivered cannot be known here, hence the
    // hint about the spam folder.
    case CURLE_OK:
        return Result(
            TestEmailOutcome::Sent,
            FillIn(
                Tr(N_(
                    "A test email was sent to %s. If it does not arrive within a few minutes, look in the spam folder.")),
                {JoinedWithAnd(c.recipients)}));
    case CURLE_COULDNT_RESOLVE_HOST:
        return Result(
            TestEmailOutcome::NameNotFound,
            FillIn(
                Tr(N_(
                    "The server name %s could not be found. Check the server address, and that this computer is online.")),
                {c.host}));
    case CURLE_COULDNT_CONNECT:
        return Result(
            TestEmailOutcome::NothingAnswers,
            FillIn(
                Tr(N_(
                    "Nothing answers on port %s of %s. Check the port number, and that this computer's network lets mail through.")),
                {std::to_string(c.settings.port), c.host}),
            x.curlText);
    case CURLE_OPERATION_TIMEDOUT:
        // No reply although the overall deadline has not passed: there is still time to probe for
        // the other kind of start.
        if (!x.replied && !x.outOfTime)
            return AfterSilence(c, x);
        return TimedOut(c, x);
    case CURLE_USE_SSL_FAILED:
        // The same curl code covers two cases. If STARTTLS was the last command, the server
        // offered it and then refused; otherwise it was not offered.
        if (x.lastCommand == "STARTTLS")
            return Result(TestEmailOutcome::WrongSecurity,
                          WithServerWords(FillIn(Tr(N_("The server refused to start TLS on port %s.")),
                                                 {std::to_string(c.settings.port)}),
                                          words));
        return Result(
            TestEmailOutcome::WrongSecurity,
            FillIn(
                Tr(N_(
                    "This server does not offer TLS on port %s; the camera is set to TLS. Ask your email provider for the right port and security type.")),
                {std::to_string(c.settings.port)}));
    case CURLE_PEER_FAILED_VERIFICATION:
        return Result(
            TestEmailOutcome::CertificateNotVerified,
            Tr(N_(
                "The server's certificate could not be verified, so the connection is not safe. Check the server address; it must be the name the certificate was made for.")),
            x.curlText);
    case CURLE_SSL_CONNECT_ERROR:
    // With a complete reply on record TLS had already worked, so the fault came later and is
    // judged below by the command.
    case CURLE_RECV_ERROR:
        // TLS from the first byte met something else: a server greeting in plain text?
        if (!plainStart && x.lastReply.empty())
            return AfterTlsFailure(c, x);
        break;
    case CURLE_LOGIN_DENIED:
        // Curl gave up before sending AUTH, so no password was refused and the sentence must not
        // say so.
        if (!x.authSent)
            return Result(TestEmailOutcome::AuthRefused,
                          Tr(N_("The server offers no way of signing in that the camera knows, so the "
                                "user name and password could not be given.")));
        {
            // In the provider's terms where it is one the table knows.
            const std::string advice =
                SignInRefusalAdvice(c.host, TestEmailFrom(c.settings), x.lastReplyCode, x.lastReply);
            // Advice for a known provider replaces the general sentence; the server's words are
            // attached either way.
            return Result(
                TestEmailOutcome::AuthRefused,
                WithServerWords(advice.empty() ? Tr(N_("The user name or password was refused.")) : advice, words));
        }
    default:
        break;
    }

    // Refusals, by the command that was answered.
    if (x.lastCommand == "MAIL" && x.lastReplyCode >= 400) {
        // A 530 to MAIL can mean "STARTTLS first" or "sign in first". It is read as the former
        // when the camera uses No Security, no sign-in was tried and the server offered STARTTLS.
        if (x.lastReplyCode == 530 && plainStart && !x.authSent && x.startTlsOffered &&
            c.security == MailSecurity::None)
            return WrongSecurity(c, "TLS", words);
        // Any other 530 is taken as a demand to sign in, for example when no password is set and
        // none was sent.
        if (x.lastReplyCode == 530)
            return Result(TestEmailOutcome::AuthRefused,
                          WithServerWords(Tr(N_("The server wants a user name and password that it "
                                                "accepts before it takes the message.")),
                                          words));
        return Result(
            TestEmailOutcome::SenderRefused,
            WithServerWords(FillIn(Tr(N_("The sender address %s was refused.")), {TestEmailFrom(c.settings)}), words));
    }
    // With several recipients, lastRecipient is the one whose RCPT was sent last, so the sentence
    // names the address that was refused.
    if (x.lastCommand == "RCPT" && x.lastReplyCode >= 400)
        return Result(
            TestEmailOutcome::RecipientRefused,
            WithServerWords(FillIn(Tr(N_("The recipient address %s was refused.")), {x.lastRecipient}), words));
    // An empty command means the server refused in its greeting, before anything was sent, for
    // instance with a 554.
    if ((x.lastCommand == "DATA" || x.lastCommand.empty() || x.lastCommand == "QUIT") && x.lastReplyCode >= 400)
        return Result(TestEmailOutcome::MessageRefused,
                      WithServerWords(Tr(N_("The server refused the message.")), words));
    // Nothing more exact fits. The detail puts curl's own text first and the server's words, if
    // there are any, on a second line.
    Said said = WithServerWords(Tr(N_("The test email could not be sent.")), words);
    said.detail = x.curlText + (said.detail.empty() ? "" : "\n" + said.detail);
    return Result(TestEmailOutcome::Other, said);
}
}  // namespace

// Blocks until the conversation, and a probe if one is needed, has ended. The steps build on each
// other: the cast to MailSecurity needs the checks in Problems, and RunSmtp needs the library
// loaded.
TestEmailResult SendTestEmail(const TestEmailSettings& settings, const std::atomic<bool>& cancel,
                              const TestEmailLimits& limits)
{
    // Blank entries are dropped and the rest trimmed, so a list of nothing but blanks counts as
    // having no recipient.
    std::vector<std::string> recipients;
    for (const std::string& r : settings.recipients)
        if (!Trimmed(r).empty())
            recipients.push_back(Trimmed(r));

    const std::vector<std::string> problems = Problems(settings, recipients);
    if (!problems.empty()) {
        std::string text = FillIn(Tr(N_("The test email cannot be sent yet: %s.")), {JoinedWithAnd(problems)});
        return Result(TestEmailOutcome::Incomplete, text);
    }

    // The library is loaded now, at the first test: a run that sends none never pays for it.
    if (const CurlLoad& library = LoadCurl(); !library.curl)
        return Result(TestEmailOutcome::NoMailLibrary,
                      FillIn(Tr(N_("The test email cannot be sent: the mail library %s could not be loaded (%s).")),
                             {library.library, library.reason}));

    // Null when the variable is not set; the Context then gets an empty string, meaning no extra
    // authority.
    const char* caFile = std::getenv(kTestCaFileVariable);
    const auto security = static_cast<MailSecurity>(settings.security);
    // Filled by position, so the values must follow the order of the fields in Context. The time
    // limit starts here, after the library has loaded, so a slow load does not eat into it.
    Context c{settings,
              security,
              Trimmed(settings.server),
              recipients,
              cancel,
              SmtpClock::now() + limits.total,
              caFile ? caFile : "",
              limits.total};

    const auto now = std::chrono::system_clock::now();
    // A copy, so that the message is built from the same cleaned recipients that go out as RCPT.
    TestEmailSettings sent = settings;
    sent.recipients = recipients;
    SmtpMail mail;
    mail.password = settings.password;
    // The password decides whether to sign in: without one the user stays empty, and RunSmtp then
    // sets no credentials even if a user name was entered.
    if (!settings.password.empty())
        mail.user = settings.user.empty() ? settings.sender : settings.user;
    mail.from = TestEmailFrom(settings);
    mail.recipients = recipients;
    // The same moment is passed for the message and its ID, so the two agree.
    mail.message = TestEmailMessage(sent, now, MessageId(mail.from, now));

    // No Security leaves both flags false: a plain connection that does not ask for STARTTLS.
    const SmtpTarget target{c.host, settings.port, security == MailSecurity::Ssl, security == MailSecurity::Tls};
    const SmtpExchange x = RunSmtp(target, &mail, cancel, c.deadline, limits.greeting, c.caFile);

    TestEmailResult result = Classify(c, x);
    // Taken from the conversation that carried the message, even when a probe decided the outcome.
    result.serverReply = ServerWords(x, settings.password);
    result.passwordSentUnencrypted = x.authSentInClear;
    // Added whatever the outcome, success included, because the password has already gone out. A
    // cancelled test keeps its short sentence, but the flag above is still set.
    if (x.authSentInClear && result.outcome != TestEmailOutcome::Cancelled)
        result.text += Tr(N_(" Note: with No Security the password travelled over the network "
                             "unencrypted, where others can read it."));
    return result;
}
