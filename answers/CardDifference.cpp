#include "answers/CardDifference.h"

#include "host/Translate.h"
#include "answers/FieldConversions.h"
#include "answers/TransferRules.h"


const char* const kSecretDots = "\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF";

namespace
{
// The line names this many answers; more are counted.
constexpr std::size_t kNamedInLine = 3;

const char* BytesAt(const CellConfig& record, const RecordField& field)
{
    return reinterpret_cast<const char*>(&record) + field.offset;
}

// The answer's own bits of the delivery flags.
std::uint16_t DeliveryBits(const CellConfig& record)
{
    return AnswerValue(record, Answer::Delivery) & (kDeliverySmtpBit | kDeliveryMmsBit);
}

bool SameAnswer(const CellConfig& a, const CellConfig& b, const AnswerRow& row)
{
    switch (row.kind) {
    case AnswerKind::Text:
    case AnswerKind::KeptText:
        return ReadTextField(BytesAt(a, row.field), row.field.width) ==
               ReadTextField(BytesAt(b, row.field), row.field.width);
    case AnswerKind::DeliveryMethod:
        return DeliveryBits(a) == DeliveryBits(b);
    default:
        return AnswerValue(a, row.id) == AnswerValue(b, row.id);
    }
}

// A list's name for `value`; the number itself for a value the list lacks.
std::string ListName(const ChoiceEntry* entries, std::uint16_t value)
{
    for (const ChoiceEntry* entry = entries; entry->name[0] != '\0'; ++entry)
        if (entry->value == value)
            return Tr(entry->name);
    return std::to_string(value);
}

std::string Shown(const CellConfig& record, const AnswerRow& row)
{
    switch (row.kind) {
    case AnswerKind::Text:
    case AnswerKind::KeptText:
        return Utf8FromWide(ShowTextField(BytesAt(record, row.field), row.field.width));
    case AnswerKind::Number:
        return ShowNumberField(AnswerValue(record, row.id));
    case AnswerKind::Choice:
        return ListName(row.choice->entries, AnswerValue(record, row.id));
    case AnswerKind::Plan:
        return ListName(SimPlanList, AnswerValue(record, row.id));
    case AnswerKind::DeliveryMethod:
        switch (DeliveryBits(record)) {
        case kDeliverySmtpBit:
            return ListName(DeliveryMethodList, 1);
        case kDeliveryMmsBit:
            return ListName(DeliveryMethodList, 2);
        case kDeliverySmtpBit | kDeliveryMmsBit:
            return ListName(DeliveryMethodList, 1) + ", " + ListName(DeliveryMethodList, 2);
        default:
            return Tr(N_("none"));
        }
    }
    return {};
}

}  // namespace

std::vector<Answer> ComparedAnswers(const CellConfig& toSave)
{
    const bool mms = ShowsMmsDelivery(AnswerValue(toSave, Answer::Delivery));
    std::vector<Answer> answers;
    for (const AnswerRow& row : kAnswers)
        if (StoredOnRoute(row, mms))
            answers.push_back(row.id);
    return answers;
}

CardContents CompareWithCard(const RecordRead& card, const CellConfig& toSave)
{
    CardContents contents;
    switch (card.status) {
    case RecordRead::Missing:
        return contents;
    case RecordRead::Failed:
        contents.kind = CardContents::Unreadable;
        contents.reason = card.reason;
        return contents;
    case RecordRead::Loaded:
        break;
    }
    for (const Answer a : ComparedAnswers(toSave))
        if (!SameAnswer(card.record, toSave, RowOf(a)))
            contents.differing.push_back(a);
    contents.kind = contents.differing.empty() ? CardContents::Same : CardContents::Differs;
    return contents;
}

std::string AnswerName(Answer a)
{
    const AnswerRow& row = RowOf(a);
    return Tr(row.reportName);
}

std::string CardContentsLine(const CardContents& contents)
{
    switch (contents.kind) {
    case CardContents::NoFile:
        return {};
    case CardContents::Unreadable:
        return FillIn(Tr("This card holds a file that cannot be read as settings: %s."), {contents.reason});
    case CardContents::Same:
        return Tr("This card already holds these settings.");
    case CardContents::Differs:
        break;
    }
    const std::size_t count = contents.differing.size();
    const std::size_t named = count > kNamedInLine + 1 ? kNamedInLine : count;
    std::string list = AnswerName(contents.differing[0]);
    for (std::size_t i = 1; i + 1 < named; ++i)
        list += ", " + AnswerName(contents.differing[i]);
    if (named == count && count > 1) {
        list = FillIn(Tr("%s and %s"), {list, AnswerName(contents.differing[count - 1])});
    } else if (named < count) {
        list += ", " + AnswerName(contents.differing[named - 1]);
        const unsigned long more = static_cast<unsigned long>(count - named);
        list = FillIn(TrPlural("%s and %s other answer", "%s and %s other answers", more),
                      {list, std::to_string(more)});
    }
    return FillIn(TrPlural("This card holds other settings: %s differs.",
                           "This card holds other settings: %s differ.", count),
                  {list});
}

std::vector<SummaryRow> SummaryRows(const CellConfig& card, const CellConfig& toSave)
{
    std::vector<SummaryRow> rows;
    for (const Answer a : ComparedAnswers(toSave)) {
        const AnswerRow& row = RowOf(a);
        SummaryRow summary{a, AnswerName(a), Shown(card, row), Shown(toSave, row),
                           !SameAnswer(card, toSave, row)};
        if (row.secrecy != Secrecy::Plain) {
            summary.onCard = summary.onCard.empty() ? "" : kSecretDots;
            summary.toSave = summary.toSave.empty() ? "" : kSecretDots;
        }
        rows.push_back(std::move(summary));
    }
    return rows;
}
