// The checks before saving, with the report on the errors page, and the suggested-settings
// summary.
#include "wizard/AdvancedCellPage.h"

#include "wizard/logic/ValidationRules.h"

#include <wx/colour.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>
#include <string>

namespace
{
constexpr int kErrorsWrapWidth = 525;  // at 96 DPI

// The background of a caption whose field failed a check.
const wxColour& ErrorHighlightColour()
{
    static const wxColour colour(*wxRED);
    return colour;
}

std::string TextOf(const wxTextCtrl* control)
{
    return control->GetValue().utf8_string();
}

// A text field, the caption beside it, and the answer it gives the checks.
struct CheckedField
{
    wxTextCtrl* field;
    wxStaticText* caption;
    std::string AnswersToCheck::*answer;
};
}  // namespace

// Every check is made here, the filters' too, so that the user reads every problem on the
// errors page, each beside a marked caption, rather than in a box about one field; and only
// the fields the chosen route shows are held to their filters.
bool CAdvancedCellPage::Validate()
{
    BuildRemainingPages();
    AnswersToCheck answers;
    answers.smtpDelivery = m_smtpRadio->GetValue();
    // In the order of Caption.
    const std::array<CheckedField, kCaptionCount> fields = {{
        {m_apnText, m_apnLabel, &AnswersToCheck::apn},
        {m_smtpServerText, m_smtpServerLabel, &AnswersToCheck::smtpServer},
        {m_senderEmailText, m_senderEmailLabel, &AnswersToCheck::senderEmail},
        {m_smtpUserText, m_smtpUserLabel, &AnswersToCheck::smtpUser},
        {m_smtpPasswordText, m_smtpPasswordLabel, &AnswersToCheck::smtpPassword},
        {m_smtpPortText, m_smtpPortLabel, &AnswersToCheck::smtpPort},
        {m_recipientEmail1Text, m_recipientEmail1Label, &AnswersToCheck::recipientEmail1},
        {m_recipientEmail2Text, m_recipientEmail2Label, &AnswersToCheck::recipientEmail2},
        {m_mmsProxyPortText, m_mmsProxyPortLabel, &AnswersToCheck::mmsProxyPort},
        {m_apnUserText, m_apnUserLabel, &AnswersToCheck::apnUser},
        {m_apnPasswordText, m_apnPasswordLabel, &AnswersToCheck::apnPassword},
        {m_pinText, m_pinLabel, &AnswersToCheck::pin},
        {m_mmsApnText, m_mmsLabels[0], &AnswersToCheck::mmsApn},
        {m_mmsUserText, m_mmsLabels[1], &AnswersToCheck::mmsUser},
        {m_mmsPasswordText, m_mmsLabels[2], &AnswersToCheck::mmsPassword},
        {m_mmscText, m_mmsLabels[4], &AnswersToCheck::mmsc},
        {m_mmsProxyAddressText, m_mmsLabels[5], &AnswersToCheck::mmsProxyAddress},
        {m_mmsRecipientEmail1Text, m_mmsLabels[7], &AnswersToCheck::mmsRecipientEmail1},
        {m_mmsRecipientEmail2Text, m_mmsLabels[8], &AnswersToCheck::mmsRecipientEmail2},
        {m_mmsRecipientMobile1Text, m_mmsLabels[9], &AnswersToCheck::mmsRecipientMobile1},
        {m_mmsRecipientMobile2Text, m_mmsLabels[10], &AnswersToCheck::mmsRecipientMobile2},
    }};
    for (const CheckedField& f : fields)
        answers.*f.answer = TextOf(f.field);
    const CheckOutcome outcome = CheckAnswers(answers);

    // Captions of checks that did not run keep their colour.
    for (std::size_t i = 0; i < kCaptionCount; ++i) {
        if (!outcome.checked.test(i))
            continue;
        // Unmarked, a caption goes back to no colour of its own: any colour set, even the
        // panel's, paints a box where the page behind it has another shade.
        wxStaticText* caption = fields[i].caption;
        caption->SetBackgroundColour(outcome.marked.test(i) ? ErrorHighlightColour()
                                                            : wxNullColour);
        caption->Refresh();
    }

    m_validationErrors = wxString::FromUTF8(outcome.report);
    if (m_validationErrors.empty())
        return true;
    m_errorsText->SetLabel(wxString::FromUTF8(ErrorsPageText(outcome.report)));
    m_errorsText->Wrap(FromDIP(kErrorsWrapWidth));
    return false;
}

void CAdvancedCellPage::ShowPresetSummary(int presetPosition)
{
    const PresetSummary summary = PresetSummaryLines(presetPosition);
    m_suggestedApnLabel->SetLabelText(wxString::FromUTF8(summary.apn));
    m_suggestedUserLabel->SetLabelText(wxString::FromUTF8(summary.userName));
    m_suggestedPasswordLabel->SetLabelText(wxString::FromUTF8(summary.password));
}
