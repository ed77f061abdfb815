// The checks before saving: which lines the report gets, in which order, and which captions.
#include "wizard/logic/ValidationRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
const std::string kApnLine = "\r\n- Missing a valid APN for your cellular account";
const std::string kServerLine = "\r\n- Missing the SMTP server address";
const std::string kSenderLine =
    "\r\n- Missing the SMTP sender email address and user name. Must include at least one.";
const std::string kPasswordLine = "\r\n- Missing the SMTP account password";
const std::string kPortLine = "\r\n- Missing the SMTP server port";
const std::string kPortRangeLine = "\r\n- The SMTP server port must be 65535 or less";
const std::string kRecipientLine = "\r\n- Missing at least one SMTP recipient email address";
const std::string kProxyPortRangeLine = "\r\n- The MMS proxy port must be 65535 or less";

AnswersToCheck CompleteSmtpAnswers()
{
    AnswersToCheck a;
    a.apn = "vzwinternet";
    a.smtpDelivery = true;
    a.smtpServer = "smtp.example.com";
    a.senderEmail = "camera@example.com";
    a.smtpUser = "";
    a.smtpPassword = "secret";
    a.smtpPort = "465";
    a.recipientEmail1 = "me@example.com";
    a.recipientEmail2 = "";
    return a;
}

CaptionSet Captions(std::initializer_list<Caption> list)
{
    CaptionSet set;
    for (Caption c : list)
        set.set(CaptionIndex(c));
    return set;
}

const CaptionSet kSmtpRoute = Captions({Caption::Apn, Caption::SmtpServer, Caption::SenderEmail,
                                        Caption::SmtpUser, Caption::SmtpPassword, Caption::SmtpPort,
                                        Caption::RecipientEmail1, Caption::RecipientEmail2});
const CaptionSet kMmsRoute = Captions({Caption::Apn, Caption::MmsProxyPort});

struct Case
{
    const char* name;
    std::function<void(AnswersToCheck&)> change;
    std::string report;
    CaptionSet marked;
};

