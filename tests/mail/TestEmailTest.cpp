// The test email against real mail servers on the loopback address (tests/mail/smtp_standins.py
// starts them around this program): every security type, sign-in taken and refused, the wrong
// security type either way, nothing listening, a name that does not resolve, a server that
// never speaks, a certificate from an unknown authority, cancelling; and the message as the
// server received it.
#include "MailServers.h"

#include "mail/TestEmail.h"

#include <gtest/gtest.h>

#include <cctype>
#include <future>

namespace
{
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Stands as the sender and, since Settings fills in no user name, as the sign-in name too; that is
// why tests compare both mail.mailFrom and mail.login with it.
const char* const kUser = "camera@example.net";
// Tests search messages and results for the two passwords as plain text, so neither may be wording
// that a result could contain by itself.
const char* const kRightPassword = "right-password";
const char* const kWrongPassword = "wrong-password";

class TestEmailTest : public testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so without the mail servers each test
    // stops at this message instead of failing on connections.
    void SetUp() override
    {
        ASSERT_NE(StandInPort("plain"), 0u) << "run under tests/mail/smtp_standins.py, which starts the mail servers";
    }

    static TestEmailSettings Settings(const std::string& kind, MailSecurity security, const std::string& password = "")
    {
        TestEmailSettings s;
        // The name the test certificates were made for (by name and by address).
        s.server = "localhost";
        s.port = static_cast<std::uint16_t>(StandInPort(kind));
        // The security type is held as a bare number, which is how
        // IncompleteSettingsAreNamedWithoutTryingTheServer can put in a value outside the
        // enumeration.
        s.security = static_cast<std::uint16_t>(security);
        s.sender = kUser;
        s.password = password;
        s.recipients = {"owner@example.net", ""};
        return s;
    }

    // Blocks until the test email has ended. The cancel flag is local and stays false, so only the
    // result or the limits end the call; CancelStopsATestAtOnce calls SendTestEmail itself because
    // it needs to reach the flag.
    static TestEmailResult Send(const TestEmailSettings& s, const TestEmailLimits& limits = {})
    {
        std::atomic<bool> cancel{false};
        return SendTestEmail(s, cancel, limits);
    }
};

// ---- Sent, by every security type -------------------------------------------------------

struct SentCase
{
    const char* kind;
    MailSecurity security;
    // Must not be null: the test and the naming function read its first character to learn whether
    // a sign-in is expected.
    const char* password;
    bool tls;  // the message came over TLS
};

class SentTest : public TestEmailTest, public testing::WithParamInterface<SentCase>
{
};

