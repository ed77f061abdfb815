#include "answers/ValidationRules.h"

#include "answers/FieldConversions.h"
#include "answers/InputFilters.h"
#include "catalogue/Catalogue.h"
#include "host/Translate.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <utility>

namespace
{
const char* const kErrorsHeader =
    N_("There are configuration errors that need be corrected before the file can be saved.\r\n"
       "Go back and fix these errors:\r\n");

// Each line of the report starts a new line with a dash.
const char* const kMissingApn = N_("Missing a valid APN for your cellular account");
const char* const kMissingSmtpServer = N_("Missing the SMTP server address");
const char* const kMissingSender =
    N_("Missing the SMTP sender email address and user name. Must include at least one.");
const char* const kMissingSmtpPassword = N_("Missing the SMTP account password");
const char* const kMissingSmtpPort = N_("Missing the SMTP server port");
const char* const kMissingRecipient = N_("Missing at least one SMTP recipient email address");
const char* const kBadPin = N_("The SIM PIN must be 4 to 8 digits");
// TRANSLATORS: %s is how the report names a field, e.g. "SMTP server port".
const char* const kPortRange = N_("The %s must be a whole number from 1 to 65535");
// TRANSLATORS: %s is how the report names a field, e.g. "Email address #1".
const char* const kBadAddress = N_("%s is not a valid email address");
// TRANSLATORS: the first %s names a field, the second says which characters it takes, e.g.
// "the digits 0 to 9".
const char* const kOnlyHolds = N_("%s can only hold %s");
// TRANSLATORS: %s is how the report names a field, e.g. "APN".
const char* const kNoApn =
    N_("The %s is no name the camera can use: labels of letters, digits and hyphens, separated by dots");
// TRANSLATORS: %s is how the report names a field, e.g. "SMTP server address".
const char* const kNoHost = N_("The %s is neither a host name nor an IP address");

std::string AsReportLine(const std::string& text)
{
    return "\r\n- " + text;
}

constexpr long kLargestPort = 65535;
const char* const kWhiteSpace = " \t\n\v\f\r";

std::string PortRangeReason(const char* name)
{
    return FillIn(Tr(kPortRange), {Tr(name)});
}

std::string PortRangeLine(const char* name)
{
    return AsReportLine(PortRangeReason(name));
}

// Collects the lines and caption states of one run of the checks.
class Checker
{
public:
    // Runs one check: its captions are reset, and marked with the line when it fails.
    void Check(std::initializer_list<Caption> captions, bool failed, const std::string& line)
    {
        for (Caption c : captions)
            outcome_.checked.set(CaptionIndex(c));
        if (!failed)
            return;
        outcome_.report += line;
        outcome_.lines.push_back({line, *captions.begin()});
        for (Caption c : captions) {
            outcome_.marked.set(CaptionIndex(c));
            outcome_.why[CaptionIndex(c)] = LineText(line);
        }
    }
    bool Marked(Caption c) const { return outcome_.marked.test(CaptionIndex(c)); }
    CheckOutcome Result() && { return std::move(outcome_); }

private:
    CheckOutcome outcome_;
};

// The characters the field's filter refuses, if it holds any.
std::string FilterReason(const AnswerRow& field, const std::string& text)
{
    if (FilterAdmitsText(field.filter, text))
        return {};
    return FillIn(Tr(kOnlyHolds), {Tr(field.reportName), Tr(AdmittedCharacters(field.filter))});
}

// The one line a field on the route may still get once the missing answers are reported:
// its own rule first, then the characters its filter refuses. A port that is not a number
// above 0 was reported as missing where the route asks for it, and is left alone elsewhere.
std::string FieldLine(const AnswerRow& field, const std::string& text)
{
    const bool missingPort = field.check == Check::Port && CheckPortText(text) != PortVerdict::OutOfRange;
    const std::string reason = missingPort ? FilterReason(field, text) : FieldReason(field, text);
    return reason.empty() ? reason : AsReportLine(reason);
}
}  // namespace

