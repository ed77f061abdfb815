#include "app/App.h"

#include "app/AppFrame.h"
#include "app/EarlyFonts.h"
#include "app/FileMessages.h"
#include "app/SingleInstance.h"
#include "app/StartQuestion.h"
#include "base/Language.h"
#include "card/dialogs/NoMediaDialog.h"
#include "card/dialogs/SelectDriveDialog.h"
#include "card/VolumeProviders.h"
#include "config/CellConfig.h"
#include "config/RecordFile.h"
#include "config/StartingRecord.h"
#include "config/WorkingCopy.h"
#include "host/Report.h"
#include "host/Translate.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/timer.h>

namespace
{
// Closing the question keeps what the program has always started from.
StartFrom AskWhichToStartFrom(const CellConfig& workingCopy, const CellConfig& card, const wxString& cardName)
{
    const CarrierLabels computerLabels = LabelsShownFor(workingCopy);
    CStartQuestion ask(
        nullptr, cardName,
        SummaryRows(card, CardLabelsBeside(card, workingCopy, computerLabels), workingCopy, computerLabels));
    return ask.ShowModal() == wxID_YES ? StartFrom::Card : StartFrom::WorkingCopy;
}
}  // namespace

// The application object is made before the toolkit starts (GTK, the display, its OpenGL
// probe: some tens of milliseconds), so the fonts load beside all of that too. They are the
// longest part of a start: begun only in OnInit, they were still loading when the first page
// measured its texts.
CApp::CApp()
{
    StartLoadingFonts();
}

CApp::~CApp() = default;

bool CApp::OnInit()
{
    UseUserLanguage();  // before the first window and the first text
    m_session.Clear();
    m_session.UseVolumes(MakeHostVolumes());
    CSelectDriveDialog selectDrive(nullptr, m_session.Volumes());

    if (!wxApp::OnInit())
        return false;
    ReportWithMessageBoxes();
    if (!ClaimOnlyCopy())
        return false;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);

    if (selectDrive.Run(m_session) == wxID_CANCEL)
        return false;

    m_workCfgPath = WorkingCopyPathForThisProgram();
    LoadStartingRecord();

    auto* frame = new CAppFrame(m_session, m_workCfgPath.utf8_string());
    frame->Show();
    return true;
}

void CApp::LoadStartingRecord()
{
    const std::string workPath = m_workCfgPath.utf8_string();
    const RecordRead workingCopy = ReadRecordFile(workPath, Links::Follow);
    if (workingCopy.status == RecordRead::Failed)
        ReportLoadError(workPath, workingCopy.reason);
    // A card file that cannot be read is no reason for a message: saving replaces it.
    RecordRead card;
    if (!m_session.IsReadOnly() && !m_session.CfgPath().empty())
        card = ReadRecordFile(m_session.CfgPath(), Links::Refuse);

    StartFrom from = ChooseStartingRecord(workingCopy, card);
    if (from == StartFrom::AskUser)
        from = AskWhichToStartFrom(workingCopy.record, card.record,
                                   m_session.Card() ? wxString::FromUTF8(m_session.Card()->entry) : wxString());
    switch (from) {
    case StartFrom::WorkingCopy:
        g_cellConfig = workingCopy.record;
        break;
    case StartFrom::Card:
        g_cellConfig = card.record;
        break;
    default:
        ResetToFactoryDefaults();
        break;
    }
}

CApp& GetCApp()
{
    return *dynamic_cast<CApp*>(wxApp::GetInstance());
}

wxString WorkingCopyPathForThisProgram()
{
    // The executable's own folder; the toolkit's plugins folder is that only on Windows.
    const wxString exeDir = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    return wxString::FromUTF8(WorkingCopyPath(HostPathStyle(), exeDir.utf8_string(), HostUserConfigDir()));
}
