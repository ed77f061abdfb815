#pragma once
// The save page's list of the cards saved in this sitting, so that the user can count them:
// each card's label and drive, the time and whether it was verified, or why it failed.

#include "card/CardSession.h"

#include <wx/font.h>

#include <vector>

class wxFlexGridSizer;
class wxSizer;
class wxStaticText;
class wxWindow;

class CSittingCards
{
public:
    explicit CSittingCards(CardSession& session);

    void Build(wxWindow* page, wxSizer* sizer, const wxFont& font, const wxFont& boldFont, int wrapWidth);

    // The heading and one line of texts per card, as shown.
    wxStaticText* Heading() const { return m_heading; }
    std::vector<std::vector<wxStaticText*>> Lines() const;

private:
    void Show();

    CardSession& m_session;
    wxWindow* m_page = nullptr;
    wxSizer* m_sizer = nullptr;
    wxFont m_font;
    wxFont m_boldFont;
    int m_wrapWidth = 0;
    wxStaticText* m_heading = nullptr;
    wxFlexGridSizer* m_grid = nullptr;
    std::vector<std::vector<wxStaticText*>> m_lines;

    CardSession::Subscription m_sessionChanged;  // last: it ends first
};
