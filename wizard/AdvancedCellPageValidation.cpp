// The checks before saving, with the report on the errors page, and the suggested-settings
// summary.
#include "wizard/AdvancedCellPage.h"

#include "wizard/logic/ValidationRules.h"

#include <wx/colour.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>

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
}  // namespace

bool CAdvancedCellPage::Validate()
{
    AnswersToCheck answers;
    answers.apn = TextOf(m_apnText);
    answers.smtpDelivery = m_smtpRadio->GetValue();
    answers.smtpServer = TextOf(m_smtpServerText);
    answers.senderEmail = TextOf(m_senderEmailText);
    answers.smtpUser = TextOf(m_smtpUserText);
    answers.smtpPassword = TextOf(m_smtpPasswordText);
    answers.smtpPort = TextOf(m_smtpPortText);
    answers.recipientEmail1 = TextOf(m_recipientEmail1Text);
    answers.recipientEmail2 = TextOf(m_recipientEmail2Text);
    answers.mmsProxyPort = TextOf(m_mmsProxyPortText);
    const CheckOutcome outcome = CheckAnswers(answers);

    // In the order of Caption. Captions of checks that did not run keep their colour.
    const std::array<wxStaticText*, kCaptionCount> captions = {
        m_apnLabel,           m_smtpServerLabel,      m_senderEmailLabel,
        m_smtpUserLabel,      m_smtpPasswordLabel,    m_smtpPortLabel,
        m_recipientEmail1Label, m_recipientEmail2Label, m_mmsProxyPortLabel,
    };
    for (std::size_t i = 0; i < kCaptionCount; ++i) {
        if (!outcome.checked.test(i))
            continue;
        // Unmarked, a caption goes back to no colour of its own: any colour set, even the
        // panel's, paints a box where the page behind it has another shade.
        captions[i]->SetBackgroundColour(outcome.marked.test(i) ? ErrorHighlightColour()
                                                                : wxNullColour);
        captions[i]->Refresh();
    }

    m_validationErrors = wxString::FromUTF8(outcome.report);
    if (!m_validationErrors.empty()) {
        m_errorsText->SetLabel(wxString::FromUTF8(ErrorsPageText(outcome.report)));
        m_errorsText->Wrap(FromDIP(kErrorsWrapWidth));
        return false;
    }
    // The fields' own text validators have the last word.
    return wxPanel::Validate();
}

void CAdvancedCellPage::ShowPresetSummary(int presetPosition)
{
    const PresetSummary summary = PresetSummaryLines(presetPosition);
    m_suggestedApnLabel->SetLabelText(wxString::FromUTF8(summary.apn));
    m_suggestedUserLabel->SetLabelText(wxString::FromUTF8(summary.userName));
    m_suggestedPasswordLabel->SetLabelText(wxString::FromUTF8(summary.password));
}