TEST(ValidationRules, ReportLinesAndMarkedCaptions)
{
    const Case cases[] = {
        {"all present", [](AnswersToCheck&) {}, "", {}},
        {"APN only blanks", [](AnswersToCheck& a) { a.apn = " \t "; }, kApnLine,
         Captions({Caption::Apn})},
        {"APN with leading blanks", [](AnswersToCheck& a) { a.apn = "  apn"; }, "", {}},
        {"APN ending in a no-break space",
         [](AnswersToCheck& a) { a.apn = "\xC2\xA0"; }, "", {}},
        {"no server", [](AnswersToCheck& a) { a.smtpServer = "\r\n"; }, kServerLine,
         Captions({Caption::SmtpServer})},
        {"user name but no sender",
         [](AnswersToCheck& a) {
             a.senderEmail = "";
             a.smtpUser = "camuser";
         },
         "", {}},
        {"neither sender nor user name",
         [](AnswersToCheck& a) {
             a.senderEmail = " ";
             a.smtpUser = "";
         },
         kSenderLine, Captions({Caption::SenderEmail, Caption::SmtpUser})},
        {"no password", [](AnswersToCheck& a) { a.smtpPassword = ""; }, kPasswordLine,
         Captions({Caption::SmtpPassword})},
        {"port 0", [](AnswersToCheck& a) { a.smtpPort = "0"; }, kPortLine,
         Captions({Caption::SmtpPort})},
        {"port 00000", [](AnswersToCheck& a) { a.smtpPort = "00000"; }, kPortLine,
         Captions({Caption::SmtpPort})},
        {"port empty", [](AnswersToCheck& a) { a.smtpPort = ""; }, kPortLine,
         Captions({Caption::SmtpPort})},
        {"port with a trailing blank", [](AnswersToCheck& a) { a.smtpPort = "25 "; }, kPortLine,
         Captions({Caption::SmtpPort})},
        {"port 25", [](AnswersToCheck& a) { a.smtpPort = "25"; }, "", {}},
        {"port 65535", [](AnswersToCheck& a) { a.smtpPort = "65535"; }, "", {}},
        {"port 65536", [](AnswersToCheck& a) { a.smtpPort = "65536"; }, kPortRangeLine,
         Captions({Caption::SmtpPort})},
        {"port 99999", [](AnswersToCheck& a) { a.smtpPort = "99999"; }, kPortRangeLine,
         Captions({Caption::SmtpPort})},
        {"both recipients blank", [](AnswersToCheck& a) { a.recipientEmail1 = ""; },
         kRecipientLine, Captions({Caption::RecipientEmail1, Caption::RecipientEmail2})},
        {"second recipient only",
         [](AnswersToCheck& a) {
             a.recipientEmail1 = "";
             a.recipientEmail2 = "you@example.com";
         },
         "", {}},
        {"everything missing, in the order of the checks",
         [](AnswersToCheck& a) { a = AnswersToCheck{}; },
         kApnLine + kServerLine + kSenderLine + kPasswordLine + kPortLine + kRecipientLine,
         kSmtpRoute},
        {"MMS route with every delivery field empty",
         [](AnswersToCheck& a) {
             a = AnswersToCheck{};
             a.apn = "internet";
             a.smtpDelivery = false;
         },
         "", {}},
        {"MMS route with a proxy port of 70000",
         [](AnswersToCheck& a) {
             a.smtpDelivery = false;
             a.smtpPort = "";
             a.mmsProxyPort = "70000";
         },
         kProxyPortRangeLine, Captions({Caption::MmsProxyPort})},
        {"MMS route, no APN, proxy port 8080",
         [](AnswersToCheck& a) {
             a.smtpDelivery = false;
             a.apn = "";
             a.mmsProxyPort = "8080";
         },
         kApnLine, Captions({Caption::Apn})},
        {"SMTP route ignores the proxy port", [](AnswersToCheck& a) { a.mmsProxyPort = "99999"; },
         "", {}},
    };
    for (const Case& c : cases) {
        AnswersToCheck answers = CompleteSmtpAnswers();
        c.change(answers);
        const CheckOutcome outcome = CheckAnswers(answers);
        EXPECT_EQ(outcome.report, c.report) << c.name;
        EXPECT_EQ(outcome.marked, c.marked) << c.name;
        EXPECT_EQ(outcome.checked, answers.smtpDelivery ? kSmtpRoute : kMmsRoute)
            << c.name;
    }
}

TEST(ValidationRules, BlankMeansEmptyOnceTrailingWhiteSpaceIsGone)
{
    const std::pair<const char*, bool> cases[] = {
        {"", true},          {" ", true},   {"\t\n\v\f\r ", true}, {"x", false},
        {"  x", false},      {"x  ", false}, {"\xC2\xA0", false},  {"\xC2\xA0 ", false},
    };
    for (auto [text, blank] : cases)
        EXPECT_EQ(IsBlank(text), blank) << '"' << text << '"';
}

TEST(ValidationRules, ErrorsPageTextIsTheHeaderAnEmptyLineAndTheItems)
{
    EXPECT_EQ(ErrorsPageText(kApnLine),
              "There are configuration errors that need be corrected before the file can be "
              "saved.\r\nGo back and fix these errors:\r\n\r\n- Missing a valid APN for your "
              "cellular account");
}

TEST(ValidationRules, PresetSummaryShowsBlankForEmptyValues)
{
    const PresetSummary other = PresetSummaryLines(0);
    EXPECT_EQ(other.apn, "APN: <blank>");
    EXPECT_EQ(other.userName, "User name: <blank>");
    EXPECT_EQ(other.password, "Password: <blank>");

    const PresetSummary verizon = PresetSummaryLines(5);
    EXPECT_EQ(verizon.apn, "APN: vzwinternet");
    EXPECT_EQ(verizon.userName, "User name: <blank>");
    EXPECT_EQ(verizon.password, "Password: <blank>");
}
}  // namespace
