// The SMTP page's fill from the sender's address: which fields the wizard may fill (empty, or
// still its own fill) and which it must leave (typed by the user), case by case.
#include "mail/ProviderFill.h"

#include <gtest/gtest.h>

namespace
{
constexpr std::uint16_t kSsl = 1;
constexpr std::uint16_t kTls = 2;

// One call of ProviderFillForSender and its expected result. An empty optional means the field is
// left as it is; a value, even an empty text, means it is to be overwritten.
struct FillCase
{
    const char* name;
    const char* sender;
    // Given in the order server, port, security, user name, as is `filled`.
    SmtpFieldTexts now;
    SmtpFieldTexts filled;  // what the wizard put in last
    std::optional<std::string> server;
    std::optional<std::string> port;
    std::optional<std::uint16_t> security;
    // Three outcomes: nullopt leaves the field, a text fills it, and an empty std::string clears
    // it. The GMX case needs the last, to take away the "hans" that the wizard had filled in for
    // WEB.DE.
    std::optional<std::string> user;
    const char* note;
};

// A field is the wizard's when it is blank or still equal to what `filled` says was put in. With
// "2525" in the port and nothing in `filled`, the port is the user's and stays, and its security
// stays with it. With "587" in both, port and security are replaced, although the security differs
// from the one recorded. A server typed by the user stops the whole fill, the note included.
const FillCase kCases[] = {
    {"EmptyFieldsTakeTheProvidersSettings",
     "me@gmail.com",
     {},
     {},
     "smtp.gmail.com",
     "465",
     kSsl,
     std::nullopt,
     "Gmail's settings, from the built-in list"},
    {"BlanksCountAsEmpty",
     " me@Gmail.com ",
     {"  ", " ", 0, ""},
     {},
     "smtp.gmail.com",
     "465",
     kSsl,
     std::nullopt,
     "Gmail's settings, from the built-in list"},
    {"ATypedServerIsKeptAndNothingElseChanges",
     "me@gmail.com",
     {"mail.example.net", "", 0, ""},
     {},
     std::nullopt,
     std::nullopt,
     std::nullopt,
     std::nullopt,
     ""},
    {"TheWizardsOwnFillMakesWayForAnotherProvider",
     "me@icloud.com",
     {"smtp.gmail.com", "465", kSsl, ""},
     {"smtp.gmail.com", "465", kSsl, ""},
     "smtp.mail.me.com",
     "587",
     kTls,
     std::nullopt,
     "iCloud Mail's settings, from the built-in list"},
    {"ATypedPortIsKeptWithItsSecurity",
     "me@gmail.com",
     {"", "2525", kTls, ""},
     {},
     "smtp.gmail.com",
     std::nullopt,
     std::nullopt,
     std::nullopt,
     "Gmail's settings, from the built-in list"},
    // The security choice's own rule filled 587 for TLS: the wizard's port, so it follows.
    {"APortTheSecurityRuleFilledFollows",
     "me@yahoo.com",
     {"", "587", kTls, ""},
     {"", "587", 0, ""},
     "smtp.mail.yahoo.com",
     "465",
     kSsl,
     std::nullopt,
     "Yahoo Mail's settings, from the built-in list"},
    {"SpectrumTakesSslOnPort587",
     "me@charter.net",
     {},
     {},
     "mobile.charter.net",
     "587",
     kSsl,
     std::nullopt,
     "Spectrum's settings, from the built-in list"},
    {"WebDeSignsInWithThePartBeforeTheAt",
     "hans.muster@web.de",
     {},
     {},
     "smtp.web.de",
     "465",
     kSsl,
     "hans.muster",
     "WEB.DE's settings, from the built-in list"},
    {"ATypedUserNameIsKept",
     "hans.muster@web.de",
     {"", "", 0, "hmuster"},
     {},
     "smtp.web.de",
     "465",
     kSsl,
     std::nullopt,
     "WEB.DE's settings, from the built-in list"},
    {"TheWizardsUserNameGoesForAProviderThatTakesTheAddress",
     "me@gmx.de",
     {"smtp.web.de", "465", kSsl, "hans"},
     {"smtp.web.de", "465", kSsl, "hans"},
     "mail.gmx.net",
     "465",
     kSsl,
     std::string(),
     "GMX's settings, from the built-in list"},
    {"AProviderWithoutAServerFillsNothing",
     "me@pm.me",
     {},
     {},
     std::nullopt,
     std::nullopt,
     std::nullopt,
     std::nullopt,
     ""},
    {"AnUnknownDomainFillsNothing",
     "me@example.com",
     {},
     {},
     std::nullopt,
     std::nullopt,
     std::nullopt,
     std::nullopt,
     ""},
};

// Needs no state of its own; it exists so that each row becomes a separate test.
class ProviderFillTest : public testing::TestWithParam<FillCase>
{
};

TEST_P(ProviderFillTest, FillsOnlyWhatIsTheWizardsToFill)
{
    const FillCase& c = GetParam();
    // The function changes nothing itself: it returns what should be written, so the expected
    // values can be compared field by field.
    const ProviderFill fill = ProviderFillForSender(c.sender, c.now, c.filled);
    EXPECT_EQ(fill.server, c.server);
    EXPECT_EQ(fill.port, c.port);
    EXPECT_EQ(fill.security, c.security);
    EXPECT_EQ(fill.user, c.user);
    EXPECT_EQ(fill.note, c.note);
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores; GoogleTest rejects others.
INSTANTIATE_TEST_SUITE_P(EachCase, ProviderFillTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FillCase>& test) { return std::string(test.param.name); });

// The rule shown is the sender's provider's, else that of the server typed in.
TEST(ProviderForAnswersTest, TheSendersProviderElseTheServers)
{
    // The two arguments point to different providers on purpose: the sender's must win over the
    // Gmail server.
    const MailProvider* p = ProviderForAnswers("me@outlook.com", "smtp.gmail.com");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name, "Outlook.com");
    // The sender's domain is unknown, so the server decides, and it is matched without regard to
    // case.
    p = ProviderForAnswers("camera@my-farm.example", "SMTP.GMAIL.COM");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name, "Gmail");
    // Neither the domain nor the server is known. Null is a normal answer here, and callers must
    // test for it.
    EXPECT_EQ(ProviderForAnswers("camera@my-farm.example", "mail.my-farm.example"), nullptr);
    // A fill for an unknown sender still carries the server's provider for its rule.
    const ProviderFill fill = ProviderFillForSender("camera@my-farm.example", {"smtp.gmail.com", "465", 1, ""}, {});
    ASSERT_NE(fill.provider, nullptr);
    EXPECT_EQ(fill.provider->name, "Gmail");
    // Having a provider does not mean having something to fill: the server is already in its
    // field, and the unknown sender gives no reason to change it.
    EXPECT_FALSE(fill.server);
}
}  // namespace
