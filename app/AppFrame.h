#pragma once
// The main window: holds the wizard and carries out Back, Next, OK and Cancel.

#include <wx/frame.h>

class CAdvancedCellPage;

extern const char* const kMainWindowTitle;
extern const char* const kSavedNoticeText;

class CAppFrame : public wxFrame
{
public:
    CAppFrame();

    CAdvancedCellPage* GetCellPage() const { return m_cellPage; }

private:
    void OnBack(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    // After the settings were saved on the card: the eject choice remembered and, when asked,
    // the card taken out; gives the notice for the user (AppFrameEject.cpp).
    wxString FinishCardSave();

    CAdvancedCellPage* m_cellPage = nullptr;

    wxDECLARE_EVENT_TABLE();
};
