#include "app/AppFrame.h"

#include "answers/CardDifference.h"
#include "app/FileMessages.h"
#include "app/SavedNotice.h"
#include "card/CardSession.h"
#include "card/dialogs/NoMediaDialog.h"
#include "card/DriveScan.h"
#include "config/CellConfig.h"
#include "config/RecordFile.h"
#include "config/SaveCopies.h"
#include "host/Translate.h"
#include "resources/Pictures.h"
#include "wizard/AdvancedCellPage.h"

#include "lp2cel_version.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

#include <ctime>
#include <utility>

// The title has always carried the version with a letter after it.
const char* const kMainWindowTitle = "Lumenpost 2 Cellular SIM Configuration v" LP2CEL_RELEASE_TEXT;
// The title in the user's language; the version and its letter follow the name in any.
wxString MainWindowTitle()
{
    return wxGetTranslation(kCardDialogTitle) + " v" LP2CEL_RELEASE_TEXT;
}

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

    CAppFrame::CAppFrame(CardSession& session, std::string workingCopyPath)
    : wxFrame(nullptr, wxID_ANY, MainWindowTitle(), wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxCLIP_CHILDREN, "frame"),
      m_session(session),
      m_workingCopyPath(std::move(workingCopyPath))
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
    if (m_session.IsWaitingForCard())
        return;  // no card to write yet; OK is not enabled meanwhile

    CardSave row;
    row.card = m_session.Card().value_or(CardOnHost());
    row.identity = m_session.Volume().identity;
    row.time = static_cast<std::int64_t>(std::time(nullptr));
    // After the first card, a card that holds these very answers is left as it is.
    if (m_session.HasSetUpCard() && CardHoldsTheseSettings()) {
        SaveWorkingCopy();
        m_cellPage->SaveCountryAndCarrier();
        row.outcome = CardSave::AlreadyHeld;
        m_session.NoteSave(row);
        OfferAnotherCard(FinishCardSave(_("This card already holds these settings, so nothing was written to it.")));
        return;
    }

    const SaveResult saved = SaveBothCopies();
    if (!saved.cardSaved) {
        row.outcome = CardSave::Failed;
        row.reason = saved.reason;
        m_session.NoteSave(row);
        // The window stays: the user can put the card back or make room, and press OK again.
        m_cellPage->ShowSaveProblem(wxString::FromUTF8(saved.reason));
        return;
    }
    row.outcome = CardSave::Verified;
    m_session.NoteSave(row);
    m_cellPage->SaveCountryAndCarrier();
    OfferAnotherCard(FinishCardSave(wxGetTranslation(kSavedNoticeText)));
}

// The notice the program has always shown, with OK (the default) closing as it always has,
// and beside it the way on to the next card.
void CAppFrame::OfferAnotherCard(const wxString& notice)
{
    CSavedNotice box(this, notice);
    if (box.ShowModal() != CSavedNotice::AnotherCard) {
        Close(true);
        return;
    }
    m_session.WaitForNextCard();
    m_cellPage->StartNextCard();
}

bool CAppFrame::CardHoldsTheseSettings() const
{
    const RecordRead held = ReadRecordFile(m_session.CfgPath(), Links::Refuse);
    return CompareWithCard(held, g_cellConfig).kind == CardContents::Same;
}

void CAppFrame::SaveWorkingCopy()
{
    SaveRequest request;
    request.record = g_cellConfig;
    request.workingCopyPath = m_workingCopyPath;
    if (const CopyOutcome work = SaveCopies(request).workingCopy; work.state == CopyOutcome::Failed)
        ReportSaveError(work.path, work.reason);
}

// The one save lp2cel makes too, in the order this program has always saved: on a failed
// working copy the card still gets its copy.
SaveResult CAppFrame::SaveBothCopies()
{
    SaveRequest request;
    request.record = g_cellConfig;
    request.workingCopyPath = m_workingCopyPath;
    request.cardPath = m_session.CfgPath();
    request.card = {m_session.Volume().root, StillThereTest(m_session.Volumes(), m_session.Volume())};
    request.order = SaveOrder::WorkingCopyFirst;
    const SaveOutcome saved = SaveCopies(request);
    if (saved.workingCopy.state == CopyOutcome::Failed)
        ReportSaveError(saved.workingCopy.path, saved.workingCopy.reason);
    // The card as the page names it, with the file on it as the drive's: never the folder
    // the system mounted it at.
    const std::optional<CardOnHost>& card = m_session.Card();
    const std::string reason =
        card ? OnDrive(Tr(saved.card.reason.c_str()), m_session.Volume().root, card->drive) : saved.card.reason;
    if (saved.card.state == CopyOutcome::Failed)
        ReportSaveError(
            card ? FillIn(Tr("%s on the card %s"), {CellCfgPath(card->drive), card->entry}) : saved.card.path, reason);
    return {saved.card.state == CopyOutcome::Saved, reason};
}

// Not forced: with changed answers the user is asked first (OnClose).
void CAppFrame::OnCancel(wxCommandEvent&)
{
    Close();
}
