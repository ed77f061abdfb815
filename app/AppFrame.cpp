#include "app/AppFrame.h"

#include "app/App.h"
#include "card/CardSession.h"
#include "card/NoMediaDialog.h"
#include "config/CellConfig.h"
#include "config/RecordFile.h"
#include "resources/Pictures.h"
#include "wizard/AdvancedCellPage.h"

#include "lp2cel_version.h"

#include <wx/msgdlg.h>

// The title has always carried the version with a letter after it.
const char* const kMainWindowTitle = "Lumenpost 2 Cellular SIM Configuration v" LP2CEL_VERSION_TEXT "a";
// The title in the user's language; the version and its letter follow the name in any.
wxString MainWindowTitle()
{
    return wxGetTranslation(kCardDialogTitle) + " v" LP2CEL_VERSION_TEXT "a";
}

const char* const kSavedNoticeText =
    N_("Your new settings have been saved on the removable card.  To use these settings\n"
    "you must insert this card into the camera and turn it on.");

// clang-format off
wxBEGIN_EVENT_TABLE(CAppFrame, wxFrame)
    EVT_BUTTON(wxID_BACKWARD, CAppFrame::OnBack)
    EVT_BUTTON(wxID_FORWARD, CAppFrame::OnNext)
    EVT_BUTTON(wxID_OK, CAppFrame::OnOK)
    EVT_BUTTON(wxID_CANCEL, CAppFrame::OnCancel)
    EVT_CLOSE(CAppFrame::OnClose)
    EVT_CHAR_HOOK(CAppFrame::OnCharHook)
wxEND_EVENT_TABLE()
// clang-format on

CAppFrame::CAppFrame(CardSession& session)
    : wxFrame(nullptr, wxID_ANY, MainWindowTitle(), wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxCLIP_CHILDREN, "frame"),
      m_session(session)
{
    SetIcons(LoadAppIcons());
    m_cellPage = new CAdvancedCellPage(this, session);
    Centre(wxBOTH);
}

void CAppFrame::OnBack(wxCommandEvent&)
{
    m_cellPage->TransferSettings(true);
    m_cellPage->GoBack();
}

void CAppFrame::OnNext(wxCommandEvent&)
{
    m_cellPage->TransferSettings(true);
    m_cellPage->GoNext();
}

void CAppFrame::OnOK(wxCommandEvent&)
{
    if (!m_cellPage->Validate())
        return;
    m_cellPage->TransferSettings(true);
    if (m_session.IsReadOnly()) {
        Close(true);
        return;
    }

    const SaveResult saved = SaveBothCopies();
    if (!saved.cardSaved) {
        // The window stays: the user can put the card back or make room, and press OK again.
        m_cellPage->ShowSaveProblem(wxString::FromUTF8(saved.reason));
        return;
    }
    m_cellPage->SaveCountryAndCarrier();
    wxMessageBox(FinishCardSave(), _("Information"), wxOK | wxICON_INFORMATION, nullptr);
    Close(true);
}

SaveResult CAppFrame::SaveBothCopies()
{
    const std::string workPath = GetCApp().GetWorkCfgPath().utf8_string();
    if (const FileOutcome work = SaveConfigFile(workPath); !work)
        ReportSaveError(workPath, work.reason);  // the card still gets its copy
    const CardVolume card = m_session.Volume();
    HostVolumes& volumes = m_session.Volumes();
    const CardTarget target{card.root, [card, &volumes] { return IsStillThere(volumes, card); }};
    const std::string& cardPath = m_session.CfgPath();
    const FileOutcome outcome = SaveCardConfigFile(cardPath, target);
    if (!outcome)
        ReportSaveError(cardPath, outcome.reason);
    return {outcome.ok, outcome.reason};
}

// Not forced: with changed answers the user is asked first (OnClose).
void CAppFrame::OnCancel(wxCommandEvent&)
{
    Close();
}
