#pragma once
// The save page's line about what the chosen card holds: other settings (with a look at
// them), the same settings, or a file that is no settings. Information only: it asks nothing.

#include "answers/CardDifference.h"
#include "card/CardSession.h"

#include <wx/font.h>

#include <functional>

class wxButton;
class wxCommandEvent;
class wxShowEvent;
class wxSizer;
class wxStaticText;
class wxWindow;

class CCardContentsLine
{
public:
    // The line follows the run's card; `answers` gives the record as it would be saved, and
    // `labels` the country and carrier shown with it (none: as the record shows them).
    CCardContentsLine(CardSession& session, std::function<const CellConfig&()> answers,
                      std::function<CarrierLabels()> labels = nullptr);
    ~CCardContentsLine();

    void Build(wxWindow* page, wxSizer* sizer, const wxFont& font, int wrapWidth);
    // Reads the card's file again and says what it holds.
    void Update();

    // What the card held at the last look.
    const CardContents& Contents() const { return m_contents; }
    wxStaticText* Line() const { return m_line; }
    wxButton* ShowButton() const { return m_showButton; }

private:
    void OnShow(wxCommandEvent& event);
    void OnPageShown(wxShowEvent& event);

    CardSession& m_session;
    std::function<const CellConfig&()> m_answers;
    std::function<CarrierLabels()> m_labels;
    CardContents m_contents;
    CellConfig m_cardRecord{};  // when the card holds other settings
    int m_wrapWidth = 0;
    wxWindow* m_page = nullptr;
    wxStaticText* m_line = nullptr;
    wxButton* m_showButton = nullptr;

    CardSession::Subscription m_sessionChanged;  // last: it ends first
};
