#pragma once
// The no-card dialog: Retry, Continue read-only or Exit when no usable card is found.

#include "card/DriveFindings.h"

#include <wx/dialog.h>

#include <functional>
#include <vector>

class wxStaticText;

extern const char* const kCardDialogTitle;
extern const char* const kNoMediaText;

// What one look for cards found: a usable card, or the removable drives passed over.
struct CardLookResult
{
    bool usableCard = false;
    std::vector<PassedOverDrive> passedOver;
};

class CNoMediaDialog : public wxDialog
{
public:
    explicit CNoMediaDialog(wxWindow* parent);

    void CreateControls();

    // How Retry looks for cards. With a look set, Retry looks while the dialog stays up and
    // ends it only when a usable card is found; otherwise it says what it found. Without
    // one, Retry ends the dialog at once and the caller looks.
    void SetCardLook(std::function<CardLookResult()> look) { m_look = std::move(look); }

    // What the last Retry found, as the dialog shows it; empty before the first.
    wxString GetFindings() const;

private:
    // Each ends the dialog with its button's id: wxID_RETRY, wxID_IGNORE, wxID_EXIT.
    void OnRetry(wxCommandEvent& event);
    void OnReadOnly(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    // Escape is Exit, the way out a dialog without Cancel offers; the close box stays the
    // toolkit's (wxID_CANCEL, which counts as Exit).
    void OnCharHook(wxKeyEvent& event);

    void Finish(int result);
    void ShowFindings(const CardLookResult& found);

    std::function<CardLookResult()> m_look;
    wxStaticText* m_findings = nullptr;  // made by the first Retry that found no card

    wxDECLARE_EVENT_TABLE();
};
