/*
 * Judges the wizard's answers in two passes and turns the failures into report text and sets of
 * captions. CheckAnswers first looks for missing answers, then walks the kFields table for values
 * that are present but unusable. Both passes feed one Checker, whose marks let the second pass
 * skip a field the first has already reported. The small predicates keep no state, so they can be
 * called on their own. ErrorsPageText and PresetSummaryLines only put together text for display.
 */
#include "wizard/logic/ValidationRules.h"

#include "catalogue/Catalogue.h"
#include "wizard/logic/FieldConversions.h"
#include "wizard/logic/InputFilters.h"

#include <initializer_list>
#include <utility>

namespace
{
// Ends in a line break while each report line starts with one, so a blank line parts the header
// from the first complaint.
const char* const kErrorsHeader =
    "There are configuration errors that need be corrected before the file can be saved.\r\n"
    "Go back and fix these errors:\r\n";

const char* const kMissingApn = "\r\n- Missing a valid APN for your cellular account";
const char* const kMissingSmtpServer = "\r\n- Missing the SMTP server address";
const char* const kMissingSender =
    "\r\n- Missing the SMTP sender email address and user name. Must include at least one.";
const char* const kMissingSmtpPassword = "\r\n- Missing the SMTP account password";
const char* const kMissingSmtpPort = "\r\n- Missing the SMTP server port";
const char* const kMissingRecipient = "\r\n- Missing at least one SMTP recipient email address";
const char* const kBadPin = "\r\n- The SIM PIN must be 4 to 8 digits";
// This and the next two are fragments that need a field's name in front; kOnlyHolds also needs the
// list of admitted characters after it.
const char* const kPortRange = " must be a whole number from 1 to 65535";
const char* const kBadAddress = " is not a valid email address";
const char* const kOnlyHolds = " can only hold ";

constexpr long kLargestPort = 65535;
// Shared by IsBlank and IsEmailAddress: a character added here would count as blank in the one and
// be refused in the other.
const char* const kWhiteSpace = " \t\n\v\f\r";

// Where a field is shown: on every route, or only on the e-mail or the MMS route.
enum class Route
{
    Both,
    Smtp,
    Mms,
};

// The check a field gets beyond the filter of its characters.
enum class Rule
{
    Text,
    Pin,
    Email,
    Port,
};

// Every text field the checks read, in page order.
struct FieldRule
{
    Caption caption;
    std::string AnswersToCheck::*text;
    FilterKind filter;
    Route route;
    Rule rule;
    const char* name;  // as the report names it
};

// clang-format off
const FieldRule kFields[] = {
    {Caption::Apn,                 &AnswersToCheck::apn,                 FilterKind::Ascii,  Route::Both, Rule::Text,  "APN"},
    {Caption::ApnUser,             &AnswersToCheck::apnUser,             FilterKind::Ascii,  Route::Both, Rule::Text,  "APN user name"},
    {Caption::ApnPassword,         &AnswersToCheck::apnPassword,         FilterKind::Ascii,  Route::Both, Rule::Text,  "APN password"},
    {Caption::Pin,                 &AnswersToCheck::pin,                 FilterKind::Digits, Route::Both, Rule::Pin,   "SIM PIN"},
    {Caption::SmtpServer,          &AnswersToCheck::smtpServer,          FilterKind::Ascii,  Route::Smtp, Rule::Text,  "SMTP server address"},
    {Caption::SmtpPort,            &AnswersToCheck::smtpPort,            FilterKind::Port,   Route::Smtp, Rule::Port,  "SMTP server port"},
    {Caption::SenderEmail,         &AnswersToCheck::senderEmail,         FilterKind::Ascii,  Route::Smtp, Rule::Email, "Sender email address"},
    {Caption::SmtpUser,            &AnswersToCheck::smtpUser,            FilterKind::Ascii,  Route::Smtp, Rule::Text,  "SMTP account user name"},
    {Caption::SmtpPassword,        &AnswersToCheck::smtpPassword,        FilterKind::Ascii,  Route::Smtp, Rule::Text,  "SMTP account password"},
    {Caption::RecipientEmail1,     &AnswersToCheck::recipientEmail1,     FilterKind::Ascii,  Route::Smtp, Rule::Email, "Email address #1"},
    {Caption::RecipientEmail2,     &AnswersToCheck::recipientEmail2,     FilterKind::Ascii,  Route::Smtp, Rule::Email, "Email address #2"},
    {Caption::MmsApn,              &AnswersToCheck::mmsApn,              FilterKind::Ascii,  Route::Mms,  Rule::Text,  "MMS APN"},
    {Caption::MmsUser,             &AnswersToCheck::mmsUser,             FilterKind::Ascii,  Route::Mms,  Rule::Text,  "MMS user name"},
    {Caption::MmsPassword,         &AnswersToCheck::mmsPassword,         FilterKind::Ascii,  Route::Mms,  Rule::Text,  "MMS password"},
    {Caption::Mmsc,                &AnswersToCheck::mmsc,                FilterKind::Ascii,  Route::Mms,  Rule::Text,  "MMSC"},
    {Caption::MmsProxyAddress,     &AnswersToCheck::mmsProxyAddress,     FilterKind::Ascii,  Route::Mms,  Rule::Text,  "MMS proxy address"},
    {Caption::MmsProxyPort,        &AnswersToCheck::mmsProxyPort,        FilterKind::Port,   Route::Mms,  Rule::Port,  "MMS proxy port"},
    {Caption::MmsRecipientEmail1,  &AnswersToCheck::mmsRecipientEmail1,  FilterKind::Ascii,  Route::Mms,  Rule::Email, "Recipient email #1"},
    {Caption::MmsRecipientEmail2,  &AnswersToCheck::mmsRecipientEmail2,  FilterKind::Ascii,  Route::Mms,  Rule::Email, "Recipient email #2"},
    {Caption::MmsRecipientMobile1, &AnswersToCheck::mmsRecipientMobile1, FilterKind::Ascii,  Route::Mms,  Rule::Text,  "Recipient mobile #1"},
    {Caption::MmsRecipientMobile2, &AnswersToCheck::mmsRecipientMobile2, FilterKind::Phone,  Route::Mms,  Rule::Text,  "Recipient mobile #2"},
};
// clang-format on

std::string PortRangeLine(const char* name)
{
    return std::string("\r\n- The ") + name + kPortRange;
}

// Collects the lines and caption states of one run of the checks.
class Checker
{
public:
    // Runs one check: its captions are reset, and marked with the line when it fails.
    void Check(std::initializer_list<Caption> captions, bool failed, const std::string& line)
    {
        // Recorded before the result is looked at, so a caption coloured by an earlier run can be
        // reset when its check now passes.
        for (Caption c : captions)
            outcome_.checked.set(CaptionIndex(c));
        // The line is ignored on a pass, so callers may hand over a text that would not fit the
        // answer. Bits are only ever set: a later pass on the same caption does not remove an
        // earlier mark.
        if (!failed)
            return;
        outcome_.report += line;
        for (Caption c : captions)
            outcome_.marked.set(CaptionIndex(c));
    }
    bool Marked(Caption c) const { return outcome_.marked.test(CaptionIndex(c)); }
    // Moves the outcome out, hence callable only on an expiring Checker; nothing should be read
    // from it afterwards.
    CheckOutcome Result() && { return std::move(outcome_); }

private:
    CheckOutcome outcome_;
};

// The one line a field on the route may still get once the missing answers are reported:
// its own rule first, then the characters its filter refuses.
std::string FieldLine(const FieldRule& field, const std::string& text)
{
    // A case that finds nothing wrong breaks out to the filter test below; one that does returns
    // at once, which keeps a field to one line. The PIN "12a4" therefore gets the PIN message, not
    // the one about characters.
    switch (field.rule) {
    case Rule::Pin:
        // Only a truly empty PIN is optional: one made of spaces is reported, whereas a blank
        // e-mail address passes its rule.
        if (!text.empty() && !IsSimPin(text))
            return kBadPin;
        break;
    case Rule::Email:
        if (!IsBlank(text) && !IsEmailAddress(text))
            return std::string("\r\n- ") + field.name + kBadAddress;
        break;
    case Rule::Port:
        // A missing port passes here: the SMTP one has been reported by then, and the MMS proxy
        // port may be left out.
        if (CheckPortText(text) == PortVerdict::OutOfRange)
            return PortRangeLine(field.name);
        break;
    case Rule::Text:
        break;
    }
    if (!FilterAdmitsText(field.filter, text))
        return std::string("\r\n- ") + field.name + kOnlyHolds + AdmittedCharacters(field.filter);
    return {};
}
}  // namespace

