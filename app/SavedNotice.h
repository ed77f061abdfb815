#pragma once
// The notice after the settings are saved on a card: the program's own box, so that its text
// breaks only where its author broke it, and so that Escape, Enter and the close box mean OK
// (leave) while "Set up another card" beside OK goes on to the next card.

#include <wx/dialog.h>

class wxStaticText;

// The notice and the button that goes on to the next card.
extern const char* const kSavedNoticeText;
extern const char* const kAnotherCardLabel;

class CSavedNotice : public wxDialog
{
public:
    // What the user chose: OK ends the run, the other button waits for the next card.
    enum Choice
    {
        Leave = wxID_OK,
        AnotherCard = wxID_HIGHEST + 29,
    };

    // `notice` is the saved notice, perhaps with further paragraphs after an empty line (what
    // became of the card). Its first paragraph keeps its line breaks and no others; the
    // others wrap at its width.
    CSavedNotice(wxWindow* parent, const wxString& notice);

    wxString GetCaption() const { return GetTitle(); }
    const wxString& GetMessage() const { return m_notice; }

private:
    void OnAnotherCard(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    wxString m_notice;
};
