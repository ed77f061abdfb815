// One copy of the program per user: a second start brings the first one's window forward
// (the main window, or the dialog it is showing) and ends without opening a wizard.
#include "app/App.h"

#include "app/AppFrame.h"
#include "app/SingleInstance.h"

#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

namespace
{
const char* const kAlreadyRunningText =
    N_("The SIM configuration program is already open. Switch to its window to go on.");

// The window the user has to answer first: the dialog that is up (a card dialog during
// start-up, a question or message), else the main window.
wxTopLevelWindow* WindowToBringForward()
{
    for (auto node = wxTopLevelWindows.GetLast(); node; node = node->GetPrevious()) {
        auto* dialog = dynamic_cast<wxDialog*>(node->GetData());
        if (dialog && dialog->IsModal() && dialog->IsShown())
            return dialog;
    }
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* main = dynamic_cast<CAppFrame*>(window); main && !main->IsBeingDeleted())
            return main;
    return nullptr;
}

void BringRunningCopyForward(const wxString& startToken)
{
    if (wxTopLevelWindow* window = WindowToBringForward())
        ComeForward(window, startToken);
}
}  // namespace

bool CApp::ClaimOnlyCopy()
{
    if (m_onlyCopy)
        return true;
    bool reached = false;
    m_onlyCopy = CSingleInstance::Claim(BringRunningCopyForward, reached);
    if (m_onlyCopy)
        return true;
    // The running copy did not answer (it may be stuck): say why nothing opens.
    if (!reached)
        wxMessageBox(wxGetTranslation(kAlreadyRunningText), _("Information"), wxOK | wxICON_INFORMATION, nullptr);
    return false;
}
