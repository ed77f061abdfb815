// The checks before saving, with the report on the errors page, and the suggested-settings
// summary.
#include "wizard/AdvancedCellPage.h"

#include "answers/ValidationRules.h"

#include <wx/stattext.h>

// Every check is made here, the filters' too, so that the user reads every problem on the
// errors page, each beside a marked field, rather than in a box about one field; and only
// the fields the chosen route shows are held to their filters.
bool CAdvancedCellPage::Validate()
{
    BuildRemainingPages();
    const AnswersToCheck answers = AnswersShown();
    const CheckOutcome outcome = CheckAnswers(answers);
    // Marks of checks that did not run stay as they are.
    ShowMarks(outcome, answers);

    m_validationErrors = wxString::FromUTF8(outcome.report);
    if (m_validationErrors.empty())
        return true;
    ShowErrorLines(outcome);
    return false;
}

void CAdvancedCellPage::ShowPresetSummary(int presetPosition)
{
    const PresetSummary summary = PresetSummaryLines(presetPosition);
    m_suggestedApnLabel->SetLabelText(wxString::FromUTF8(summary.apn));
    m_suggestedUserLabel->SetLabelText(wxString::FromUTF8(summary.userName));
    m_suggestedPasswordLabel->SetLabelText(wxString::FromUTF8(summary.password));
}
