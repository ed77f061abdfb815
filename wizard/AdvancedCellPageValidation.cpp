// The checks before saving, with the report on the errors page, and the suggested-settings
// summary.
#include "wizard/AdvancedCellPage.h"

#include "wizard/logic/ValidationRules.h"

#include <wx/colour.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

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
}  // namespace

// Every check is made here, the filters' too, so that the user reads every problem on the
// errors page, each beside a marked caption, rather than in a box about one field; and only
// the fields the chosen route shows are held to their filters.
bool CAdvancedCellPage::Validate()
{
    BuildRemainingPages();
    AnswersToCheck answers;
    answers.smtpDelivery = m_smtpRadio->GetValue();
    for (const AnswerRow& row : kAnswers)
        if (row.check != Check::None)
            answers[row.id] = TextFieldOf(row.id)->GetValue().utf8_string();
    const CheckOutcome outcome = CheckAnswers(answers);

    // Captions of checks that did not run keep their colour.
    for (const AnswerRow& row : kAnswers) {
        if (!outcome.checked.test(AnswerIndex(row.id)))
            continue;
        // Unmarked, a caption goes back to no colour of its own: any colour set, even the
        // panel's, paints a box where the page behind it has another shade.
        wxStaticText* caption = CaptionOf(row.id);
        caption->SetBackgroundColour(outcome.marked.test(AnswerIndex(row.id))
                                         ? ErrorHighlightColour()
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
