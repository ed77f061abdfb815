// Leaving without saving: Cancel, Escape and the close box end the run at once, unless the
// user changed an answer that OK could still save; then one question makes sure the changes
// are not thrown away.
#include "app/AppFrame.h"

#include "wizard/AdvancedCellPage.h"
#include "wizard/KeyboardSupport.h"

#include <wx/msgdlg.h>

const char* const kLeaveQuestionText = N_("Leave without saving your changes?");

// A forced close (after OK) cannot be refused and asks nothing.
void CAppFrame::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto() && m_cellPage->LeavingAsksFirst() && !UserAgreesToLeave()) {
        event.Veto();
        return;
    }
    Destroy();
}

// Escape in the main window acts as Cancel, as it does in a dialog; Alt and a letter go to
// the access keys before any field.
void CAppFrame::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE) {
        Close();
        return;
    }
    if (ActivateAccessKey(this, event))
        return;
    event.Skip();
}

// Stay is the default, so a stray Enter keeps the answers.
bool CAppFrame::UserAgreesToLeave()
{
    wxMessageDialog question(this, wxGetTranslation(kLeaveQuestionText), MainWindowTitle(),
                             wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    question.SetYesNoLabels(_("&Leave"), _("&Stay"));
    return question.ShowModal() == wxID_YES;
}
