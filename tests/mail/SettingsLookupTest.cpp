// The mail settings look-up against a DNS server and HTTPS servers on the loopback address
// (tests/mail/lookup_standins.py starts them around this program): each source, in its order;
// a wrong certificate, a redirect to plain HTTP, an oversize or malformed file refused; nothing
// found; a server that never answers (the time limit); cancel; and the domain the only thing
// sent.
#include "mail/SettingsLookup.h"

#include "card/SimulatedVolumes.h"
#include "cli/CommandLine.h"
#include "host/HostPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <thread>

namespace
{
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The requests the servers were given so far, one "SERVER HOST PATH" a line.
std::vector<std::string> Requests()
{
    // An unset variable gives an empty list, not a failure, and so does a log that cannot be
    // opened, because the first getline fails.
    const char* path = std::getenv("LP2CEL_TEST_LOOKUP_LOG");
    std::vector<std::string> lines;
    if (!path)
        return lines;
    // The log is read afresh on each call, so lines written since the last call show up. A test
    // takes the size before its look-up and treats that number as the index of the first new
    // request.
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The fixture under every test here: it checks for the servers before each one and wraps the
// look-up for tests that never cancel.
class SettingsLookupTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no look-up is started
        // when the DNS server's variable is missing.
        ASSERT_NE(std::getenv("LP2CEL_TEST_DNS_SERVER"), nullptr)
            << "run under tests/mail/lookup_standins.py, which starts the servers";
    }

    static LookupResult LookUp(const std::string& address, const LookupLimits& limits = {})
    {
        // Never set, so only an answer or a limit ends this look-up. The cancel test needs to
        // reach the flag and calls LookUpMailSettings itself.
        std::atomic<bool> cancel{false};
        return LookUpMailSettings(address, cancel, limits);
    }
};

// One row of the table: a domain and all that its look-up must report. The rows are filled by
// position, so a field moved here must move in every row of kCases too.
struct LookupCase
{
    // The part before the first dot also names the test, so it must differ between rows and hold
    // only characters GoogleTest accepts in a name.
    const char* domain;
    LookupOutcome outcome;
    LookupSource source;
    // Empty, with port and security 0, in the rows where no usable server comes back.
    const char* server;
    std::uint16_t port;
    std::uint16_t security;  // 1 SSL, 2 TLS
    UserNameForm userName;
    // An empty list leaves the text unchecked; the oversize and malformed rows rely on their note
    // instead.
    std::vector<std::string> saying;  // parts of the result's text, in order
    const char* tried;                // a part of one of the notes of what was tried ("" : none)
};

// Joins the row parameter to the shared fixture, so the server check in SetUp and the LookUp
// helper serve every row.
class LookupCaseTest : public SettingsLookupTest, public testing::WithParamInterface<LookupCase>
{
};