TEST_P(SentTest, TheServerReceivesTheMessageAsTheCameraWouldSendIt)
{
    const SentCase& c = GetParam();
    TestEmailSettings s = Settings(c.kind, c.security, c.password);
    // Two filled recipients let one send check the "and" in the sentence, the order of the
    // envelope's recipients and the comma in the To header.
    s.recipients = {"owner@example.net", "family@example.org"};
    const size_t before = SpoolFiles(c.kind).size();

    const TestEmailResult r = Send(s);
    ASSERT_EQ(r.outcome, TestEmailOutcome::Sent) << r.text;
    // rfind with position 0 can only match at the start, so this is a starts-with check. More text
    // may follow, such as the note about an unencrypted password checked at the end.
    EXPECT_EQ(r.text.rfind("A test email was sent to owner@example.net and family@example.org. If "
                           "it does not arrive within a few minutes, look in the spam folder.",
                           0),
              0u)
        << r.text;

    ReceivedMail mail;
    // Fatal, because the checks below would otherwise read a ReceivedMail that was not filled.
    ASSERT_TRUE(WaitForNewMail(c.kind, before, mail));
    EXPECT_EQ(mail.mailFrom, kUser);
    EXPECT_EQ(mail.rcptTo, (std::vector<std::string>{"owner@example.net", "family@example.org"}));
    EXPECT_EQ(mail.tls, c.tls);
    // With a password the login is the sender's address, as no user name is set; without one the
    // server must have seen no login.
    EXPECT_EQ(mail.login, *c.password ? kUser : "");
    const std::string& m = mail.message;
    // The leading line break proves that the header starts a line of its own.
    EXPECT_NE(m.find("\r\nSubject: Lumenpost 2 Cellular test email\r\n"), std::string::npos) << m;
    EXPECT_NE(m.find("From: camera@example.net\r\n"), std::string::npos) << m;
    EXPECT_NE(m.find("To: owner@example.net, family@example.org\r\n"), std::string::npos) << m;
    // The middle of the Message-ID is not fixed, so its start and end are checked separately. The
    // closing ">" keeps the second search from matching the From line, which ends in the same
    // domain.
    EXPECT_NE(m.find("Message-ID: <lp2cel-test."), std::string::npos) << m;
    EXPECT_NE(m.find("@example.net>\r\n"), std::string::npos) << m;
    // Position 0 again: Date must be the very first header of the message.
    EXPECT_EQ(m.rfind("Date: ", 0), 0u) << m;
    EXPECT_NE(m.find("sent by the setup wizard on a computer, not by the camera"), std::string::npos) << m;
    EXPECT_NE(m.find("  Sender: camera@example.net\r\n"), std::string::npos) << m;
    EXPECT_EQ(m.find(kRightPassword), std::string::npos) << "the password is in the message";
    EXPECT_EQ(r.text.find(kRightPassword), std::string::npos);

    // Only a password sent without security travels unencrypted, and the result says so.
    const bool inClear = c.security == MailSecurity::None && *c.password;
    EXPECT_EQ(r.passwordSentUnencrypted, inClear);
    // Compares two booleans, so the word must be there when the password went in clear and must be
    // absent in the other cases.
    EXPECT_EQ(r.text.find("unencrypted") != std::string::npos, inClear) << r.text;
}

INSTANTIATE_TEST_SUITE_P(EverySecurityType, SentTest,
                         testing::Values(SentCase{"plain", MailSecurity::None, "", false},
                                         SentCase{"plain", MailSecurity::None, kRightPassword, false},
                                         SentCase{"starttls", MailSecurity::Tls, kRightPassword, true},
                                         SentCase{"implicit", MailSecurity::Ssl, kRightPassword, true}),
                         [](const testing::TestParamInfo<SentCase>& test) {
                             // gtest needs a distinct name for each case, and the suffix separates
                             // rows that use the same kind of server.
                             return std::string(test.param.kind) + (*test.param.password ? "WithSignIn" : "");
                         });

// ---- What went wrong, each in its own words ----------------------------------------------

struct FailureCase
{
    // Becomes the gtest case name, so it must be unique and made of letters, digits or
    // underscores. The test also compares it with "SenderRefused", so renaming that row would drop
    // its special sender.
    const char* name;
    const char* kind;
    MailSecurity security;
    const char* password;
    TestEmailOutcome outcome;
    std::vector<std::string> saying;  // parts of the text, in order
    // An empty list checks nothing here; it does not demand that the detail be empty.
    std::vector<std::string> detail;  // parts of the detail behind it, in order
};

class FailureTest : public TestEmailTest, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(FailureTest, TheResultSaysWhatWentWrong)
{
    const FailureCase& c = GetParam();
    TestEmailSettings s = Settings(c.kind, c.security, c.password);
    // The table has no column for the sender, so the one row that needs another address is picked
    // by its name.
    if (std::string(c.name) == "SenderRefused")
        s.sender = "refused@example.net";
    const std::string port = std::to_string(s.port);
    const size_t before = SpoolFiles(c.kind).size();

