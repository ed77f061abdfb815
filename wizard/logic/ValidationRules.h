#pragma once
// The checks made before saving and the texts they give the user; texts are UTF-8.

#include "wizard/logic/Answers.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <string>

// A failed check colours the caption of its answer's field.
using Caption = Answer;
using CaptionSet = std::bitset<kAnswerCount>;

constexpr std::size_t CaptionIndex(Caption c) { return AnswerIndex(c); }

// The answers the checks read, exactly as the fields hold them, by answer.
struct AnswersToCheck
{
    bool smtpDelivery = true;  // false: the MMS route
    std::array<std::string, kAnswerCount> texts;

    std::string& operator[](Answer a) { return texts[AnswerIndex(a)]; }
    const std::string& operator[](Answer a) const { return texts[AnswerIndex(a)]; }
};

struct CheckOutcome
{
    std::string report;  // one line per failed check, each beginning "\r\n- "
    CaptionSet checked;  // captions whose checks ran: reset to normal before the marks
    CaptionSet marked;   // captions to colour
};

// The checks of the chosen route, in report order: the missing answers first, then the
// answers the camera cannot use (a PIN, an address, a port, characters a field refuses), at
// most one line per field. A field the route never shows is checked only for a port number
// it could not store, so a loaded record's other values there are kept as they are.
CheckOutcome CheckAnswers(const AnswersToCheck& answers);

// Empty once trailing blanks, tabs and line-end characters are taken off.
bool IsBlank(const std::string& text);

// A port field's text read as a whole number: none given, or a number that is no port (the
// 16-bit field would keep only its low 16 bits and send the camera elsewhere without a word).
enum class PortVerdict
{
    Given,       // 1 to 65535
    Missing,     // empty, not a number, or 0
    OutOfRange,  // negative, or above 65535
};
PortVerdict CheckPortText(const std::string& text);

// A SIM PIN the camera can use: 4 to 8 digits.
bool IsSimPin(const std::string& text);

// Whether an e-mail address can work at all: local@domain, with a dot inside the domain and
// no white space. Deliberately permissive: anything a mail server might accept passes.
bool IsEmailAddress(const std::string& text);

// The errors page's text for a non-empty report: the header, then the report.
std::string ErrorsPageText(const std::string& report);

// The three lines of the suggested-settings summary for a catalogue row.
struct PresetSummary
{
    std::string apn;
    std::string userName;
    std::string password;
};
PresetSummary PresetSummaryLines(int presetPosition);
