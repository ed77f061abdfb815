#pragma once
// What a card's settings file holds beside the answers about to be saved: which answers
// differ, the one line that says so, and the rows of a summary that shows both side by side.

#include "answers/Answers.h"
#include "answers/SettingsFile.h"
#include "config/RecordFile.h"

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

// One row of the summary: the card's answer beside the other settings (those about to be
// saved, or this computer's). Rows come in page order, named as the pages name them: a radio
// page's answer by the page's title, a field by its caption under its page's title.
struct SummaryRow
{
    enum Kind
    {
        Field,    // an answer of the table
        Country,  // the country radio, which the record keeps only through the carrier
        Carrier,  // the carrier radio, with the plan it brings
    };
    Kind kind = Field;
    Answer answer = Answer::SimPlan;  // for Field rows
    std::string heading;              // the page's title, above the first field of a page (translated)
    bool underHeading = false;        // a field under its page's title; else the title is the name
    std::string name;                 // translated
    std::string onCard;               // UTF-8, as the wizard would show it; for a secret, words
    std::string toSave;
    bool differs = false;
};

// The rows of the route the other settings deliver by, and any answer of the other route
// that differs (so that every difference the card's line names is there). Secrets show no
// character of theirs: set or not, and the same or not, in words. `cardLabels` and
// `otherLabels` are the country and carrier each side shows.
std::vector<SummaryRow> SummaryRows(const CellConfig& card, const CarrierLabels& cardLabels, const CellConfig& other,
                                    const CarrierLabels& otherLabels);

// The country and carrier the wizard shows for the card's settings beside `other`'s: those of
// `other` when the card holds the same carrier settings, else the card's own.
CarrierLabels CardLabelsBeside(const CellConfig& card, const CellConfig& other, const CarrierLabels& otherLabels);