TEST_P(LookupCaseTest, FindsWhatTheDomainPublishesAndSaysWhereFrom)
{
    const LookupCase& c = GetParam();
    // Counted before the look-up so that the request checks at the end skip what earlier tests
    // sent.
    const size_t before = Requests().size();
    const LookupResult r = LookUp(std::string("camera.ridge@") + c.domain);
    EXPECT_EQ(r.outcome, c.outcome) << r.text;
    EXPECT_EQ(r.source, c.source) << r.text;
    EXPECT_EQ(r.server, c.server);
    EXPECT_EQ(r.port, c.port);
    EXPECT_EQ(r.security, c.security);
    EXPECT_EQ(r.userName, c.userName);
    // The built-in list's provider it led to, whose rule goes beside it.
    EXPECT_EQ(r.provider ? r.provider->name : "", c.source == LookupSource::MailExchangerList ? "Gmail" : "");
    // Each part is searched for from the end of the one before, which is what enforces the order.
    // For provider.test the first part has 41 characters; found at 0, it moves the search for the
    // second to 41.
    size_t at = 0;
    for (const std::string& part : c.saying) {
        const size_t found = r.text.find(part, at);
        EXPECT_NE(found, std::string::npos) << "\"" << part << "\" not in: " << r.text;
        // A missing part leaves the position where it was: adding its length to npos would wrap
        // round, and the parts after it would be searched for from a meaningless place.
        at = found == std::string::npos ? at : found + part.size();
    }
    // An empty string has only its terminator, so rows without an expected note skip this check.
    if (*c.tried) {
        bool noted = false;
        std::string all;
        // One matching note is enough, wherever it stands in the list. All of them are gathered so
        // that a failure shows what was really tried.
        for (const std::string& t : r.tried) {
            noted = noted || t.find(c.tried) != std::string::npos;
            all += t + "\n";
        }
        EXPECT_TRUE(noted) << "\"" << c.tried << "\" not among:\n" << all;
    }
    // The domain is the only thing sent: no address, no part of it, in any request.
    const std::vector<std::string> requests = Requests();
    // The address sent in is camera.ridge@ the domain, so "camera" catches the local part even if
    // it were cut at its dot, and '?' catches anything passed along as a query.
    for (size_t i = before; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].find('@'), std::string::npos) << requests[i];
        EXPECT_EQ(requests[i].find("camera"), std::string::npos) << requests[i];
        EXPECT_EQ(requests[i].find('?'), std::string::npos) << requests[i];
        // Only the servers the domain's names lead to: never the unknown authority's, never
        // plain HTTP.
        EXPECT_EQ(requests[i].rfind("files ", 0), 0u) << requests[i];
    }
}

