/*
 * Runs the wizard's checks and its storing directly on a record. Checking first turns the record
 * into the texts the fields would show, while storing changes the record in place.
 */
#include "answers/RecordAnswers.h"

#include "answers/FieldConversions.h"
#include "answers/SettingsFile.h"
#include "answers/TransferRules.h"

AnswersToCheck AnswersShownFor(const CellConfig& record)
{
    AnswersToCheck answers;
    answers.smtpDelivery = !ShowsMmsDelivery(AnswerValue(record, Answer::Delivery));
    for (const AnswerRow& row : kAnswers) {
        // List answers get no text here; of these, only the delivery method is carried over, as
        // the flag above.
        if (row.kind == AnswerKind::Text)
            answers[row.id] = Utf8FromWide(ShowAnswerText(record, row.id));
        else if (row.kind == AnswerKind::Number)
            answers[row.id] = ShowNumberField(AnswerValue(record, row.id));
    }
    return answers;
}

CheckOutcome CheckRecord(const CellConfig& record)
{
    return CheckAnswers(AnswersShownFor(record));
}

std::vector<std::string> ReportLines(const std::string& report)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find("\r\n", start);
        if (end == std::string::npos)
            end = report.size();
        if (end > start)
            lines.push_back(report.substr(start, end - start));
        // Skips the two-byte line break; after a last line without one this passes the end, which
        // stops the loop.
        start = end + 2;
    }
    return lines;
}

void ClearBytesNotSaved(CellConfig& record)
{
    record.reserved82 = 0;
}

void StoreAsTheWizardDoes(CellConfig& record)
{
    StoreListAnswersAsShown(record);
    ClearBytesNotSaved(record);
}
