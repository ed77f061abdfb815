/*
 * Keeps a heading and a grid of texts in step with the card session's list of saves. Build creates
 * the heading and the empty grid and subscribes to the session; from then on each change runs
 * Show, which adds missing rows and rewrites the texts that differ. Rows and saves are paired by
 * position, and the page owns the controls while this class keeps pointers to them. Build has to
 * come before anything that uses those pointers.
 */
#include "wizard/SittingCards.h"

#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
constexpr int kColumns = 4;  // label, drive, time, outcome

wxString OutcomeText(const CardSave& save)
{
    switch (save.outcome) {
    case CardSave::Verified:
        return _("verified");
    case CardSave::AlreadyHeld:
        return _("held these settings already");
    // Leaves the switch for the return below, the one outcome that carries a reason.
    case CardSave::Failed:
        break;
    }
    return wxString::Format(_("failed: %s"), wxString::FromUTF8(save.reason));
}
}  // namespace

CSittingCards::CSittingCards(CardSession& session) : m_session(session)
{
}

void CSittingCards::Build(wxWindow* page, wxSizer* sizer, const wxFont& font, const wxFont& boldFont, int wrapWidth)
{
    m_page = page;
    m_sizer = sizer;
    m_font = font;
    m_boldFont = boldFont;
    m_wrapWidth = wrapWidth;
    m_heading = new wxStaticText(page, wxID_ANY, wxString());
    m_heading->SetFont(boldFont);
    sizer->Add(m_heading, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    m_grid = new wxFlexGridSizer(kColumns, 0, page->FromDIP(12));
    m_grid->AddGrowableCol(kColumns - 1);
    sizer->Add(m_grid, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    // The callback captures this object, so the subscription is held as a member and ends with it.
    // The direct call to Show after it picks up cards saved before the page was built.
    m_sessionChanged = m_session.Subscribe([this] { Show(); });
    Show();
}

std::vector<std::vector<wxStaticText*>> CSittingCards::Lines() const
{
    return m_lines;
}

// Lines are added as cards are; a card tried again changes its own line.
void CSittingCards::Show()
{
    const std::vector<CardSave>& saves = m_session.Saves();
    unsigned long setUp = 0;
    // A card that already held the settings counts as set up, just like a verified one.
    for (const CardSave& save : saves)
        setUp += save.outcome == CardSave::Failed ? 0 : 1;
    // The count says what the rows below are: a card that failed is a row, not a card set up.
    const unsigned long rows = static_cast<unsigned long>(saves.size());
    // Three saves with none failed read "3 cards"; with one failed, "2 of 3 cards". The second
    // form takes its plural from the rows, since that is the number next to the noun.
    const wxString heading =
        saves.empty() ? wxString()
        : setUp == rows
            ? wxString::Format(wxPLURAL("Set up in this sitting: %lu card", "Set up in this sitting: %lu cards", setUp),
                               setUp)
            : wxString::Format(
                  wxPLURAL("Set up in this sitting: %lu of %lu card", "Set up in this sitting: %lu of %lu cards", rows),
                  setUp, rows);
    if (m_heading->GetLabel() != heading)
        m_heading->SetLabel(heading);
    m_heading->Show(!saves.empty());

    // Noted before the loop, which makes the two sizes equal.
    const bool added = m_lines.size() < saves.size();
    while (m_lines.size() < saves.size()) {
        std::vector<wxStaticText*> line;
        for (int column = 0; column < kColumns; ++column) {
            auto* text = new wxStaticText(m_page, wxID_ANY, wxString());
            text->SetFont(m_font);
            // The grid fills from left to right, so each save must add exactly kColumns texts or
            // later rows would shift.
            m_grid->Add(text, wxSizerFlags().Top());
            line.push_back(text);
        }
        m_lines.push_back(line);
    }
    for (std::size_t i = 0; i < saves.size(); ++i) {
        const CardSave& save = saves[i];
        const wxString texts[kColumns] = {wxString::FromUTF8(save.card.label), wxString::FromUTF8(save.card.drive),
                                          wxDateTime(static_cast<time_t>(save.time)).FormatTime(), OutcomeText(save)};
        for (int column = 0; column < kColumns; ++column) {
            wxStaticText* text = m_lines[i][column];
            if (text->GetLabel() != texts[column]) {
                // Wrap puts line breaks into the label itself, so it has to follow SetLabel, which
                // replaces the whole text.
                text->SetLabel(texts[column]);
                if (column == kColumns - 1)
                    text->Wrap(m_wrapWidth / 2);
            }
        }
        // A failed card stands out in words and in bold.
        const wxFont& font = save.outcome == CardSave::Failed ? m_boldFont : m_font;
        // Works in both directions: a card that succeeds on a second try loses its bold type
        // again.
        if (m_lines[i][kColumns - 1]->GetFont() != font)
            m_lines[i][kColumns - 1]->SetFont(font);
    }
    // New lines go to their places at once, not at the wizard's next refresh.
    if (added)
        m_page->Layout();
}