// The rows that find a server come first, then the sign-in the camera cannot do, then the refusals
// and the empty result. Where a later source answers, the note can prove that an earlier one was
// asked: ispdb.test gets a 404 from its own autoconfig host before the public list supplies
// smtp.ispdb.test. The oauth.test row keeps Autoconfig as its source although it has no server,
// because a file was found and read.
const LookupCase kCases[] = {
    {"provider.test",
     LookupOutcome::Found,
     LookupSource::Autoconfig,
     "smtp.provider.test",
     465,
     1,
     UserNameForm::Address,
     {"Found: smtp.provider.test, port 465, SSL.",
      "From the settings file the domain publishes (https://autoconfig.provider.test/mail/config-v1.1.xml)."},
     ""},
    {"wellknown.test",
     LookupOutcome::Found,
     LookupSource::WellKnown,
     "smtp.wellknown.test",
     587,
     2,
     UserNameForm::Address,
     {"Found: smtp.wellknown.test, port 587, TLS.",
      "(https://wellknown.test/.well-known/autoconfig/mail/config-v1.1.xml)"},
     "autoconfig.wellknown.test: no such name in DNS"},
    {"ispdb.test",
     LookupOutcome::Found,
     LookupSource::Ispdb,
     "smtp.ispdb.test",
     465,
     1,
     UserNameForm::LocalPart,
     {"From Thunderbird's public list of mail providers (https://autoconfig.thunderbird.net/v1.1/ispdb.test)."},
     "https://autoconfig.ispdb.test/mail/config-v1.1.xml: not there (HTTP 404)"},
    {"mxcase.test",
     LookupOutcome::Found,
     LookupSource::MailExchangerIspdb,
     "smtp.hosting.test",
     587,
     2,
     UserNameForm::Address,
     {"From Thunderbird's public list of mail providers, for hosting.test, which handles this domain's mail "
      "(https://autoconfig.thunderbird.net/v1.1/hosting.test)."},
     ""},
    {"mxgoogle.test",
     LookupOutcome::Found,
     LookupSource::MailExchangerList,
     "smtp.gmail.com",
     465,
     1,
     UserNameForm::Address,
     {"This domain's mail is handled by Gmail (aspmx.l.google.com): its settings, from the built-in list."},
     ""},
    {"srv.test",
     LookupOutcome::Found,
     LookupSource::Srv,
     "mail.srv.test",
     465,
     1,
     UserNameForm::Address,
     {"Found: mail.srv.test, port 465, SSL.", "From the domain's DNS service records (_submissions._tcp.srv.test)."},
     ""},
    {"srv587.test",
     LookupOutcome::Found,
     LookupSource::Srv,
     "smtp.srv587.test",
     587,
     2,
     UserNameForm::Address,
     {"(_submission._tcp.srv587.test)"},
     "_submissions._tcp.srv587.test: the service is not offered"},
    {"redirectok.test",
     LookupOutcome::Found,
     LookupSource::Autoconfig,
     "smtp.redirectok.test",
     465,
     1,
     UserNameForm::Address,
     {"(https://files.redirectok.test/settings.xml)"},
     ""},
    {"oauth.test",
     LookupOutcome::CameraCannotSend,
     LookupSource::Autoconfig,
     "",
     0,
     0,
     UserNameForm::Address,
     {"list only servers that need a modern sign-in", "the camera cannot send through this provider."},
     ""},
    {"wrongcert.test",
     LookupOutcome::NothingFound,
     LookupSource::None,
     "",
     0,
     0,
     UserNameForm::Address,
     {"No server settings were found for wrongcert.test."},
     "https://autoconfig.wrongcert.test/mail/config-v1.1.xml: the server's certificate could not be verified"},
    {"redirect.test",
     LookupOutcome::NothingFound,
     LookupSource::None,
     "",
     0,
     0,
     UserNameForm::Address,
     {"No server settings were found for redirect.test."},
     "sent elsewhere, to an address that is not HTTPS (http://plain.redirect.test/mail/config-v1.1.xml); not "
     "followed"},
    {"oversize.test",
     LookupOutcome::NothingFound,
     LookupSource::None,
     "",
     0,
     0,
     UserNameForm::Address,
     {},
     "https://autoconfig.oversize.test/mail/config-v1.1.xml: larger than a settings file can be (64 KB), not read"},
    {"malformed.test",
     LookupOutcome::NothingFound,
     LookupSource::None,
     "",
     0,
     0,
     UserNameForm::Address,
     {},
     "https://autoconfig.malformed.test/mail/config-v1.1.xml: not a mail settings file"},
    {"nothing.test",
     LookupOutcome::NothingFound,
     LookupSource::None,
     "",
     0,
     0,
     UserNameForm::Address,
     {"No server settings were found for nothing.test. Ask your email provider for its SMTP server, port and "
      "security type."},
     "_submission._tcp.nothing.test: no such name in DNS"},
};

// Every row becomes a test of its own, so one failing domain does not hide the others.
INSTANTIATE_TEST_SUITE_P(EachDomain, LookupCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LookupCase>& test) {
                             std::string name;
                             // Stops at the first dot, which a GoogleTest name may not contain:
                             // "srv587.test" becomes "srv587". Two domains with the same first
                             // label would give a duplicate name, which GoogleTest rejects.
                             for (const char* c = test.param.domain; *c && *c != '.'; ++c)
                                 name += *c;
                             return name;
                         });

// A server that takes the connection and never answers: the whole look-up keeps its limit.
TEST_F(SettingsLookupTest, AServerThatNeverAnswersEndsWithinTheTimeLimit)
{
    LookupLimits limits;
    // Only the total is shortened; the share of each step keeps its default. The "2 seconds"
    // expected in the text below follows from this value.
    limits.total = 2000ms;
    const auto start = Clock::now();
    const LookupResult r = LookUp("camera@silent.test", limits);
    const auto took = Clock::now() - start;
    EXPECT_EQ(r.outcome, LookupOutcome::TimedOut) << r.text;
    EXPECT_NE(r.text.find("The look-up for silent.test was stopped after 2 seconds without an answer."),
              std::string::npos)
        << r.text;
    // The lower bound shows that the wait ran up to the limit and did not end early on some other
    // error; the upper one leaves 1.5 seconds for winding up.
    EXPECT_GE(took, 1900ms);
    EXPECT_LT(took, 3500ms) << "the limit did not hold";
}

