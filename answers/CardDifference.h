#pragma once
// What a card's settings file holds beside the answers about to be saved: which answers
// differ, the one line that says so, and the rows of a summary that shows both side by side.

#include "config/RecordFile.h"
#include "answers/Answers.h"

#include <string>
#include <vector>

struct CardContents
{
    enum Kind
    {
        NoFile,      // nothing there yet
        Unreadable,  // a file that cannot be read as settings
        Same,        // the same answers
        Differs
    };
    Kind kind = NoFile;
    std::vector<Answer> differing;  // when Differs, in page order
    std::string reason;             // when Unreadable: why not
};

// Compares the card's file, as read, with the record to be saved. Only answers count: the
// reserved bytes, the delivery flags the program does not set and the bytes after a text's
// end are not answers.
CardContents CompareWithCard(const RecordRead& card, const CellConfig& toSave);

// The answers compared: every answer of the table once, an answer that shares its field with
// another route's taken on the route `toSave` delivers by.
std::vector<Answer> ComparedAnswers(const CellConfig& toSave);

// The answer's name as the summary and the line show it (translated).
std::string AnswerName(Answer a);

// The save page's line about the card; empty when the card holds no settings file.
std::string CardContentsLine(const CardContents& contents);

// One row of the summary: the card's answer beside the one to be saved. Secrets are dots.
struct SummaryRow
{
    Answer answer;
    std::string name;      // translated
    std::string onCard;  // UTF-8, as the wizard would show it
    std::string toSave;
    bool differs = false;
};
std::vector<SummaryRow> SummaryRows(const CellConfig& card, const CellConfig& toSave);

// What the summary shows for a secret that is set; nothing for one that is empty.
extern const char* const kSecretDots;