std::string LineText(const std::string& line)
{
    const std::string start = "\r\n- ";
    return line.compare(0, start.size(), start) == 0 ? line.substr(start.size()) : line;
}

std::string FieldReason(const AnswerRow& field, const std::string& text)
{
    switch (field.check) {
    case Check::Pin:
        if (!text.empty() && !IsSimPin(text))
            return Tr(kBadPin);
        break;
    case Check::Email:
        if (!IsBlank(text) && !IsEmailAddress(text))
            return FillIn(Tr(kBadAddress), {Tr(field.reportName)});
        break;
    case Check::Port:
        if (!text.empty() && CheckPortText(text) != PortVerdict::Given)
            return PortRangeReason(field.reportName);
        break;
    case Check::Text:
    case Check::Apn:  // marked but not refused: UnusableReason
    case Check::Host:
    case Check::None:
        break;
    }
    if (field.check == Check::None)
        return {};
    return FilterReason(field, text);
}

std::string ReasonOnLeaving(const AnswersToCheck& answers, Answer field)
{
    if (!CheckAnswers(answers).marked.test(AnswerIndex(field)))
        return ShownOnRoute(RowOf(field), answers.smtpDelivery) ? UnusableReason(RowOf(field), answers[field])
                                                                : std::string();
    return FieldReason(RowOf(field), answers[field]);
}

std::string MarkReason(const CheckOutcome& outcome, const AnswersToCheck& answers, Answer field)
{
    if (!outcome.marked.test(AnswerIndex(field)))
        return ShownOnRoute(RowOf(field), answers.smtpDelivery) ? UnusableReason(RowOf(field), answers[field])
                                                                : std::string();
    const std::string reason = FieldReason(RowOf(field), answers[field]);
    return reason.empty() ? outcome.why[AnswerIndex(field)] : reason;
}

std::string UnusableReason(const AnswerRow& field, const std::string& text)
{
    if (IsBlank(text))
        return {};
    if (field.check == Check::Apn && !IsApnName(text))
        return FillIn(Tr(kNoApn), {Tr(field.reportName)});
    if (field.check == Check::Host && !IsHostOrAddress(text))
        return FillIn(Tr(kNoHost), {Tr(field.reportName)});
    return {};
}

namespace
{
bool IsLabel(const std::string& label, bool hyphenAtEnds)
{
    if (label.empty() || label.size() > 63)
        return false;
    if (!hyphenAtEnds && (label.front() == '-' || label.back() == '-'))
        return false;
    for (const char c : label)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-')
            return false;
    return true;
}

bool AllLabels(const std::string& text, bool hyphenAtEnds)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        if (!IsLabel(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start), hyphenAtEnds))
            return false;
        if (dot == std::string::npos)
            return true;
        start = dot + 1;
    }
}

bool IsIpv4(const std::string& text)
{
    int parts = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t dot = text.find('.', start);
        const std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(part) > 255)
            return false;
        ++parts;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return parts == 4;
}

// An IPv6 address, bare or in brackets: hex groups and colons, perhaps a dotted IPv4 tail.
bool IsIpv6(std::string text)
{
    if (text.size() > 2 && text.front() == '[' && text.back() == ']')
        text = text.substr(1, text.size() - 2);
    if (std::count(text.begin(), text.end(), ':') < 2)
        return false;
    return text.find_first_not_of("0123456789abcdefABCDEF:.") == std::string::npos;
}
}  // namespace

bool IsApnName(const std::string& text)
{
    return text.size() <= 100 && AllLabels(text, true);
}

bool IsHostOrAddress(const std::string& text)
{
    std::string host = text;
    if (!host.empty() && host.back() == '.')
        host.pop_back();  // a fully qualified name
    if (host.size() > 253)
        return false;
    const bool digitsAndDots = host.find_first_not_of("0123456789.") == std::string::npos;
    if (digitsAndDots)
        return IsIpv4(host);
    return IsIpv6(text) || AllLabels(host, false);
}