    const TestEmailResult r = Send(s);
    EXPECT_EQ(r.outcome, c.outcome) << r.text;
    // Looks for the parts one after another, each from the end of the one before. For AuthRefused,
    // "credentials invalid" counts only after the end of "The server said: \"535 ". A missing part
    // is reported and leaves the position alone, so the later parts are still checked.
    auto expectParts = [&port](const std::string& text, const std::vector<std::string>& parts) {
        size_t at = 0;
        // Taken by value, because the replacement below must not alter the shared table.
        for (std::string part : parts) {
            const size_t p = part.find("PORT");
            if (p != std::string::npos)
                part.replace(p, 4, port);
            const size_t found = text.find(part, at);
            EXPECT_NE(found, std::string::npos) << "\"" << part << "\" not in: " << text;
            at = found == std::string::npos ? at : found + part.size();
        }
    };
    expectParts(r.text, c.saying);
    expectParts(r.detail, c.detail);
    // The sentence is the user's; the server's and libcurl's words are only behind it.
    if (!r.detail.empty()) {
        // Runs only for a non-empty detail: searching for an empty string succeeds at position 0,
        // which would fail this check every time.
        EXPECT_EQ(r.text.find(r.detail), std::string::npos) << r.text;
    }
    EXPECT_EQ(r.text.find("The server said"), std::string::npos) << r.text;
    // An opening bracket after a space is taken as the sign of technical words. RefusalTest has no
    // such check, since its expected advice contains "(basic authentication)" and "(SMTP AUTH)".
    EXPECT_EQ(r.text.find(" ("), std::string::npos) << "technical words in the sentence: " << r.text;
    // Both passwords are sought in both texts, whichever one the row used.
    for (const std::string& words : {r.text, r.detail}) {
        EXPECT_EQ(words.find(kWrongPassword), std::string::npos) << words;
        EXPECT_EQ(words.find(kRightPassword), std::string::npos) << words;
    }
    EXPECT_EQ(SpoolFiles(c.kind).size(), before) << "a message arrived after all";
}

// The implicit and starttls servers take the right password in SentTest under SSL and TLS
// respectively, so in their WrongSecurity rows the security type is what causes the failure.
// "onnect" in NothingListens matches the word with either a capital or a small c.
const FailureCase kFailures[] = {
    {"AuthRefused",
     "starttls",
     MailSecurity::Tls,
     kWrongPassword,
     TestEmailOutcome::AuthRefused,
     {"The user name or password was refused."},
     {"The server said: \"535 ", "credentials invalid"}},
    {"AuthRefusedOnImplicitTls",
     "implicit",
     MailSecurity::Ssl,
     kWrongPassword,
     TestEmailOutcome::AuthRefused,
     {"The user name or password was refused."},
     {"535"}},
    {"StartTlsNotOffered",
     "nostarttls",
     MailSecurity::Tls,
     kRightPassword,
     TestEmailOutcome::WrongSecurity,
     {"This server does not offer TLS on port PORT; the camera is set to TLS."},
     {}},
    {"SslExpectedButTls",
     "implicit",
     MailSecurity::Tls,
     kRightPassword,
     TestEmailOutcome::WrongSecurity,
     {"This server expects SSL on port PORT; the camera is set to TLS."},
     {}},
    {"SslExpectedButNoSecurity",
     "implicit",
     MailSecurity::None,
     kRightPassword,
     TestEmailOutcome::WrongSecurity,
     {"This server expects SSL on port PORT; the camera is set to No Security."},
     {}},
    {"TlsExpectedButSsl",
     "starttls",
     MailSecurity::Ssl,
     kRightPassword,
     TestEmailOutcome::WrongSecurity,
     {"This server expects TLS on port PORT; the camera is set to SSL."},
     {}},
    {"NoSecurityExpectedButSsl",
     "plain",
     MailSecurity::Ssl,
     "",
     TestEmailOutcome::WrongSecurity,
     {"This server expects No Security on port PORT; the camera is set to SSL."},
     {}},
    {"TlsExpectedButNoSecurity",
     "starttls",
     MailSecurity::None,
     kRightPassword,
     TestEmailOutcome::WrongSecurity,
     {"This server expects TLS on port PORT; the camera is set to No Security."},
     {"530"}},
    {"SenderRefused",
     "plain",
     MailSecurity::None,
     "",
     TestEmailOutcome::SenderRefused,
     {"The sender address refused@example.net was refused."},
     {"The server said: \"553 ", "Sender address rejected"}},
    {"NothingListens",
     "closed",
     MailSecurity::Tls,
     kRightPassword,
     TestEmailOutcome::NothingAnswers,
     {"Nothing answers on port PORT of localhost."},
     {"onnect"}},
    {"UnknownAuthority",
     "rogue",
     MailSecurity::Ssl,
     kRightPassword,
     TestEmailOutcome::CertificateNotVerified,
     {"The server's certificate could not be verified"},
     {}},
};

