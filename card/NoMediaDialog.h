#pragma once
// The no-card dialog: Retry, Continue read-only or Exit when no usable card is found.

#include <wx/dialog.h>

extern const char* const kCardDialogTitle;
extern const char* const kNoMediaText;

class CNoMediaDialog : public wxDialog
{
public:
    explicit CNoMediaDialog(wxWindow* parent);

    void CreateControls();

private:
    // Each ends the dialog with its button's id: wxID_RETRY, wxID_IGNORE, wxID_EXIT.
    void OnRetry(wxCommandEvent& event);
    void OnReadOnly(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);

    void Finish(int result);

    wxDECLARE_EVENT_TABLE();
};
