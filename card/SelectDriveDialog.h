#pragma once
// Placeholder card selection: no card support yet, so every run is read-only.

#include <wx/dialog.h>

class CSelectDriveDialog : public wxDialog
{
public:
    explicit CSelectDriveDialog(wxWindow* parent) {}
    int Run(wxString& cfgPath) { return wxID_IGNORE; }
};
