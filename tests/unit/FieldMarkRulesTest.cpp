// The rules behind the marks at the fields: which field each report line leads to, what a
// marked field says, which values are refused as soon as the user leaves their field, and
// the contrast of the caption red.
#include "answers/ValidationRules.h"
#include "colour/Contrast.h"

#include "CompleteSmtpAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(FieldMarkRules, EachReportLineLeadsToTheFirstFieldItMarks)
{
    AnswersToCheck a = CompleteSmtpAnswers();
    a[Answer::Apn] = " ";
    a[Answer::SenderEmail] = "";
    a[Answer::RecipientEmail1] = "";
    a[Answer::Pin] = "12";
    a[Answer::MmsProxyPort] = "70000";  // off the route, still checked
    const CheckOutcome outcome = CheckAnswers(a);

    std::string joined;
    std::vector<Answer> fields;
    for (const ReportLine& line : outcome.lines) {
        joined += line.text;
        fields.push_back(line.field);
    }
    EXPECT_EQ(joined, outcome.report) << "the lines are the report, in its order";
    EXPECT_EQ(fields, (std::vector<Answer>{Answer::Apn, Answer::SenderEmail, Answer::RecipientEmail1, Answer::Pin,
                                           Answer::MmsProxyPort}));
    // A line shared by two fields is the mark of both, without its line break and dash.
    const std::string sender = "Missing the SMTP sender email address and user name. Must include at least one.";
    EXPECT_EQ(outcome.why[AnswerIndex(Answer::SenderEmail)], sender);
    EXPECT_EQ(outcome.why[AnswerIndex(Answer::SmtpUser)], sender);
    EXPECT_EQ(outcome.why[AnswerIndex(Answer::RecipientEmail2)], "Missing at least one SMTP recipient email address");
    EXPECT_EQ(outcome.why[AnswerIndex(Answer::SmtpServer)], "");
}

TEST(FieldMarkRules, AMarkSaysWhatIsWrongWithTheValueItHolds)
{
    struct Case
    {
        Answer field;
        const char* text;
        const char* mark;
    };
    const Case cases[] = {
        {Answer::SmtpPort, "", "Missing the SMTP server port"},
        // The report calls a port of 0 missing; at the field the value itself is refused.
        {Answer::SmtpPort, "0", "The SMTP server port must be a whole number from 1 to 65535"},
        {Answer::SmtpPort, "70000", "The SMTP server port must be a whole number from 1 to 65535"},
        {Answer::SmtpPort, "465", ""},
        {Answer::Pin, "123", "The SIM PIN must be 4 to 8 digits"},
        {Answer::RecipientEmail2, "you.example.com", "Email address #2 is not a valid email address"},
        {Answer::SmtpServer, "", "Missing the SMTP server address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(RowOf(c.field).key ? RowOf(c.field).key : "") + " " + c.text);
        AnswersToCheck a = CompleteSmtpAnswers();
        a[c.field] = c.text;
        EXPECT_EQ(MarkReason(CheckAnswers(a), a, c.field), c.mark);
    }
}

// Only a value that the checks before saving refuse and that no other answer can make good
// is reported when the user leaves its field; a blank field may still be filled in.
TEST(FieldMarkRules, LeavingAFieldReportsOnlyAValueThatCanNeverWork)
{
    struct Case
    {
        bool smtp;
        Answer field;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {true, Answer::SenderEmail, "camera.example.com", "Sender email address is not a valid email address"},
        {true, Answer::RecipientEmail1, "me@example", "Email address #1 is not a valid email address"},
        {true, Answer::RecipientEmail1, "me@example.com", ""},
        {true, Answer::SmtpUser, "camera.example.com", ""},  // a user name need not be an address
        {true, Answer::SmtpPort, "0", "The SMTP server port must be a whole number from 1 to 65535"},
        {true, Answer::SmtpPort, "65536", "The SMTP server port must be a whole number from 1 to 65535"},
        {true, Answer::SmtpPort, "65535", ""},
        {true, Answer::SmtpPort, "", ""},  // missing, but it may still be filled in
        {true, Answer::Pin, "123", "The SIM PIN must be 4 to 8 digits"},
        {true, Answer::Pin, "123456789", "The SIM PIN must be 4 to 8 digits"},
        {true, Answer::Pin, "1234", ""},
        {true, Answer::Pin, "", ""},
        {true, Answer::SmtpServer, "", ""},
        {true, Answer::SmtpPassword, " ", ""},
        {true, Answer::Apn, "\xC3\xA9t\xC3\xA9", "APN can only hold English letters, digits and the usual symbols"},
        // A proxy port of 0 is no proxy port, which the MMS route allows.
        {false, Answer::MmsProxyPort, "0", ""},
        {false, Answer::MmsProxyPort, "70000", "The MMS proxy port must be a whole number from 1 to 65535"},
        {false, Answer::MmsRecipientEmail1, "me", "Recipient email #1 is not a valid email address"},
        // A field of the other route is not checked, whatever it holds.
        {false, Answer::SenderEmail, "camera.example.com", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(RowOf(c.field).reportName) + " \"" + c.text + "\"");
        AnswersToCheck a = CompleteSmtpAnswers();
        a.smtpDelivery = c.smtp;
        a[c.field] = c.text;
        EXPECT_EQ(ReasonOnLeaving(a, c.field), c.reason);
    }
}

TEST(FieldMarkRules, TheErrorsPageHeaderIsTheReportsHeader)
{
    EXPECT_EQ(ErrorsPageHeader() + "\r\n- x", ErrorsPageText("\r\n- x"));
    EXPECT_EQ(LineText("\r\n- Missing the SMTP server port"), "Missing the SMTP server port");
}

TEST(Contrast, RatiosAsTheGuidelinesMeasureThem)
{
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    EXPECT_DOUBLE_EQ(ContrastRatio(black, white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(white, black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(white, white), 1.0);
    EXPECT_NEAR(ContrastRatio(Rgb{255, 0, 0}, white), 4.00, 0.01);
    EXPECT_NEAR(ContrastRatio(Rgb{118, 118, 118}, white), 4.54, 0.01);
}

TEST(Contrast, ARedIsMadeReadableOnLightAndDarkPages)
{
    struct Case
    {
        const char* name;
        Rgb wanted;
        Rgb background;
    };
    const Case cases[] = {
        {"stock red on Windows' grey", {255, 0, 0}, {240, 240, 240}},
        {"stock red on white", {255, 0, 0}, {255, 255, 255}},
        {"Adwaita's red on its light page", {204, 0, 0}, {246, 245, 244}},
        {"Adwaita's red on its dark page", {204, 0, 0}, {53, 53, 53}},
        {"stock red on black", {255, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rgb readable = ReadableOn(c.wanted, c.background);
        EXPECT_GE(ContrastRatio(readable, c.background), kReadableContrast);
        EXPECT_GT(readable.red, readable.green + 40) << "still a red";
        EXPECT_EQ(readable.green, readable.blue);
        if (ContrastRatio(c.wanted, c.background) >= kReadableContrast)
            EXPECT_EQ(readable, c.wanted) << "a readable colour is kept as it is";
        else
            EXPECT_LT(ContrastRatio(readable, c.background), kReadableContrast + 0.1) << "changed no more than needed";
    }
    // Adwaita's light red already reads, its dark one does not.
    EXPECT_EQ(ReadableOn({204, 0, 0}, {246, 245, 244}), (Rgb{204, 0, 0}));
    EXPECT_NE(ReadableOn({204, 0, 0}, {53, 53, 53}), (Rgb{204, 0, 0}));
}
}  // namespace
