#include "wizard/logic/ValidationRules.h"

#include "catalogue/Catalogue.h"
#include "wizard/logic/FieldConversions.h"

#include <initializer_list>
#include <utility>

namespace
{
const char* const kErrorsHeader =
    "There are configuration errors that need be corrected before the file can be saved.\r\n"
    "Go back and fix these errors:\r\n";

const char* const kMissingApn = "\r\n- Missing a valid APN for your cellular account";
const char* const kMissingSmtpServer = "\r\n- Missing the SMTP server address";
const char* const kMissingSender =
    "\r\n- Missing the SMTP sender email address and user name. Must include at least one.";
const char* const kMissingSmtpPassword = "\r\n- Missing the SMTP account password";
const char* const kMissingSmtpPort = "\r\n- Missing the SMTP server port";
const char* const kSmtpPortTooLarge = "\r\n- The SMTP server port must be 65535 or less";
const char* const kMissingRecipient = "\r\n- Missing at least one SMTP recipient email address";
const char* const kMmsProxyPortTooLarge = "\r\n- The MMS proxy port must be 65535 or less";

constexpr unsigned kLargestPort = 65535;

// Collects the lines and caption states of one run of the checks.
class Checker
{
public:
    // Runs one check: its captions are reset, and marked with the line when it fails.
    void Check(std::initializer_list<Caption> captions, bool failed, const char* line)
    {
        for (Caption c : captions)
            outcome_.checked.set(CaptionIndex(c));
        if (!failed)
            return;
        outcome_.report += line;
        for (Caption c : captions)
            outcome_.marked.set(CaptionIndex(c));
    }
    CheckOutcome Result() && { return std::move(outcome_); }

private:
    CheckOutcome outcome_;
};
}  // namespace

bool IsBlank(const std::string& text)
{
    return text.find_last_not_of(" \t\n\v\f\r") == std::string::npos;
}

PortVerdict CheckPortText(const std::string& text)
{
    const auto number = ParseWholeNumber(text);
    if (!number || *number == 0)
        return PortVerdict::Missing;
    if (*number > static_cast<long>(kLargestPort))
        return PortVerdict::TooLarge;
    return PortVerdict::Given;
}

CheckOutcome CheckAnswers(const AnswersToCheck& a)
{
    Checker checks;
    checks.Check({Caption::Apn}, IsBlank(a.apn), kMissingApn);

    if (a.smtpDelivery) {
        checks.Check({Caption::SmtpServer}, IsBlank(a.smtpServer), kMissingSmtpServer);
        checks.Check({Caption::SenderEmail, Caption::SmtpUser},
                     IsBlank(a.senderEmail) && IsBlank(a.smtpUser), kMissingSender);
        checks.Check({Caption::SmtpPassword}, IsBlank(a.smtpPassword), kMissingSmtpPassword);
        const PortVerdict port = CheckPortText(a.smtpPort);
        checks.Check({Caption::SmtpPort}, port != PortVerdict::Given,
                     port == PortVerdict::TooLarge ? kSmtpPortTooLarge : kMissingSmtpPort);
        checks.Check({Caption::RecipientEmail1, Caption::RecipientEmail2},
                     IsBlank(a.recipientEmail1) && IsBlank(a.recipientEmail2), kMissingRecipient);
    } else {
        // The MMS fields may all stay empty; only a proxy port the field cannot hold is refused.
        checks.Check({Caption::MmsProxyPort},
                     CheckPortText(a.mmsProxyPort) == PortVerdict::TooLarge, kMmsProxyPortTooLarge);
    }
    return std::move(checks).Result();
}

std::string ErrorsPageText(const std::string& report)
{
    return kErrorsHeader + report;
}

PresetSummary PresetSummaryLines(int presetPosition)
{
    const CarrierPreset& row = presetAt(presetPosition);
    auto line = [](const char* caption, const char* value) {
        return std::string(caption) + (*value ? value : "<blank>");
    };
    return {line("APN: ", row.apn), line("User name: ", row.userName),
            line("Password: ", row.password)};
}