// One step's share ends a silent server's wait; the steps after it still run.
TEST_F(SettingsLookupTest, ASilentServerLeavesTheOtherStepsTheirTime)
{
    LookupLimits limits;
    // Here the total keeps its default, so the silent step gives up alone and the look-up goes on
    // to its normal end: NothingFound, not TimedOut.
    limits.perStep = 1000ms;
    const LookupResult r = LookUp("camera@silent.test", limits);
    EXPECT_EQ(r.outcome, LookupOutcome::NothingFound) << r.text;
    // Must be fatal, since front() on an empty vector is undefined.
    ASSERT_FALSE(r.tried.empty());
    EXPECT_EQ(r.tried.front(), "https://autoconfig.silent.test/mail/config-v1.1.xml: no answer in time");
}

TEST_F(SettingsLookupTest, CancelStopsALookUpAtOnce)
{
    // Declared before the future on purpose of lifetime: the task holds it by reference, and the
    // future, destroyed first, waits for the task to end, even when an assertion leaves the test
    // early.
    std::atomic<bool> cancel{false};
    // The async policy forces a separate thread. A deferred task would not start until get(), and
    // wait_for would never report ready.
    auto looking = std::async(std::launch::async, [&] { return LookUpMailSettings("camera@silent.test", cancel); });
    // Gives the look-up time to be under way, so that cancel interrupts a wait and is not merely
    // seen at the start.
    std::this_thread::sleep_for(300ms);
    const auto cancelled = Clock::now();
    cancel = true;
    // Fatal, because get() below would otherwise block until the look-up ended by itself.
    ASSERT_EQ(looking.wait_for(2s), std::future_status::ready) << "cancel did not stop the look-up";
    EXPECT_LT(Clock::now() - cancelled, 500ms);
    const LookupResult r = looking.get();
    EXPECT_EQ(r.outcome, LookupOutcome::Cancelled) << r.text;
    EXPECT_EQ(r.text, "The look-up was cancelled.");
}

TEST_F(SettingsLookupTest, AnAddressWithoutADomainAsksNothing)
{
    const size_t before = Requests().size();
    // In turn: empty, no @, nothing after the @, a domain without a dot, one with an underscore,
    // and one with a path behind it.
    for (const char* address : {"", "camera", "camera@", "camera@nodot", "camera@bad_name.test", "a@b.test/x"}) {
        SCOPED_TRACE(address);
        const LookupResult r = LookUp(address);
        EXPECT_EQ(r.outcome, LookupOutcome::NotADomain) << r.text;
    }
    // Compared once for all six addresses: a single logged request from any of them fails the
    // test.
    EXPECT_EQ(Requests().size(), before);
}
}  // namespace

// Run without LP2CEL_TEST_CA_FILE (lookup_standins.py --no-test-authority): the test
// authority's servers are no longer trusted, so nothing is read from them, on every system.
class LookupWithoutTheTestAuthorityTest : public SettingsLookupTest
{
};

TEST_F(LookupWithoutTheTestAuthorityTest, AServerOfAnAuthorityTheSystemDoesNotTrustIsRefused)
{
    // The inherited SetUp still requires the DNS server; only the authority must be absent.
    ASSERT_EQ(std::getenv("LP2CEL_TEST_CA_FILE"), nullptr) << "run with --no-test-authority";
    // The same domain is Found in the table above, so the missing trust is the only difference.
    const LookupResult r = LookUp("camera@provider.test");
    EXPECT_EQ(r.outcome, LookupOutcome::NothingFound) << r.text;
    EXPECT_TRUE(r.server.empty());
    ASSERT_FALSE(r.tried.empty());
    // Only the beginning is compared, so the note may go on with a reason of its own.
    EXPECT_EQ(r.tried.front().rfind("https://autoconfig.provider.test/mail/config-v1.1.xml: the server's certificate "
                                    "could not be verified",
                                    0),
              0u)
        << r.tried.front();
}

