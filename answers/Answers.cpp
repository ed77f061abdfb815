/*
 * Moves single answers in and out of a CellConfig record. The kAnswers row of an answer gives the
 * offset and width of its bytes; text goes through the field conversions, the other kinds are read
 * and written here as two bytes. The route helpers use the same table to decide which row speaks
 * for a field that two rows share.
 */
#include "answers/Answers.h"

#include "answers/FieldConversions.h"

#include <cassert>

namespace
{
char* BytesOf(CellConfig& record, const RecordField& field)
{
    return reinterpret_cast<char*>(&record) + field.offset;
}

const char* BytesOf(const CellConfig& record, const RecordField& field)
{
    return reinterpret_cast<const char*>(&record) + field.offset;
}

// The 16-bit answers: a number, a list's value, the plan or the delivery flags.
const RecordField& ValueField(Answer a)
{
    const AnswerRow& row = RowOf(a);
    assert(row.kind != AnswerKind::Text && row.kind != AnswerKind::KeptText);
    // AnswerValue and SetAnswerValue touch exactly two bytes, so a narrower field would spill into
    // its neighbour.
    assert(row.field.width == 2);
    return row.field;
}

const RecordField& TextField(Answer a)
{
    const AnswerRow& row = RowOf(a);
    assert(row.kind == AnswerKind::Text || row.kind == AnswerKind::KeptText);
    return row.field;
}
}  // namespace

std::string CaptionText(const AnswerRow& row)
{
    if (row.caption)
        return Tr(row.caption);
    if (row.choice)
        return Tr(row.choice->labelText);
    return {};
}

Answer FieldSharedWith(const AnswerRow& row)
{
    // Sharing is told by equal offsets, and the first other row found wins, so a field can have
    // two rows at most: RecipientEmail1 and MmsRecipientEmail1 find each other.
    for (const AnswerRow& other : kAnswers)
        if (other.id != row.id && other.field.offset == row.field.offset)
            return other.id;
    return row.id;
}

bool ShownOnRoute(const AnswerRow& row, bool smtpRoute)
{
    return row.route == Route::Both || (row.route == Route::Smtp) == smtpRoute;
}

bool StoredOnRoute(const AnswerRow& row, bool mmsRoute)
{
    if (FieldSharedWith(row) == row.id)
        return true;
    return (row.route == Route::Mms) == mmsRoute;
}

std::wstring ShowAnswerText(const CellConfig& record, Answer a)
{
    const RecordField& field = TextField(a);
    return ShowTextField(BytesOf(record, field), field.width);
}

void StoreAnswerText(CellConfig& record, Answer a, const std::wstring& text)
{
    const RecordField& field = TextField(a);
    StoreTextField(BytesOf(record, field), field.width, text);
}

std::uint16_t AnswerValue(const CellConfig& record, Answer a)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(BytesOf(record, ValueField(a)));
    // Low byte first, whatever the host's byte order: D1 01 gives 0xD1 | 0x100 = 465.
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

void SetAnswerValue(CellConfig& record, Answer a, std::uint16_t value)
{
    auto* bytes = reinterpret_cast<unsigned char*>(BytesOf(record, ValueField(a)));
    bytes[0] = static_cast<unsigned char>(value & 0xFF);
    bytes[1] = static_cast<unsigned char>(value >> 8);
}
