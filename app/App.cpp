#include "app/App.h"

#include "app/AppFrame.h"
#include "app/SingleInstance.h"
#include "app/WorkingCopy.h"
#include "card/SelectDriveDialog.h"
#include "config/CellConfig.h"
#include "config/Report.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

CApp::CApp() = default;
CApp::~CApp() = default;

bool CApp::OnInit()
{
    CSelectDriveDialog selectDrive(nullptr);
    m_readOnly = false;

    if (!wxApp::OnInit())
        return false;
    ReportWithMessageBoxes();
    if (!ClaimOnlyCopy())
        return false;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);

    const int selection = selectDrive.Run(m_cardCfgPath);
    if (selection == wxID_CANCEL) {
        m_cardCfgPath.clear();
        return false;
    }

    m_workCfgPath = WorkingCopyPathForThisProgram();
    m_readOnly = (selection == wxID_IGNORE);
    m_cardEntry = selectDrive.GetChosenEntry();

    if (!LoadConfigFile(m_workCfgPath.utf8_string()))
        ResetToFactoryDefaults();

    auto* frame = new CAppFrame();
    frame->Show();
    return true;
}

void CApp::UseCard(const wxString& cardCfgPath, const CardOnHost& card)
{
    m_cardCfgPath = cardCfgPath;
    m_cardEntry = card;
    m_readOnly = false;
}

CApp& GetCApp()
{
    return *dynamic_cast<CApp*>(wxApp::GetInstance());
}

void ReportWithMessageBoxes()
{
    SetReporter([](const std::string& caption, const std::string& text) {
        wxMessageBox(wxString::FromUTF8(text), wxString::FromUTF8(caption), wxOK, nullptr);
    });
}

wxString WorkingCopyPathForThisProgram()
{
    // The executable's own folder; the toolkit's plugins folder is that only on Windows.
    const wxString exeDir = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    return wxString::FromUTF8(
        WorkingCopyPath(HostPathStyle(), exeDir.utf8_string(), HostUserConfigDir()));
}
