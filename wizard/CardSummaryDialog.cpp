/*
 * Lays out a modal table that sets a card's answers beside another set of them, one grid line for
 * each row: name, value on the card, other value, and a mark where they differ. The constructor
 * does all the work, first filling the grid, then measuring it to size the scrolling area, and
 * last fitting the window around that. Which set stands in the third column changes only the
 * wording, not the layout.
 */
#include "wizard/CardSummaryDialog.h"

#include "wizard/AccessibleNames.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/intl.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
wxString Utf8(const std::string& text)
{
    return wxString::FromUTF8(text);
}
}  // namespace

CCardSummaryDialog::CCardSummaryDialog(wxWindow* parent, const wxString& cardName, const std::vector<SummaryRow>& rows,
                                       Beside beside)
    : wxDialog(parent, wxID_ANY, wxString::Format(_("Settings on the card %s"), cardName), wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "cardSummary")
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    const wxString intro =
        beside == ToBeSaved
            ? _("What the card holds now, beside what OK will save on it in its place. The answers that "
                "differ are in bold and marked \"differs\".")
            : _("What the card holds, beside the settings last saved on this computer. The answers that "
                "differ are in bold and marked \"differs\".");
    m_intro = new wxStaticText(
        this, wxID_ANY,
        intro + " " + _("Passwords and the PIN are not shown: only whether they are set, and whether they differ."));
    m_intro->Wrap(FromDIP(520));
    top->Add(m_intro, wxSizerFlags().Expand().Border());

    // The rows scroll when the screen is too small for them all.
    auto* area = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxTAB_TRAVERSAL);
    // A step of 0 across means no sideways scrolling, so the area must be given the grid's full
    // width below.
    area->SetScrollRate(0, FromDIP(10));
    auto* grid = new wxFlexGridSizer(4, FromDIP(4), FromDIP(16));
    const wxFont bold = GetFont().Bold();
    const wxString otherColumn = beside == ToBeSaved ? _("To be saved") : _("On this computer");
    // The fourth heading is empty but still needed: the grid fills cell by cell, and one missing
    // would shift all that follow.
    for (const wxString& heading : {_("Answer"), _("On the card"), otherColumn, wxString()}) {
        auto* text = new wxStaticText(area, wxID_ANY, heading);
        text->SetFont(bold);
        grid->Add(text);
    }
    const int indent = FromDIP(16);
    for (const SummaryRow& row : rows) {
        if (!row.heading.empty()) {
            auto* heading = new wxStaticText(area, wxID_ANY, wxString());
            // SetLabelText shows an ampersand as it is, where a label given to the constructor
            // would take it as a mnemonic: "AT&T" would lose its "&". The names and values below
            // are set the same way.
            heading->SetLabelText(Utf8(row.heading));
            grid->Add(heading, wxSizerFlags().Border(wxTOP, FromDIP(6)));
            // The heading takes one cell and the spacers the other three, so the row's name starts
            // in the first column again.
            for (int empty = 0; empty < 3; ++empty)
                grid->AddSpacer(0);
            m_headings.push_back(heading);
        }
        const wxString name = Utf8(row.name);
        // The two values do not resize to their text and end in an ellipsis when cut off; the name
        // and the mark take the size of theirs.
        ShownRow shown{new wxStaticText(area, wxID_ANY, wxString()),
                       new wxStaticText(area, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                        wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END),
                       new wxStaticText(area, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                        wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END),
                       new wxStaticText(area, wxID_ANY, row.differs ? _("differs") : wxString())};
        shown.name->SetLabelText(name);
        shown.onCard->SetLabelText(Utf8(row.onCard));
        shown.toSave->SetLabelText(Utf8(row.toSave));
        for (wxStaticText* value : {shown.onCard, shown.toSave}) {
            value->SetMinSize(wxSize(FromDIP(200), -1));
            // Gives the whole value when the column cuts it short.
            value->SetToolTip(value->GetLabelText());
        }
        if (row.differs)
            for (wxStaticText* text : {shown.name, shown.onCard, shown.toSave, shown.mark}) {
                text->SetFont(bold);
                // Measured in the bold font now: GTK would measure it in its font only once shown.
                const wxSize extent = text->GetTextExtent(text->GetLabelText());
                // The larger width wins: at 100% scaling a bold value 260 pixels wide gets 260,
                // while one of 150 keeps the 200 set above.
                text->SetMinSize(wxSize(std::max(extent.x, text->GetMinSize().x), -1));
            }
        // A screen reader says the whole row at each of its texts.
        const wxString spoken = wxString::Format(beside == ToBeSaved ? _("%s: on the card %s, to be saved %s")
                                                                     : _("%s: on the card %s, on this computer %s"),
                                                 name, row.onCard.empty() ? _("empty") : Utf8(row.onCard),
                                                 row.toSave.empty() ? _("empty") : Utf8(row.toSave)) +
                                (row.differs ? ", " + _("differs") : wxString());
        // The mark is left out, as the spoken text already ends with it: "Port: on the card 25, to
        // be saved 587, differs". A value without text is spoken as "empty".
        for (wxStaticText* text : {shown.name, shown.onCard, shown.toSave})
            SetAccessibleName(text, spoken);
        grid->Add(shown.name, wxSizerFlags().Border(wxLEFT, row.underHeading ? indent : 0));
        grid->Add(shown.onCard, wxSizerFlags().Expand());
        grid->Add(shown.toSave, wxSizerFlags().Expand());
        grid->Add(shown.mark);
        m_rows.push_back(shown);
    }
    area->SetSizer(grid);
    // Measured only now, with every row in the grid and the bold widths set.
    const wxSize all = grid->CalcMin();
    // A window that is on no display gives wxNOT_FOUND; the first display is used then.
    const int displayIndex = wxDisplay::GetFromWindow(parent ? parent : this);
    const wxRect screen =
        wxDisplay(displayIndex == wxNOT_FOUND ? 0u : static_cast<unsigned>(displayIndex)).GetClientArea();
    // The scroll bar's width is added so that it takes no room from the columns. The height stops
    // at six tenths of the screen: with 1000 pixels to use, a grid of 400 is shown whole, and one
    // of 900 gets 600 and scrolls.
    area->SetMinSize(
        wxSize(all.x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this), std::min(all.y, screen.height * 6 / 10)));
    top->Add(area, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT));

    // Only a way out: nothing here can be changed.
    auto* close = new wxButton(this, wxID_CLOSE);
    close->SetDefault();
    // With both ids on this button, wxDialog itself ends the dialog on a click, on Escape or on
    // the window's close box, so no handler is bound.
    SetAffirmativeId(wxID_CLOSE);
    SetEscapeId(wxID_CLOSE);
    top->Add(close, wxSizerFlags().Right().Border());
    // Has to come after the area's minimum size is set, as the window's own smallest size is taken
    // from it.
    SetSizerAndFit(top);
    close->SetFocus();
    CentreOnParent();
}
