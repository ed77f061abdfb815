// What a card holds beside the answers to be saved: which answers differ (and that nothing
// else counts), the line the save page shows, and the summary's rows with secrets hidden.
#include "answers/CardDifference.h"

#include "host/Translate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// E-mail delivery with the common answers filled in.
CellConfig Answers()
{
    // The braces zero the whole record, so texts not filled in are empty and smtpSecurity is 0.
    // The tests rely on that when they expect a changed field to differ.
    CellConfig record{};
    record.header.version = kCellConfigVersion;
    record.header.payloadLength = static_cast<std::uint16_t>(kCellConfigPayloadSize);
    std::strcpy(record.carrierApn, "vzwinternet");
    std::strcpy(record.simPin, "1234");
    std::strcpy(record.smtpServer, "smtp.example.com");
    std::strcpy(record.smtpPassword, "secret");
    std::strcpy(record.recipientEmail1, "me@example.com");
    record.smtpPort = 465;
    record.simPlanId = 4;
    record.deliveryFlags = kDeliverySmtpBit;
    return record;
}

// A successful read carries the record and an empty reason; the failed and missing reads are
// written out in the test that needs them.
RecordRead Loaded(const CellConfig& record)
{
    return {RecordRead::Loaded, record, {}};
}

// The order of the answers is kept, so comparing these names also checks the page order.
std::vector<std::string> Names(const std::vector<Answer>& answers)
{
    std::vector<std::string> names;
    for (const Answer a : answers)
        names.push_back(AnswerName(a));
    return names;
}

