// The table of answers: every row's field inside the record and apart from the others, keys
// that name one answer each, and rows whose caption, filter and check fit their field.
#include "answers/Answers.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstring>
#include <set>
#include <string>

namespace
{
bool Overlap(const RecordField& a, const RecordField& b)
{
    return a.offset < b.offset + b.width && b.offset < a.offset + a.width;
}

bool SameField(const RecordField& a, const RecordField& b)
{
    return a.offset == b.offset && a.width == b.width;
}

// The record's bytes as an array, to see which of them an operation changed.
std::array<unsigned char, sizeof(CellConfig)> Bytes(const CellConfig& record)
{
    std::array<unsigned char, sizeof(CellConfig)> bytes{};
    std::memcpy(bytes.data(), &record, bytes.size());
    return bytes;
}

CellConfig FilledRecord(unsigned char fill)
{
    CellConfig record;
    std::memset(&record, fill, sizeof record);
    return record;
}

// The bytes that differ between two records lie inside `field`.
void ExpectChangeInside(const CellConfig& before, const CellConfig& after, const RecordField& field, const char* key)
{
    const auto a = Bytes(before);
    const auto b = Bytes(after);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (i < field.offset || i >= field.offset + field.width) {
            EXPECT_EQ(a[i], b[i]) << key << ": byte " << i << " outside its field changed";
        }
}

const char* Name(const AnswerRow& row)
{
    return row.key ? row.key : row.reportName;
}

// The rows sharing a field: the e-mail route's control and the MMS route's, one of them keyed.
bool SharesFieldOnOtherRoute(const AnswerRow& a, const AnswerRow& b)
{
    return SameField(a.field, b.field) &&
           ((a.route == Route::Smtp && b.route == Route::Mms) || (a.route == Route::Mms && b.route == Route::Smtp)) &&
           ((a.key == nullptr) != (b.key == nullptr)) && a.kind == b.kind;
}

TEST(Answers, EveryFieldLiesInThePayloadAndNoTwoAnswersShareBytes)
{
    for (const AnswerRow& row : kAnswers) {
        EXPECT_GE(row.field.offset, sizeof(CellConfigHeader)) << Name(row);
        EXPECT_GT(row.field.width, 0u) << Name(row);
        EXPECT_LE(row.field.offset + row.field.width, kCellConfigSize) << Name(row);
    }
    for (std::size_t i = 0; i < kAnswerCount; ++i)
        for (std::size_t j = i + 1; j < kAnswerCount; ++j) {
            const AnswerRow& a = kAnswers[i];
            const AnswerRow& b = kAnswers[j];
            if (Overlap(a.field, b.field)) {
                EXPECT_TRUE(SharesFieldOnOtherRoute(a, b)) << Name(a) << " and " << Name(b) << " overlap";
            }
        }
}

// The reserved fields stay the record's own: no answer reaches into them.
TEST(Answers, NoAnswerReachesIntoTheReservedFields)
{
    const RecordField reserved[] = {RECORD_FIELD(reserved82), RECORD_FIELD(reserved262), RECORD_FIELD(reserved434),
                                    RECORD_FIELD(reserved638)};
    for (const AnswerRow& row : kAnswers)
        for (const RecordField& r : reserved)
            EXPECT_FALSE(Overlap(row.field, r)) << Name(row) << " at " << r.offset;
}

// Keys are what settings files and the command line name answers by: one per record field,
// "group.name" in lower case.
TEST(Answers, KeysAreUniqueAndReadable)
{
    std::set<std::string> keys;
    for (const AnswerRow& row : kAnswers) {
        if (!row.key) {
            EXPECT_NE(FieldSharedWith(row), row.id) << Name(row) << " has no key of its own";
            EXPECT_NE(RowOf(FieldSharedWith(row)).key, nullptr) << Name(row);
            continue;
        }
        const std::string key = row.key;
        EXPECT_TRUE(keys.insert(key).second) << key << " twice";
        const std::size_t dot = key.find('.');
        ASSERT_NE(dot, std::string::npos) << key;
        EXPECT_GT(dot, 0u) << key;
        EXPECT_LT(dot + 1, key.size()) << key;
        EXPECT_EQ(key.find('.', dot + 1), std::string::npos) << key;
        for (char c : key)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
                        c == '_' || c == '.')
                << key;
    }
}

// What the row says of its control fits the record's field it fills.
TEST(Answers, EachRowFitsItsRecordField)
{
    for (const AnswerRow& row : kAnswers) {
        const char* name = Name(row);
        switch (row.kind) {
        case AnswerKind::Text:
            EXPECT_NE(row.filter, FilterKind::Port) << name;
            EXPECT_NE(row.check, Check::Port) << name;
            EXPECT_EQ(MaxLength(row), row.field.width) << name;
            break;
        case AnswerKind::Number:
            EXPECT_EQ(row.field.width, 2u) << name;
            EXPECT_EQ(row.filter, FilterKind::Port) << name;
            EXPECT_EQ(row.check, Check::Port) << name;
            EXPECT_EQ(MaxLength(row), 5u) << name;  // "65535"
            break;
        case AnswerKind::Choice:
            EXPECT_EQ(row.field.width, 2u) << name;
            ASSERT_NE(row.choice, nullptr) << name;
            EXPECT_FALSE(row.choice->names().empty()) << name;
            break;
        case AnswerKind::Plan:
        case AnswerKind::DeliveryMethod:
            EXPECT_EQ(row.field.width, 2u) << name;
            break;
        case AnswerKind::KeptText:
            EXPECT_EQ(row.page, kNoPage) << name;
            break;
        }
        EXPECT_EQ(row.choice != nullptr, row.kind == AnswerKind::Choice) << name;
        if (row.check == Check::Pin) {
            EXPECT_EQ(row.filter, FilterKind::Digits) << name;
            EXPECT_GE(row.field.width, 8u) << name << " must hold an 8-digit PIN";
        }
        // Every answer has the name a report gives it (a checked field's, a difference line's).
        EXPECT_NE(row.reportName, nullptr) << name;
        if (row.check != Check::None) {
            EXPECT_NE(row.kind, AnswerKind::Choice) << name;
        }
        if (row.secrecy == Secrecy::SecretMasked) {
            EXPECT_TRUE(row.kind == AnswerKind::Text) << name;
        }
        // A field has a caption on a page; the answers moved by hand have neither.
        EXPECT_EQ(HasField(row), !CaptionText(row).empty()) << name;
        if (HasField(row))
            EXPECT_NE(row.page, kNoPage) << name;
        else
            EXPECT_EQ(row.accessKey, 0) << name;
    }
}