bool IsBlank(const std::string& text)
{
    return text.find_last_not_of(kWhiteSpace) == std::string::npos;
}

PortVerdict CheckPortText(const std::string& text)
{
    const auto number = ParseWholeNumber(text);
    // Zero is sorted out here, so "0" reads as missing while "-1" and "65536" are out of range.
    if (!number || *number == 0)
        return PortVerdict::Missing;
    if (*number < 0 || *number > kLargestPort)
        return PortVerdict::OutOfRange;
    return PortVerdict::Given;
}

bool IsSimPin(const std::string& text)
{
    return text.size() >= 4 && text.size() <= 8 &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

bool IsEmailAddress(const std::string& text)
{
    if (text.find_first_of(kWhiteSpace) != std::string::npos)
        return false;
    const std::size_t at = text.rfind('@');
    if (at == std::string::npos || at == 0)
        return false;
    const std::string domain = text.substr(at + 1);
    return !domain.empty() && domain.front() != '.' && domain.back() != '.' &&
           domain.find('.') != std::string::npos;
}

CheckOutcome CheckAnswers(const AnswersToCheck& a)
{
    Checker checks;
    checks.Check({Caption::Apn}, IsBlank(a.apn), kMissingApn);

    if (a.smtpDelivery) {
        checks.Check({Caption::SmtpServer}, IsBlank(a.smtpServer), kMissingSmtpServer);
        // One of the two is enough; when both are blank, a single line is reported and both
        // captions are marked.
        checks.Check({Caption::SenderEmail, Caption::SmtpUser},
                     IsBlank(a.senderEmail) && IsBlank(a.smtpUser), kMissingSender);
        checks.Check({Caption::SmtpPassword}, IsBlank(a.smtpPassword), kMissingSmtpPassword);
        // Two failures share this check: "70000" gets the range line, an empty field or "0" the
        // missing line.
        const PortVerdict port = CheckPortText(a.smtpPort);
        checks.Check({Caption::SmtpPort}, port != PortVerdict::Given,
                     port == PortVerdict::OutOfRange ? PortRangeLine("SMTP server port") : kMissingSmtpPort);
        checks.Check({Caption::RecipientEmail1, Caption::RecipientEmail2},
                     IsBlank(a.recipientEmail1) && IsBlank(a.recipientEmail2), kMissingRecipient);
    }
    // With MMS delivery no answer of the MMS group is required.

    // Answers the camera cannot use, one line at most per field. A field the route never
    // shows keeps what was loaded into it; only a port number the record cannot hold stops
    // the save whichever route, since it would be stored as some other number.
    for (const FieldRule& field : kFields) {
        const std::string& text = a.*field.text;
        // For a field tied to one route the two sides agree exactly when that route is chosen: an
        // MMS field gives false, which matches smtpDelivery being false.
        const bool shown = field.route == Route::Both || (field.route == Route::Smtp) == a.smtpDelivery;
        if (!shown) {
            // Taken to 16 bits, 70000 would become 4464. Other hidden fields are not even recorded
            // as checked.
            if (field.rule == Rule::Port)
                checks.Check({field.caption}, CheckPortText(text) == PortVerdict::OutOfRange,
                             PortRangeLine(field.name));
            continue;
        }
        // Without this, an SMTP port of 70000 would be reported a second time by its own rule.
        if (checks.Marked(field.caption))
            continue;
        const std::string line = FieldLine(field, text);
        checks.Check({field.caption}, !line.empty(), line);
    }
    return std::move(checks).Result();
}

std::string ErrorsPageText(const std::string& report)
{
    // Expects a report with at least one line; an empty one would give the header alone.
    return kErrorsHeader + report;
}

PresetSummary PresetSummaryLines(int presetPosition)
{
    const CarrierPreset& row = presetAt(presetPosition);
    // The value must not be null, as its first character is read to tell an empty text, which
    // shows as "<blank>".
    auto line = [](const char* caption, const char* value) {
        return std::string(caption) + (*value ? value : "<blank>");
    };
    return {line("APN: ", row.apn), line("User name: ", row.userName),
            line("Password: ", row.password)};
}