// Each row edits a copy of the record to be saved, so the expected list is exactly what that edit
// should cause. Bytes after a terminator don't count: "vzwinternet" ends at index 11, and the row
// writes at index 20. Delivery flags of 0x8001 must still count as the same delivery.
TEST(CardDifferenceTest, OnlyAnswersCountAndEachDifferingAnswerIsNamedInPageOrder)
{
    const CellConfig toSave = Answers();
    struct Case
    {
        const char* what;
        // A lambda without captures converts to this plain function pointer, so every row can
        // carry its own edit.
        void (*change)(CellConfig&);
        std::vector<std::string> differing;
    };
    const Case cases[] = {
        {"nothing", [](CellConfig&) {}, {}},
        {"the reserved bytes",
         [](CellConfig& r) {
             // All reserved ranges are changed at once, so comparing the records byte by byte
             // would fail this row.
             r.reserved82 = 7;
             std::memset(r.reserved262, 0xAA, sizeof r.reserved262);
             std::memset(r.reserved434, 0xAA, sizeof r.reserved434);
             std::memset(r.reserved638, 0xAA, sizeof r.reserved638);
         },
         {}},
        {"bytes after a text's end", [](CellConfig& r) { r.carrierApn[20] = 'x'; }, {}},
        {"delivery flags the program does not set", [](CellConfig& r) { r.deliveryFlags = 0x8001; }, {}},
        {"the PIN", [](CellConfig& r) { std::strcpy(r.simPin, "4321"); }, {"SIM PIN"}},
        {"three answers, named in page order",
         [](CellConfig& r) {
             // The edits run in the reverse of the expected order, so the order has to come from
             // the comparison. Emptying the PIN counts as a difference like any other change.
             std::strcpy(r.smtpServer, "mail.example.org");
             std::strcpy(r.simPin, "");
             std::strcpy(r.carrierApn, "internet");
         },
         {"APN", "SIM PIN", "SMTP server address"}},
        {"the answers without a report name",
         [](CellConfig& r) {
             // The record to be saved goes by e-mail, yet the MMS context number is expected in
             // the list: an answer of the other route still counts when it differs.
             r.simPlanId = 2;
             r.deliveryFlags = kDeliveryMmsBit;
             r.smtpSecurity = 2;
             r.mmsContext = 3;
             std::strcpy(r.customServer, "camera.example.net");
         },
         {"SIM plan", "Delivery method", "SMTP security type", "MMS context number", "Custom server"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CellConfig card = toSave;
        c.change(card);
        // The card's side comes first and the record to be saved second.
        const CardContents contents = CompareWithCard(Loaded(card), toSave);
        // The kind must agree with the list: Same goes with an empty one, Differs with at least
        // one answer.
        EXPECT_EQ(contents.kind, c.differing.empty() ? CardContents::Same : CardContents::Differs);
        EXPECT_EQ(Names(contents.differing), c.differing);
    }
}

// The recipient addresses are one field asked on both routes: compared once, and named as
// the route being saved asks for them.
TEST(CardDifferenceTest, AFieldSharedByTheRoutesCountsOnceUnderTheSavedRoutesName)
{
    for (const bool mms : {false, true}) {
        SCOPED_TRACE(mms);
        CellConfig toSave = Answers();
        toSave.deliveryFlags = mms ? kDeliveryMmsBit : kDeliverySmtpBit;
        // The card is copied after the route is set, so both sides use the same one. Otherwise
        // "Delivery method" would join the list and the single expected name would not match.
        CellConfig card = toSave;
        std::strcpy(card.recipientEmail1, "other@example.com");
        const CardContents contents = CompareWithCard(Loaded(card), toSave);
        EXPECT_EQ(Names(contents.differing), std::vector<std::string>{mms ? "Recipient email #1" : "Email address #1"});
        // The address has two Answer values, one for each route, and the record's delivery flags
        // decide which is compared. For e-mail the counts are 1 and 0, for MMS 0 and 1; listing
        // both would report one change twice.
        const std::vector<Answer> compared = ComparedAnswers(toSave);
        EXPECT_EQ(std::count(compared.begin(), compared.end(), Answer::RecipientEmail1), mms ? 0 : 1);
        EXPECT_EQ(std::count(compared.begin(), compared.end(), Answer::MmsRecipientEmail1), mms ? 1 : 0);
    }
}

// Up to four differing answers are all named. From five on, the first three are named and the rest
// counted: five give "2 other answers" and six give "3 other answers", so the counted wording
// starts at a plural. One answer takes "differs", several take "differ". With no file the line is
// empty.
TEST(CardDifferenceTest, TheLineSaysWhatTheCardHoldsInOneLine)
{
    struct Case
    {
        const char* what;
        // The braces in the rows fill the kind, the differing answers and the reason, in that
        // order; the reason is filled only for an unreadable file.
        CardContents contents;
        std::string line;
    };
    using A = Answer;
    const Case cases[] = {
        {"no file", {CardContents::NoFile, {}, {}}, ""},
        {"the same", {CardContents::Same, {}, {}}, "This card already holds these settings."},
        {"one", {CardContents::Differs, {A::Pin}, {}}, "This card holds other settings: SIM PIN differs."},
        {"two",
         {CardContents::Differs, {A::Apn, A::Pin}, {}},
         "This card holds other settings: APN and SIM PIN differ."},
        {"three",
         {CardContents::Differs, {A::Apn, A::Pin, A::SmtpServer}, {}},
         "This card holds other settings: APN, SIM PIN and SMTP server address differ."},
        {"four, all named",
         {CardContents::Differs, {A::Apn, A::ApnUser, A::Pin, A::SmtpServer}, {}},
         "This card holds other settings: APN, APN user name, SIM PIN and SMTP server address differ."},
        {"six, three named",
         {CardContents::Differs, {A::Apn, A::ApnUser, A::Pin, A::SmtpServer, A::SmtpPort, A::SenderEmail}, {}},
         "This card holds other settings: APN, APN user name, SIM PIN and 3 other answers differ."},
        {"five, three named",
         {CardContents::Differs, {A::Apn, A::ApnUser, A::Pin, A::SmtpServer, A::SmtpPort}, {}},
         "This card holds other settings: APN, APN user name, SIM PIN and 2 other answers differ."},
        {"unreadable",
         {CardContents::Unreadable, {}, "The file is too short to be a settings file"},
         "This card holds a file that cannot be read as settings: The file is too short to be a settings "
         "file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = CardContentsLine(c.contents);
        EXPECT_EQ(line, c.line);
        // The page has a single line for this text, so a line break must not slip in, not even
        // through a reason.
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
}

// A failed read and a missing file are told apart: the first keeps the reader's reason for the
// line to show, the second is simply NoFile.
TEST(CardDifferenceTest, AFileThatIsNoSettingsOrNoFileAtAllIsNoComparison)
{
    const CellConfig toSave = Answers();
    // The record beside the reason is empty and would differ from the one to be saved in many
    // answers. The empty list checked below shows that it was not compared.
    const CardContents failed =
        CompareWithCard({RecordRead::Failed, {}, "The file's format version is 2, not 1"}, toSave);
    EXPECT_EQ(failed.kind, CardContents::Unreadable);
    EXPECT_EQ(failed.reason, "The file's format version is 2, not 1");
    EXPECT_TRUE(failed.differing.empty());
    EXPECT_EQ(CompareWithCard({RecordRead::Missing, {}, {}}, toSave).kind, CardContents::NoFile);
}

// The card gets exactly five changed fields, and each should give one marked row. Besides the
// marks, the rows must show stored values as the page words them and keep the PIN and password out
// of sight.
TEST(CardDifferenceTest, TheSummaryShowsBothSidesMarksDifferencesAndHidesSecrets)
{
    const CellConfig toSave = Answers();
    CellConfig card = toSave;
    std::strcpy(card.simPin, "9999");
    std::strcpy(card.smtpPassword, "");
    card.smtpSecurity = 1;
    std::strcpy(card.carrierApn, "caf\xe9");     // a narrow character beyond ASCII
    std::strcpy(card.mmsc, "mmsc.example.com");  // another route's answer

    const CarrierLabels labels{"United States", "Verizon"};
    // The labels passed in belong to the record to be saved; the card's own pair is worked out
    // first, from both records and those labels.
    const std::vector<SummaryRow> rows = SummaryRows(card, CardLabelsBeside(card, toSave, labels), toSave, labels);
    // Captions repeat on the page, so nth picks among rows of the same name, counting from 0. The
    // name is tested first, so nth goes down only on a match: row("Password", 1) skips one
    // Password row and returns the next.
    auto row = [&rows](const std::string& name, int nth = 0) {
        for (const SummaryRow& r : rows)
            if (r.name == name && nth-- == 0)
                return r;
        // The failure is recorded without stopping the test, and an empty row is returned so that
        // the checks after it can still run.
        ADD_FAILURE() << "no row " << name;
        return SummaryRow{};
    };
    // The page's own choice for the plan, the radios for the country and carrier.
    EXPECT_EQ(row("Where did you get your SIM Card?").onCard, "From my cellular carrier");
    EXPECT_EQ(row("Which country are you in?").onCard, "United States");
    const SummaryRow carrier = row("What carrier/plan are you using?");
    EXPECT_EQ(carrier.toSave, "Verizon");
    EXPECT_EQ(carrier.onCard, "Verizon") << "an APN of its own on Verizon's plan";
    EXPECT_FALSE(carrier.differs);
    const SummaryRow pin = row("PIN");
    EXPECT_EQ(pin.heading, "Is your SIM locked with a PIN?");
    EXPECT_TRUE(pin.differs);
    EXPECT_EQ(pin.onCard, "set") << "the card's PIN is not shown";
    // The wording says that the two PINs differ without showing either. Had both sides just read
    // "set", the marked row would look the same on each.
    EXPECT_EQ(pin.toSave, "set, a different one");
    // An earlier row has the same caption, so the second one is asked for, and its Answer value is
    // checked to be sure it is the SMTP password.
    const SummaryRow password = row("Password", 1);
    EXPECT_EQ(password.answer, Answer::SmtpPassword);
    EXPECT_TRUE(password.differs);
    EXPECT_EQ(password.onCard, "") << "an empty password shows as empty";
    EXPECT_EQ(password.toSave, "set");
    const SummaryRow apn = row("APN");
    EXPECT_EQ(apn.heading, "Carrier Settings");
    EXPECT_TRUE(apn.underHeading);
    // The single byte E9 in the record must come out as the two UTF-8 bytes C3 A9.
    EXPECT_EQ(apn.onCard, "caf\xc3\xa9");
    EXPECT_EQ(apn.toSave, "vzwinternet");
    EXPECT_EQ(row("Security type").onCard, "SSL (Typically port 465)");
    // The record to be saved never set its security, so this is the wording for 0; the card's 1 is
    // the SSL choice.
    EXPECT_EQ(row("Security type").toSave, "No Security (Typically port 25)");
    EXPECT_EQ(row("Port number").onCard, "465");
    EXPECT_FALSE(row("Port number").differs);
    // The caption has a line break before its bracket, which the row's name shows as a space.
    EXPECT_EQ(row("Account user name (if different than email)").heading, "");
    EXPECT_EQ(row("How do you want the images delivered?").onCard, "Email with SMTP");
    // The MMS route's answers only where they differ: the line names them.
    EXPECT_EQ(row("MMSC").heading, "MMS Settings");
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const SummaryRow& r) { return r.answer == Answer::MmsApn; }),
              0);
    const auto differing = std::count_if(rows.begin(), rows.end(), [](const SummaryRow& r) { return r.differs; });
    // The total catches what the checks by name cannot: an extra row marked as different.
    EXPECT_EQ(differing, 5);  // APN, PIN, security type, password, MMSC
}

// A caption that marks its access key, as translated ones do, is named without the mark.
TEST(CardDifferenceTest, AnAnswersNameCarriesNoAccessKeyMark)
{
    // The translators stay in force until they are replaced, and SummaryRows picks them up without
    // being passed them.
    SetTranslators(
        [](const char* text) -> std::string {
            // Copying into a string makes the comparisons below compare text; comparing the
            // pointers would not.
            const std::string english = text;
            // The mark sits inside the word, and C2 A0 is a no-break space before the colon. Mark,
            // space and colon must all go, leaving "APN".
            if (english == "APN:")
                return "AP&N\xC2\xA0:";
            // A doubled ampersand stands for a real one, so "R&&D" must become "R&D" while the
            // single mark before "utilisateur" disappears. The line break turns into a space.
            if (english == "Account user name\r\n(if different than email):")
                return "Nom d'&utilisateur R&&D\r\n(s'il diff\xC3\xA8re)\xC2\xA0:";
            return english;
        },
        [](const char* one, const char* many, unsigned long n) -> std::string { return n == 1 ? one : many; });
    const CellConfig toSave = Answers();
    const CarrierLabels labels{"United States", "Verizon"};
    std::vector<std::string> names;
    for (const SummaryRow& row : SummaryRows(toSave, labels, toSave, labels))
        names.push_back(row.name);
    // The translators are removed before the checks, so the tests that run later get their English
    // captions again.
    SetTranslators(nullptr, nullptr);
    EXPECT_NE(std::find(names.begin(), names.end(), "APN"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Nom d'utilisateur R&D (s'il diff\xC3\xA8re)"), names.end());
}

// The same settings on both sides: the country and carrier are the ones shown, and nothing
// differs, whatever the record alone would show.
TEST(CardDifferenceTest, TheSameCarrierSettingsShowTheSameCountryAndCarrier)
{
    CellConfig toSave = Answers();
    std::strcpy(toSave.carrierApn, "own.apn");
    const CarrierLabels labels{"Canada", "Other"};
    // The same record is passed for both sides, so the card must get back exactly the labels
    // given, even with an APN of its own.
    const CarrierLabels card = CardLabelsBeside(toSave, toSave, labels);
    EXPECT_EQ(card.country, "Canada");
    EXPECT_EQ(card.carrier, "Other");
    for (const SummaryRow& row : SummaryRows(toSave, card, toSave, labels))
        EXPECT_FALSE(row.differs) << row.name;
}
}  // namespace
