// A record checked as the wizard checks its fields: the texts the fields would show, the
// route the radios would show, and the report's lines.
#include "answers/RecordAnswers.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
TEST(RecordAnswers, TheFieldsTextsAndRouteOfARecord)
{
    CellConfig record = FactoryRecord();
    StoreAnswerText(record, Answer::Pin, L"12");
    StoreAnswerText(record, Answer::RecipientEmail1, L"me@example.com");
    record.smtpPort = 0;
    record.mmsProxyPort = 8080;
    record.deliveryFlags = kDeliveryMmsBit | 0x0100;
    const AnswersToCheck answers = AnswersShownFor(record);
    EXPECT_FALSE(answers.smtpDelivery);
    EXPECT_EQ(answers[Answer::Pin], "12");
    EXPECT_EQ(answers[Answer::SmtpPort], "");  // 0 shows as an empty field
    EXPECT_EQ(answers[Answer::MmsProxyPort], "8080");
    // The MMS route's recipient fields show the same addresses.
    EXPECT_EQ(answers[Answer::MmsRecipientEmail1], "me@example.com");

    const std::vector<std::string> lines = ReportLines(CheckRecord(record).report);
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines)
        EXPECT_EQ(line.rfind("- ", 0), 0u) << line;
    EXPECT_EQ(ReportLines("\r\n- one\r\n- two"), (std::vector<std::string>{"- one", "- two"}));
    EXPECT_EQ(ReportLines(""), std::vector<std::string>{});
}

TEST(RecordAnswers, StoringClearsTheReservedWordAfterTheApnPassword)
{
    CellConfig record = FactoryRecord();
    std::memset(&record, 0x5A, sizeof record);
    CellConfig expected = record;
    expected.reserved82 = 0;
    ClearBytesNotSaved(record);
    EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
}
}  // namespace

namespace
{
// What the pages show of values their lists lack, and of no delivery route, is what storing
// them gives; everything else stays.
TEST(RecordAnswers, StoredAsTheWizardStoresWhatItsPagesShow)
{
    CellConfig record = FactoryRecord();
    std::memset(record.reserved638, 0x5A, sizeof record.reserved638);
    record.reserved82 = 0x1234;
    record.deliveryFlags = 0x0100;  // neither route: the pages show e-mail
    record.smtpSecurity = 7;
    record.mmsContext = 3;
    record.simPlanId = 9;
    StoreAnswerText(record, Answer::SmtpServer, L"smtp.example.com");
    CellConfig expected = record;
    expected.reserved82 = 0;
    expected.deliveryFlags = 0x0101;
    expected.smtpSecurity = 0;
    expected.simPlanId = 1;  // the "Other" carrier's
    StoreAsTheWizardDoes(record);
    EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
}
}  // namespace