// ---- lp2cel mail-settings --look-up, against the same servers ---------------------------------

namespace
{
// What one run of the command leaves behind: its exit status and both output streams, kept apart
// so a test can tell which one a message went to.
struct CliOutcome
{
    int status;
    std::string out;
    std::string err;
};

// Runs the command inside the test process, on string streams, with no simulated cards and an
// empty input. The arguments start at the command's name, with no program name before it.
CliOutcome Lp2cel(const std::vector<std::string>& args)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const std::unique_ptr<HostVolumes> cards = MakeSimulatedVolumes(std::vector<std::string>{}, HostPathStyle());
    const int status = RunCommandLine(args, in, out, err, *cards, ".");
    return {status, out.str(), err.str()};
}

TEST_F(SettingsLookupTest, Lp2celLooksUpWhatTheBuiltInListDoesNotKnow)
{
    const CliOutcome found = Lp2cel({"mail-settings", "camera.ridge@ispdb.test", "--look-up"});
    EXPECT_EQ(found.status, 0) << found.err;
    // The whole output is compared. The user name is camera.ridge without its domain, because
    // ispdb.test asks for the local part only.
    EXPECT_EQ(found.out, "Found: smtp.ispdb.test, port 465, SSL. From Thunderbird's public list of mail providers "
                         "(https://autoconfig.thunderbird.net/v1.1/ispdb.test).\n"
                         "Server: smtp.ispdb.test\nPort: 465\nSecurity: SSL\nUser name: camera.ridge\n");

    const CliOutcome json = Lp2cel({"mail-settings", "camera@srv.test", "--look-up", "--json"});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"source\": \"srv\",\n"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"where\": \"_submissions._tcp.srv.test\",\n"), std::string::npos) << json.out;
    // The line breaks and the two-space indent are part of the match, so the three fields must
    // follow each other directly in this order.
    EXPECT_NE(json.out.find("\"server\": \"mail.srv.test\",\n  \"port\": 465,\n  \"security\": \"SSL\",\n"),
              std::string::npos)
        << json.out;

    // Found, but the provider takes no password from a device: 69.
    const CliOutcome oauth = Lp2cel({"mail-settings", "camera@oauth.test", "--look-up"});
    EXPECT_EQ(oauth.status, 69) << oauth.err;
    // This explanation goes to standard output, unlike the nothing-found message below, which goes
    // to the error stream.
    EXPECT_NE(oauth.out.find("the camera cannot send through this provider."), std::string::npos) << oauth.out;
    const CliOutcome google = Lp2cel({"mail-settings", "camera@mxgoogle.test", "--look-up"});
    EXPECT_EQ(google.status, 0) << google.err;
    EXPECT_NE(google.out.find("Gmail needs an app password instead of your usual password:\n  how to make one: "
                              "https://support.google.com/accounts/answer/185833\n"),
              std::string::npos)
        << google.out;

    // Nothing found: 68, with what was tried.
    const CliOutcome nothing = Lp2cel({"mail-settings", "camera@nothing.test", "--look-up"});
    EXPECT_EQ(nothing.status, 68);
    // Standard output stays empty, so a script that reads it cannot take the failure text for
    // settings.
    EXPECT_EQ(nothing.out, "");
    EXPECT_NE(nothing.err.find("  nothing.test: no mail exchanger in DNS\n"), std::string::npos) << nothing.err;
    EXPECT_NE(nothing.err.find("lp2cel: No server settings were found for nothing.test."), std::string::npos)
        << nothing.err;
    // With --json the same failure keeps status 68 but does write to standard output, as an object
    // that says found is false.
    const CliOutcome nothingJson = Lp2cel({"mail-settings", "camera@nothing.test", "--look-up", "--json"});
    EXPECT_EQ(nothingJson.status, 68);
    EXPECT_NE(nothingJson.out.find("\"found\": false,"), std::string::npos) << nothingJson.out;
}
}  // namespace
