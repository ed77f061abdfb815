// The answers as the controls show them, so that leaving can tell whether the user changed
// any since the loaded settings were shown; and the port that goes with a security type.
#include "wizard/AdvancedCellPage.h"
#include "wizard/FieldMark.h"
#include "wizard/LanguageChoice.h"

#include "answers/PageRules.h"
#include "answers/SmtpPortFill.h"

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace
{
// Every text, radio and choice below `window`, in window order.
void CollectAnswers(const wxWindow* window, std::vector<wxString>& answers)
{
    for (const wxWindow* child : window->GetChildren()) {
        if (child->GetName() == kLanguageChoiceName)
            continue;  // the language, written at once, is no answer
        if (auto* text = dynamic_cast<const wxTextCtrl*>(child)) {
            if (text->IsEditable())  // not the settings shown for copying
                answers.push_back(text->GetValue());
        } else if (auto* radio = dynamic_cast<const wxRadioButton*>(child))
            answers.push_back(radio->GetValue() ? "1" : "0");
        else if (auto* choice = dynamic_cast<const wxChoice*>(child))
            answers.push_back(wxString::Format("%d", choice->GetSelection()));
        CollectAnswers(child, answers);
    }
}
}  // namespace

std::vector<wxString> CAdvancedCellPage::CurrentAnswers() const
{
    std::vector<wxString> answers;
    CollectAnswers(this, answers);
    return answers;
}

// An answer changed and changed back again counts as unchanged: nothing would be lost.
bool CAdvancedCellPage::HasChangedAnswers() const
{
    if (!m_hasAllPages)
        return false;  // only the welcome page, which asks nothing, has been shown
    return CurrentAnswers() != m_answersShownAtStart;
}

bool CAdvancedCellPage::LeavingAsksFirst() const
{
    return leavingAsksFirst(m_page, IsEditableRun(), HasChangedAnswers());
}

// Filled as if typed, so that everything that follows the field's text sees the port.
void CAdvancedCellPage::OnSmtpSecurityChoice(wxCommandEvent& event)
{
    event.Skip();
    const int selection = ChoiceOf(Answer::SmtpSecurity)->GetSelection();
    const std::uint16_t security = SmtpSecurityChoice.valueAtSelection(selection);
    wxTextCtrl* port = TextFieldOf(Answer::SmtpPort);
    if (const auto fill = SmtpPortToFill(port->GetValue().utf8_string(), m_filledSmtpPort, security)) {
        port->SetValue(wxString::FromUTF8(*fill));
        m_filledSmtpPort = *fill;
    }
}

// "e.g. 25" beside No Security, "e.g. 465" beside SSL, "e.g. 587" beside TLS.
void CAdvancedCellPage::ShowPortExample()
{
    const int selection = ChoiceOf(Answer::SmtpSecurity)->GetSelection();
    const std::uint16_t port = TypicalSmtpPort(SmtpSecurityChoice.valueAtSelection(selection));
    const wxString tip = wxString::Format(_("e.g. %s"), port ? wxString::Format("%u", unsigned(port))
                                                             : wxString::FromUTF8(RowOf(Answer::SmtpPort).example));
    if (CFieldMark* mark = m_marks[AnswerIndex(Answer::SmtpPort)].get())
        mark->SetFieldTip(tip);
    else if (TextFieldOf(Answer::SmtpPort)->GetToolTipText() != tip)
        TextFieldOf(Answer::SmtpPort)->SetToolTip(tip);
}
