#pragma once
// The main window: holds the wizard and carries out Back, Next, OK and Cancel.

#include <wx/frame.h>

#include <string>

class CAdvancedCellPage;
class CardSession;

extern const char* const kMainWindowTitle;
extern const char* const kLeaveQuestionText;
// The main window's title in the user's language.
wxString MainWindowTitle();

// What saving on OK came to: the card's copy written and read back, or why not.
struct SaveResult
{
    bool cardSaved = false;
    std::string reason;  // when not saved; its message has been shown
};

class CAppFrame : public wxFrame
{
public:
    // The window, the wizard in it and saving follow `session`, which outlives the window; the
    // working copy is saved at `workingCopyPath` (UTF-8).
    CAppFrame(CardSession& session, std::string workingCopyPath);

    CAdvancedCellPage* GetCellPage() const { return m_cellPage; }

private:
    void OnBack(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    // Writes the working copy, then the card's copy; each failure shows its own message.
    SaveResult SaveBothCopies();
    void SaveWorkingCopy();
    // Whether the chosen card's file holds the answers about to be saved.
    bool CardHoldsTheseSettings() const;

    // After the settings were saved on the card (or found there): the eject choice remembered
    // and, when asked, the card taken out; gives `notice` for the user, with what became of
    // the card (AppFrameEject.cpp).
    wxString FinishCardSave(const wxString& notice);
    // The notice; OK closes the window, "Set up another card" waits for the next card.
    void OfferAnotherCard(const wxString& notice);

    // Leaving: Cancel, Escape and the close box (AppFrameLeaving.cpp)
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    bool UserAgreesToLeave();

    CardSession& m_session;
    const std::string m_workingCopyPath;
    CAdvancedCellPage* m_cellPage = nullptr;

    wxDECLARE_EVENT_TABLE();
};
