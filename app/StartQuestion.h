#pragma once
// The question at start-up when the card and this computer hold different settings: which
// to start from, with a look at how they differ before answering.

#include "answers/CardDifference.h"

#include <wx/dialog.h>

#include <vector>

// The question, its answers, and the button that shows the differences.
extern const char* const kStartQuestionText;
extern const char* const kStartFromCardLabel;
extern const char* const kStartFromComputerLabel;
extern const char* const kShowDifferencesLabel;

class CStartQuestion : public wxDialog
{
public:
    // The button that shows the differences.
    static constexpr int kShowDifferencesId = wxID_HIGHEST + 30;

    // Ends with wxID_YES for the card's settings, wxID_NO for this computer's (also Escape
    // and the close box: what the program has always started from).
    CStartQuestion(wxWindow* parent, const wxString& cardName, std::vector<SummaryRow> differences);

    wxString GetCaption() const { return GetTitle(); }
    wxString GetMessage() const;

private:
    void OnShowDifferences(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    wxString m_cardName;
    std::vector<SummaryRow> m_differences;
    wxWindow* m_showButton = nullptr;
};