bool IsBlank(const std::string& text)
{
    return text.find_last_not_of(kWhiteSpace) == std::string::npos;
}

PortVerdict CheckPortText(const std::string& text)
{
    const auto number = ParseWholeNumber(text);
    if (!number || *number == 0)
        return PortVerdict::Missing;
    if (*number < 0 || *number > kLargestPort)
        return PortVerdict::OutOfRange;
    return PortVerdict::Given;
}

bool IsSimPin(const std::string& text)
{
    return text.size() >= 4 && text.size() <= 8 && text.find_first_not_of("0123456789") == std::string::npos;
}

bool IsEmailAddress(const std::string& text)
{
    if (text.find_first_of(kWhiteSpace) != std::string::npos)
        return false;
    const std::size_t at = text.rfind('@');
    if (at == std::string::npos || at == 0)
        return false;
    const std::string domain = text.substr(at + 1);
    return !domain.empty() && domain.front() != '.' && domain.back() != '.' && domain.find('.') != std::string::npos;
}

CheckOutcome CheckAnswers(const AnswersToCheck& a)
{
    using A = Answer;
    Checker checks;
    checks.Check({A::Apn}, IsBlank(a[A::Apn]), AsReportLine(Tr(kMissingApn)));

    if (a.smtpDelivery) {
        checks.Check({A::SmtpServer}, IsBlank(a[A::SmtpServer]), AsReportLine(Tr(kMissingSmtpServer)));
        checks.Check({A::SenderEmail, A::SmtpUser}, IsBlank(a[A::SenderEmail]) && IsBlank(a[A::SmtpUser]),
                     AsReportLine(Tr(kMissingSender)));
        checks.Check({A::SmtpPassword}, IsBlank(a[A::SmtpPassword]), AsReportLine(Tr(kMissingSmtpPassword)));
        const PortVerdict port = CheckPortText(a[A::SmtpPort]);
        checks.Check({A::SmtpPort}, port != PortVerdict::Given,
                     port == PortVerdict::OutOfRange ? PortRangeLine(RowOf(A::SmtpPort).reportName)
                                                     : AsReportLine(Tr(kMissingSmtpPort)));
        checks.Check({A::RecipientEmail1, A::RecipientEmail2},
                     IsBlank(a[A::RecipientEmail1]) && IsBlank(a[A::RecipientEmail2]),
                     AsReportLine(Tr(kMissingRecipient)));
    }
    // With MMS delivery no answer of the MMS group is required.

    // Answers the camera cannot use, one line at most per field. A field the route never
    // shows keeps what was loaded into it; only a port number the record cannot hold stops
    // the save whichever route, since it would be stored as some other number.
    for (const AnswerRow& field : kAnswers) {
        if (field.check == Check::None)
            continue;
        const std::string& text = a[field.id];
        if (!ShownOnRoute(field, a.smtpDelivery)) {
            if (field.check == Check::Port)
                checks.Check({field.id}, CheckPortText(text) == PortVerdict::OutOfRange,
                             PortRangeLine(field.reportName));
            continue;
        }
        if (checks.Marked(field.id))
            continue;
        const std::string line = FieldLine(field, text);
        checks.Check({field.id}, !line.empty(), line);
    }
    return std::move(checks).Result();
}

std::string ErrorsPageText(const std::string& report)
{
    return Tr(kErrorsHeader) + report;
}

std::string ErrorsPageHeader()
{
    return Tr(kErrorsHeader);
}

PresetSummary PresetSummaryLines(int presetPosition)
{
    const CarrierPreset& row = presetAt(presetPosition);
    // TRANSLATORS: shown for a setting the carrier leaves empty.
    const std::string blank = Tr(N_("<blank>"));
    auto line = [&blank](const char* caption, const char* value) { return Tr(caption) + (*value ? value : blank); };
    return {line(N_("APN: "), row.apn), line(N_("User name: "), row.userName), line(N_("Password: "), row.password)};
}
