#pragma once
// The checks made before saving and the texts they give the user; texts are UTF-8.

#include <bitset>
#include <cstddef>
#include <string>

// The field captions that a failed check colours.
enum class Caption
{
    Apn,
    SmtpServer,
    SenderEmail,
    SmtpUser,
    SmtpPassword,
    SmtpPort,
    RecipientEmail1,
    RecipientEmail2,
    MmsProxyPort,
};
constexpr std::size_t kCaptionCount = 9;
using CaptionSet = std::bitset<kCaptionCount>;

inline std::size_t CaptionIndex(Caption c) { return static_cast<std::size_t>(c); }

// The answers the checks read, exactly as the fields hold them.
struct AnswersToCheck
{
    std::string apn;
    bool smtpDelivery = true;  // false: the MMS route
    std::string smtpServer;
    std::string senderEmail;
    std::string smtpUser;
    std::string smtpPassword;
    std::string smtpPort;
    std::string recipientEmail1;
    std::string recipientEmail2;
    std::string mmsProxyPort;
};

struct CheckOutcome
{
    std::string report;  // one line per failed check, each beginning "\r\n- "
    CaptionSet checked;  // captions whose checks ran: reset to normal before the marks
    CaptionSet marked;   // captions to colour
};

CheckOutcome CheckAnswers(const AnswersToCheck& answers);

// Empty once trailing blanks, tabs and line-end characters are taken off.
bool IsBlank(const std::string& text);

// A port field's text read as a whole number: none given, or a value the 16-bit field cannot
// hold (it would keep only the low 16 bits and send the camera elsewhere without a word).
enum class PortVerdict
{
    Given,
    Missing,   // empty, not a number, or 0
    TooLarge,  // above 65535
};
PortVerdict CheckPortText(const std::string& text);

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
