// A refused sign-in in the provider's terms: every provider of the table with a rule has its
// advice, found by its server or by the sender's domain; Microsoft's and Google's own words
// pick theirs.
#include "mail/RefusalAdvice.h"
#include "mail/MailProviders.h"

#include <gtest/gtest.h>

namespace
{
// The reply names no provider, so any difference in the advice must come from the server or the
// sender passed with it.
const char* const kPlainRefusal = "535 5.7.8 Authentication credentials invalid";

// Walks the provider table itself, so a new entry is checked without touching this test. The
// sender-only advice is the reference the server lookups are compared with.
TEST(RefusalAdviceTest, EveryProviderWithARuleHasItsAdviceByServerAndBySender)
{
    for (const MailProvider& p : MailProviders()) {
        SCOPED_TRACE(p.name);
        // Needs at least one domain in every entry, since front() on an empty list is undefined;
        // only the first domain is tried.
        const std::string sender = "camera@" + p.domains.front();
        // "localhost" stands for a server outside the table, leaving the sender's domain as the
        // only way to find the provider.
        const std::string bySender = SignInRefusalAdvice("localhost", sender, 535, kPlainRefusal);
        if (p.rule == ProviderRule::None) {
            EXPECT_EQ(bySender, "");
            continue;
        }
        EXPECT_NE(bySender.find(p.name), std::string::npos) << bySender;
        // By its server too, where the server is its own (Verizon's is AOL's).
        if (!p.server.empty() && ProviderForServer(p.server) == &p) {
            // Here example.com matches no provider, so the server alone must lead to the very same
            // text.
            EXPECT_EQ(SignInRefusalAdvice(p.server, "camera@example.com", 535, kPlainRefusal), bySender);
        }
        if (!p.server.empty()) {
            // With both given, the sender's entry must win even where the server belongs to
            // another one: a Verizon sender on AOL's server still gets Verizon's advice.
            EXPECT_EQ(SignInRefusalAdvice(p.server, sender, 535, kPlainRefusal), bySender);
        }
        // Where the camera cannot send at all, the advice is the rule's text and nothing more; for
        // other rules the name check above suffices.
        if (CameraCannotSend(p.rule)) {
            EXPECT_EQ(bySender, ProviderRuleText(p));
        }
    }
    EXPECT_EQ(SignInRefusalAdvice("mail.example.com", "camera@example.com", 535, kPlainRefusal), "");
}

TEST(RefusalAdviceTest, TheProvidersOwnWordsPickTheirAdvice)
{
    // The code alone cannot decide: two smtp.office365.com rows both carry 535 5.7.139 and differ
    // only in the words after it. The same "basic authentication is disabled" reply gives other
    // advice for smtp-mail.outlook.com with a live.com sender.
    const struct
    {
        const char* server;
        const char* sender;
        int code;
        const char* reply;
        const char* advice;  // its start
    } cases[] = {
        {"smtp.gmail.com", "camera@example.com", 535,
         "535 5.7.8 Username and Password not accepted. Learn more at 5.7.8 https://support.google.com/mail/?p=BadCredentials",
         "Gmail refused the password: it needs an app password, not your usual one."},
        {"smtp.gmail.com", "", 534, "534 5.7.14 Please log in via your web browser and then try again.",
         "Google held back the sign-in: sign in to Gmail once in a web browser"},
        {"smtp.office365.com", "camera@farm.example", 535,
         "535 5.7.139 Authentication unsuccessful, SmtpClientAuthentication is disabled for the Tenant.",
         "Microsoft 365 refused the sign-in: authenticated SMTP (SMTP AUTH) is turned off"},
        {"smtp.office365.com", "camera@farm.example", 550,
         "550 5.7.30 Basic authentication is not supported for Client Submission",
         "Microsoft 365 refused the sign-in: it no longer takes a password"},
        {"smtp.office365.com", "camera@farm.example", 535,
         "535 5.7.139 Authentication unsuccessful, basic authentication is disabled.",
         "Microsoft 365 refused the sign-in: password sign-in (basic authentication) is blocked"},
        {"smtp-mail.outlook.com", "camera@live.com", 535,
         "535 5.7.139 Authentication unsuccessful, basic authentication is disabled.",
         "Outlook.com no longer lets devices sign in with a password"},
        {"smtp-mail.outlook.com", "camera@live.com", 535, "535 5.7.3 Authentication unsuccessful",
         "Outlook.com no longer lets devices sign in with a password"},
        {"smtp.mail.me.com", "camera@icloud.com", 535, "535 5.7.8 Error: authentication failed",
         "iCloud Mail refused the password: it needs an app-specific password"},
        {"smtp.web.de", "camera@web.de", 535, "535 Authentication credentials invalid",
         "WEB.DE refused the sign-in: check the password, and that access for mail programs is turned on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        const std::string advice = SignInRefusalAdvice(c.server, c.sender, c.code, c.reply);
        // Searching backwards from position 0 can match only at the start, so 0 means the advice
        // begins with the expected text; its ending may change freely.
        EXPECT_EQ(advice.rfind(c.advice, 0), 0u) << advice;
    }
}
}  // namespace