INSTANTIATE_TEST_SUITE_P(EachCase, FailureTest, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<FailureCase>& test) { return std::string(test.param.name); });

// ---- A large provider's refusal, in the same advice the SMTP page gives ----------------------

struct RefusalCase
{
    const char* kind;    // a stand-in that answers the provider's own refusal
    const char* sender;  // whose provider it is (the server is the stand-in on localhost)
    // Sought in order through the sentence followed by the detail, so a row lists the advice first
    // and the server's words last.
    std::vector<std::string> saying;
};

class RefusalTest : public TestEmailTest, public testing::WithParamInterface<RefusalCase>
{
};

TEST_P(RefusalTest, TheRefusalSaysWhatTheProviderNeeds)
{
    const RefusalCase& c = GetParam();
    TestEmailSettings s = Settings(c.kind, MailSecurity::Tls, kRightPassword);
    s.sender = c.sender;
    const TestEmailResult r = Send(s);
    EXPECT_EQ(r.outcome, TestEmailOutcome::AuthRefused) << r.text;
    // The advice in the sentence, the server's words after it, behind "Details".
    const std::string all = r.text + "\n" + r.detail;
    // The same ordered search as in FailureTest, without a port to fill in.
    size_t at = 0;
    for (const std::string& part : c.saying) {
        const size_t found = all.find(part, at);
        EXPECT_NE(found, std::string::npos) << "\"" << part << "\" not in: " << all;
        at = found == std::string::npos ? at : found + part.size();
    }
    // The search above runs over the joined text and cannot tell which side a part came from; this
    // keeps the server's quoted words out of the sentence.
    EXPECT_EQ(r.text.find("The server said"), std::string::npos) << r.text;
    EXPECT_EQ(all.find(kRightPassword), std::string::npos) << all;
}

const RefusalCase kRefusals[] = {
    {"gmailpassword",
     "camera.ridge@gmail.com",
     {"Gmail refused the password: it needs an app password, not your usual one.",
      "The server said: \"535 5.7.8 Username and Password not accepted."}},
    {"gmailapppassword",
     "camera.ridge@googlemail.com",
     {"Gmail refused the password: it needs an app password, not your usual one.", "5.7.9"}},
    {"outlookbasic",
     "camera.ridge@hotmail.com",
     {"Outlook.com no longer lets devices sign in with a password, so the camera cannot send through "
      "it. Use another mail provider.",
      "535 5.7.139 Authentication unsuccessful, basic authentication is disabled."}},
    {"outlookbasic",
     "camera@ridge-farm.onmicrosoft.com",
     {"Microsoft 365 refused the sign-in: password sign-in (basic authentication) is blocked for this "
      "mailbox",
      "An administrator must allow authenticated SMTP (SMTP AUTH) for it.", "5.7.139"}},
    {"office365tenant",
     "camera@ridge-farm.example",
     {"Microsoft 365 refused the sign-in: authenticated SMTP (SMTP AUTH) is turned off for your "
      "organization. An administrator must turn it on for this mailbox",
      "SmtpClientAuthentication is disabled for the Tenant"}},
    {"office365retired",
     "camera@ridge-farm.onmicrosoft.com",
     {"Microsoft 365 refused the sign-in: it no longer takes a password (basic authentication) for this "
      "mailbox.",
      "550 5.7.30 Basic authentication is not supported for Client Submission"}},
    {"yahoo",
     "camera.ridge@yahoo.ca",
     {"Yahoo Mail refused the password: it needs an app password, not your usual one.", "#AUTH005"}},
    // A provider the table does not know: the plain words, and the server's.
    {"yahoo",
     "camera@ridge-farm.example",
     {"The user name or password was refused.", "535 5.7.0 (#AUTH005) Too many bad auth attempts."}},
};