// A caption's access key is one of its letters, unique on its page, and none of the buttons'
// B, N, O and C.
TEST(Answers, AccessKeysAreUniqueOnTheirPageAndLeaveTheButtonsTheirs)
{
    for (const AnswerRow& row : kAnswers) {
        if (!HasField(row))
            continue;
        const std::string caption = CaptionText(row);
        ASSERT_NE(row.accessKey, 0) << caption;
        EXPECT_NE(caption.find(row.accessKey), std::string::npos) << caption;
        const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(row.accessKey)));
        EXPECT_EQ(std::string("bnoc").find(key), std::string::npos) << caption;
        for (const AnswerRow& other : kAnswers)
            if (&other != &row && other.page == row.page && HasField(other)) {
                EXPECT_NE(key, std::tolower(static_cast<unsigned char>(other.accessKey)))
                    << caption << " and " << CaptionText(other);
            }
    }
}

// Secrets are what the next readers of the table must not show or log: the PIN and the
// passwords, and nothing else.
TEST(Answers, ThePinAndThePasswordsAreSecret)
{
    const std::set<Answer> secret = {Answer::Pin, Answer::ApnPassword, Answer::SmtpPassword, Answer::MmsPassword};
    for (const AnswerRow& row : kAnswers)
        EXPECT_EQ(row.secrecy != Secrecy::Plain, secret.count(row.id) == 1) << Name(row);
}

// Through the table and back, for every answer: the text or value arrives whole in the
// record, fills its field, and changes no byte outside it.
TEST(Answers, EveryAnswerRoundTripsThroughItsOwnBytes)
{
    for (const AnswerRow& row : kAnswers) {
        const char* name = Name(row);
        const CellConfig before = FilledRecord(0xA5);
        CellConfig record = before;
        if (row.kind == AnswerKind::Text || row.kind == AnswerKind::KeptText) {
            std::wstring full;
            for (std::size_t i = 0; i < row.field.width; ++i)
                full.push_back(static_cast<wchar_t>(L'0' + i % 10));
            StoreAnswerText(record, row.id, full + L"X");  // one too many: cut to the width
            EXPECT_EQ(ShowAnswerText(record, row.id), full) << name;
            ExpectChangeInside(before, record, row.field, name);

            StoreAnswerText(record, row.id, L"ab");
            EXPECT_EQ(ShowAnswerText(record, row.id), L"ab") << name;
            const auto bytes = Bytes(record);
            for (std::size_t i = row.field.offset + 2; i < row.field.offset + row.field.width; ++i)
                EXPECT_EQ(bytes[i], 0) << name << ": padding at " << i;
        } else {
            SetAnswerValue(record, row.id, 0x1234);
            EXPECT_EQ(AnswerValue(record, row.id), 0x1234) << name;
            const auto bytes = Bytes(record);
            EXPECT_EQ(bytes[row.field.offset], 0x34) << name << ": little-endian";
            EXPECT_EQ(bytes[row.field.offset + 1], 0x12) << name;
            ExpectChangeInside(before, record, row.field, name);
        }
    }
}

// The record's own members and the table agree: storing through a row is storing in the
// member the wizard's pages and the checks mean.
TEST(Answers, RowsReachTheMembersTheyName)
{
    CellConfig record{};
    StoreAnswerText(record, Answer::SmtpServer, L"smtp.example.com");
    EXPECT_STREQ(record.smtpServer, "smtp.example.com");
    StoreAnswerText(record, Answer::MmsRecipientEmail2, L"you@example.com");
    EXPECT_STREQ(record.recipientEmail2, "you@example.com");
    SetAnswerValue(record, Answer::MmsProxyPort, 8080);
    EXPECT_EQ(record.mmsProxyPort, 8080);
    SetAnswerValue(record, Answer::SimPlan, 4);
    EXPECT_EQ(record.simPlanId, 4);
}

// The MMS route's recipient fields store only on that route, the e-mail route's on every
// other; every other answer is stored whichever route.
TEST(Answers, SharedRecipientFieldsStoreFromTheChosenRouteOnly)
{
    for (const AnswerRow& row : kAnswers) {
        const Answer shared = FieldSharedWith(row);
        if (shared == row.id) {
            EXPECT_TRUE(StoredOnRoute(row, false) && StoredOnRoute(row, true)) << Name(row);
            continue;
        }
        EXPECT_EQ(StoredOnRoute(row, true), row.route == Route::Mms) << Name(row);
        EXPECT_EQ(StoredOnRoute(row, false), row.route == Route::Smtp) << Name(row);
    }
    EXPECT_EQ(FieldSharedWith(RowOf(Answer::MmsRecipientEmail1)), Answer::RecipientEmail1);
    EXPECT_EQ(FieldSharedWith(RowOf(Answer::RecipientEmail2)), Answer::MmsRecipientEmail2);
}
}  // namespace
