#pragma once
// The checks made before saving and the texts they give the user; texts are UTF-8.

#include "answers/Answers.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

// A failed check colours the caption of its answer's field.
using Caption = Answer;
using CaptionSet = std::bitset<kAnswerCount>;

constexpr std::size_t CaptionIndex(Caption c)
{
    return AnswerIndex(c);
}

// The answers the checks read, exactly as the fields hold them, by answer.
struct AnswersToCheck
{
    bool smtpDelivery = true;  // false: the MMS route
    std::array<std::string, kAnswerCount> texts;

    std::string& operator[](Answer a) { return texts[AnswerIndex(a)]; }
    const std::string& operator[](Answer a) const { return texts[AnswerIndex(a)]; }
};

// One line of the report and the field it sends the user to: the first of the fields it marks.
struct ReportLine
{
    std::string text;  // as in the report, beginning "\r\n- "
    Answer field;
};

struct CheckOutcome
{
    std::string report;                         // one line per failed check, each beginning "\r\n- "
    CaptionSet checked;                         // captions whose checks ran: reset to normal before the marks
    CaptionSet marked;                          // captions to colour
    std::vector<ReportLine> lines;              // the report's lines, in order
    std::array<std::string, kAnswerCount> why;  // a marked field's line, as LineText gives it
};

// The checks of the chosen route, in report order: the missing answers first, then the
// answers the camera cannot use (a PIN, an address, a port, characters a field refuses), at
// most one line per field. A field the route never shows is checked only for a port number
// it could not store, so a loaded record's other values there are kept as they are.
CheckOutcome CheckAnswers(const AnswersToCheck& answers);

// A report line as shown on its own, beside its field: without the line break and dash.
std::string LineText(const std::string& line);

// Why the value can never work in this field, whatever else the user fills in: a PIN that is
// not 4 to 8 digits, an address that is none, a port outside 1 to 65535, characters the field
// cannot hold. Empty when the value may still do (a blank field among them).
std::string FieldReason(const AnswerRow& field, const std::string& text);

// Why the value can never be what the field asks for, though the checks before saving let
// it pass: an APN that is no dot-separated labels of letters, digits and hyphens, a server
// that is neither a host name nor an IP address. Empty when it may do (a blank field too).
std::string UnusableReason(const AnswerRow& field, const std::string& text);

// An APN: labels of letters, digits and hyphens, separated by dots.
bool IsApnName(const std::string& text);
// A host name (labels of letters, digits and inner hyphens, separated by dots) or an IPv4 or
// IPv6 address.
bool IsHostOrAddress(const std::string& text);

// What the user is told on leaving a field: the reason its value can never work, when the
// checks before saving would refuse it too, or it can never be what the field asks for
// (UnusableReason); empty otherwise.
std::string ReasonOnLeaving(const AnswersToCheck& answers, Answer field);

// What the mark of a field the checks refused says: why its value can never work where it
// holds one, else the field's report line.
std::string MarkReason(const CheckOutcome& outcome, const AnswersToCheck& answers, Answer field);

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
// The header alone, above the report's lines where each is shown on its own.
std::string ErrorsPageHeader();

// The three lines of the suggested-settings summary for a catalogue row.
struct PresetSummary
{
    std::string apn;
    std::string userName;
    std::string password;
};
PresetSummary PresetSummaryLines(int presetPosition);