INSTANTIATE_TEST_SUITE_P(EachProvider, RefusalTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& test) {
                             std::string name = test.param.kind;
                             for (const char* c = test.param.sender; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// ---- Certificates: chain and name checked by the program itself, on every system -------------

struct CertificateCase
{
    const char* name;
    const char* server;
    const char* kind;
    MailSecurity security;
    // Chooses the branch of the test: true expects a delivered message, false expects neither a
    // sign-in nor a message.
    bool trusted;
};

class CertificateTest : public TestEmailTest, public testing::WithParamInterface<CertificateCase>
{
};

// A server named by its IP address is checked against the certificate's IP address entries
// (a DNS name spelled like the address does not count); a certificate from an authority
// nobody trusts is refused after STARTTLS as from the first byte, before any sign-in.
TEST_P(CertificateTest, OnlyAVerifiedServerIsGivenThePasswordAndTheMessage)
{
    const CertificateCase& c = GetParam();
    TestEmailSettings s = Settings(c.kind, c.security, kRightPassword);
    s.server = c.server;
    const size_t before = SpoolFiles(c.kind).size();
    // Taken before the send, like the spool count, so that sign-ins from earlier cases do not
    // matter.
    const size_t signInsBefore = SignInsGiven(c.kind);

    const TestEmailResult r = Send(s);
    if (c.trusted) {
        EXPECT_EQ(r.outcome, TestEmailOutcome::Sent) << r.text;
        ReceivedMail mail;
        EXPECT_TRUE(WaitForNewMail(c.kind, before, mail));
        return;
    }
    EXPECT_EQ(r.outcome, TestEmailOutcome::CertificateNotVerified) << r.text;
    EXPECT_NE(r.text.find("The server's certificate could not be verified"), std::string::npos) << r.text;
    // The outcome alone would not show when the connection was given up. An unchanged count shows
    // that it ended before the password was handed over.
    EXPECT_EQ(SignInsGiven(c.kind), signInsBefore) << "the password went to an unverified server";
    EXPECT_EQ(SpoolFiles(c.kind).size(), before) << "a message went to an unverified server";
}

// The starttls server is reached as localhost in SentTest and by address here, so its certificate
// must pass for both. The ipasname row is the opposite case: the address is present, but only in
// the form of a DNS name.
const CertificateCase kCertificates[] = {
    {"AddressInTheCertificatesAddressEntries", "127.0.0.1", "starttls", MailSecurity::Tls, true},
    {"AddressOnlyAsADnsName", "127.0.0.1", "ipasname", MailSecurity::Ssl, false},
    {"UnknownAuthorityAfterStartTls", "localhost", "roguestarttls", MailSecurity::Tls, false},
    {"UnknownAuthorityByAddress", "127.0.0.1", "rogue", MailSecurity::Ssl, false},
};

INSTANTIATE_TEST_SUITE_P(EachCase, CertificateTest, testing::ValuesIn(kCertificates),
                         [](const testing::TestParamInfo<CertificateCase>& test) {
                             return std::string(test.param.name);
                         });

// Run without LP2CEL_TEST_CA_FILE (smtp_standins.py --no-test-authority): only the system's
// authorities are trusted, so the test authority's servers are refused as well as the
// unknown one's, and none of them is given the password or the message.
class NoTestAuthorityTest : public TestEmailTest
{
};

// Expects starttls on localhost to be refused, while SentTest expects the same server to take the
// message, so the two need separate runs with different authorities.
TEST_F(NoTestAuthorityTest, EveryServerOfAnAuthorityTheSystemDoesNotTrustIsRefused)
{
    // Fatal before anything is sent: with the variable set, the two TestAuthority rows would be
    // judged under the wrong conditions.
    ASSERT_EQ(std::getenv(kTestCaFileVariable), nullptr) << "run with --no-test-authority";
    const CertificateCase cases[] = {
        {"UnknownAuthorityAfterStartTls", "localhost", "roguestarttls", MailSecurity::Tls, false},
        {"UnknownAuthority", "localhost", "rogue", MailSecurity::Ssl, false},
        {"TestAuthorityAfterStartTls", "localhost", "starttls", MailSecurity::Tls, false},
        {"TestAuthorityByAddress", "127.0.0.1", "implicit", MailSecurity::Ssl, false},
    };
    for (const CertificateCase& c : cases) {
        // The checks sit on the same source lines in each pass, so the trace is what tells which
        // server a failure belongs to.
        SCOPED_TRACE(c.name);
        TestEmailSettings s = Settings(c.kind, c.security, kRightPassword);
        s.server = c.server;
        // Counted afresh in each pass, because the counts belong to the kind of server.
        const size_t before = SpoolFiles(c.kind).size();
        const size_t signInsBefore = SignInsGiven(c.kind);
        const TestEmailResult r = Send(s);
        EXPECT_EQ(r.outcome, TestEmailOutcome::CertificateNotVerified) << r.text;
        EXPECT_EQ(SignInsGiven(c.kind), signInsBefore) << "the password went to an unverified server";
        EXPECT_EQ(SpoolFiles(c.kind).size(), before) << "a message went to an unverified server";
    }
}

TEST_F(TestEmailTest, WrongPasswordWithoutSecurityIsRefusedAndSaidToHaveTravelledUnencrypted)
{
    // Uses nostarttls because the starttls server, used without security, ends in WrongSecurity
    // and not in a refused password.
    const TestEmailResult r = Send(Settings("nostarttls", MailSecurity::None, kWrongPassword));
    EXPECT_EQ(r.outcome, TestEmailOutcome::AuthRefused) << r.text;
    // The flag tells of what went over the wire, not of success: a refused password has travelled
    // all the same.
    EXPECT_TRUE(r.passwordSentUnencrypted);
    EXPECT_NE(r.text.find("unencrypted"), std::string::npos) << r.text;
    EXPECT_EQ(r.text.find(kWrongPassword), std::string::npos) << r.text;
}

TEST_F(TestEmailTest, ANameThatDoesNotResolveIsNotFound)
{
    TestEmailSettings s = Settings("plain", MailSecurity::Tls, kRightPassword);
    // The top-level domain .invalid is reserved and never resolves in public DNS. The port is that
    // of a running server, which leaves the name as the thing that fails.
    s.server = "nosuchhost.invalid";
    const TestEmailResult r = Send(s);
    EXPECT_EQ(r.outcome, TestEmailOutcome::NameNotFound) << r.text;
    EXPECT_NE(r.text.find("The server name nosuchhost.invalid could not be found."), std::string::npos) << r.text;
}

// A server that takes the connection and then says nothing: the time limit holds, for a
// plain-text start (which first asks whether the server speaks TLS from the first byte) and
// for TLS from the first byte alike.
TEST_F(TestEmailTest, AServerThatSaysNothingTimesOutWithinTheLimit)
{
    // The bounds checked below lie around the first value, 1500ms.
    const TestEmailLimits limits{1500ms, 600ms};
    for (MailSecurity security : {MailSecurity::Tls, MailSecurity::Ssl, MailSecurity::None}) {
        SCOPED_TRACE(static_cast<int>(security));
        const auto start = Clock::now();
        const TestEmailResult r = Send(Settings("silent", security, kRightPassword), limits);
        const auto took = Clock::now() - start;
        EXPECT_EQ(r.outcome, TestEmailOutcome::TimedOut) << r.text;
        EXPECT_NE(r.text.find("The connection timed out"), std::string::npos) << r.text;
        // The lower bound shows that the test really waited and did not fail early, with 100ms
        // allowed for timing. The upper one leaves a second for a slow machine.
        EXPECT_GE(took, 1400ms);
        EXPECT_LT(took, 2500ms) << "the limit did not hold";
    }
}

TEST_F(TestEmailTest, CancelStopsATestAtOnce)
{
    // Declared before the future, as are the settings, because the task uses both by reference.
    // The future's destructor waits for the task, so they outlive it even when the ASSERT below
    // returns early.
    std::atomic<bool> cancel{false};
    const TestEmailSettings s = Settings("silent", MailSecurity::Ssl, kRightPassword);
    // The async policy forces a thread of its own; a deferred task would not start until get() and
    // wait_for would never report it ready.
    auto sending = std::async(std::launch::async, [&] { return SendTestEmail(s, cancel); });
    // Gives the other thread time to reach the silent server, so that the flag interrupts a test
    // under way.
    std::this_thread::sleep_for(300ms);
    const auto cancelled = Clock::now();
    cancel = true;
    // Two seconds is only how long to wait before giving up; the real demand is the 500ms checked
    // next.
    ASSERT_EQ(sending.wait_for(2s), std::future_status::ready) << "cancel did not stop the test";
    EXPECT_LT(Clock::now() - cancelled, 500ms);
    const TestEmailResult r = sending.get();
    EXPECT_EQ(r.outcome, TestEmailOutcome::Cancelled) << r.text;
    EXPECT_EQ(r.text, "The test was cancelled.");
}

// Missing or unusable settings are said before anything goes over the network.
TEST_F(TestEmailTest, IncompleteSettingsAreNamedWithoutTryingTheServer)
{
    struct Case
    {
        // A captureless lambda converts to this pointer. Each one changes a single field, so the
        // complaint can be traced to that field.
        void (*change)(TestEmailSettings&);
        const char* saying;
    };
    // The recipient with a line break matters because SMTP commands end at one: unchecked, the
    // rest of that address would be read as a second RCPT command. The security value 7 is a
    // number that must not be taken for a type.
    const Case cases[] = {
        {[](TestEmailSettings& s) { s.server = ""; }, "the server address is empty"},
        {[](TestEmailSettings& s) { s.server = "mail.example.net/x?y"; }, "is not a server name"},
        {[](TestEmailSettings& s) { s.port = 0; }, "the port number is missing"},
        {[](TestEmailSettings& s) {
             s.recipients = {"", " "};
         },
         "there is no recipient address"},
        {[](TestEmailSettings& s) { s.recipients = {"a@example.net\r\nRCPT TO:<b@x>"}; },
         "has characters an email address cannot have"},
        {[](TestEmailSettings& s) { s.sender = ""; }, "the sender address is empty"},
        {[](TestEmailSettings& s) { s.security = 7; }, "no security type is chosen"},
    };
    for (const Case& c : cases) {
        // Built anew in each pass, so one case's change does not carry over to the next.
        TestEmailSettings s = Settings("plain", MailSecurity::None);
        c.change(s);
        const size_t before = SpoolFiles("plain").size();
        const TestEmailResult r = Send(s);
        EXPECT_EQ(r.outcome, TestEmailOutcome::Incomplete) << r.text;
        EXPECT_NE(r.text.find(c.saying), std::string::npos) << r.text;
        // The sentence must open with these words, while the reason checked above may stand
        // anywhere in it.
        EXPECT_EQ(r.text.rfind("The test email cannot be sent yet: ", 0), 0u) << r.text;
        EXPECT_EQ(SpoolFiles("plain").size(), before);
    }
}

// The user name, when empty, is the sender's address; when given, it signs in instead.
TEST_F(TestEmailTest, TheUserNameSignsInAndTheSenderSendsWhenBothAreGiven)
{
    TestEmailSettings s = Settings("starttls", MailSecurity::Tls, kRightPassword);
    // Differs from the user name so that the login and the envelope sender cannot be mistaken for
    // each other in the received mail.
    s.sender = "pictures@example.net";
    s.user = kUser;
    const size_t before = SpoolFiles("starttls").size();
    const TestEmailResult r = Send(s);
    ASSERT_EQ(r.outcome, TestEmailOutcome::Sent) << r.text;
    ReceivedMail mail;
    ASSERT_TRUE(WaitForNewMail("starttls", before, mail));
    EXPECT_EQ(mail.login, kUser);
    EXPECT_EQ(mail.mailFrom, "pictures@example.net");
}
}  // namespace
