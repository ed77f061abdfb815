/*
 * Builds a modal table that sets the card's answers beside the ones to be saved, one grid row for
 * each SummaryRow. The constructor does all the work: it fills a scrolled area with the texts,
 * widens and emboldens the rows that differ, then sizes the area to the grid within a share of the
 * screen. The rows must be in the grid before it is measured, and the area needs its minimum size
 * before the dialog is fitted.
 */
#include "wizard/CardSummaryDialog.h"

#include "wizard/AccessibleNames.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/intl.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
wxString Utf8(const std::string& text)
{
    return wxString::FromUTF8(text);
}
}  // namespace

CCardSummaryDialog::CCardSummaryDialog(wxWindow* parent, const wxString& cardName,
                                       const std::vector<SummaryRow>& rows)
    : wxDialog(parent, wxID_ANY, wxString::Format(_("Settings on the card %s"), cardName), wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "cardSummary")
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* intro = new wxStaticText(
        this, wxID_ANY,
        _("What the card holds now, beside the settings OK will save on it. Answers that differ are "
          "marked \"differs\". Passwords and PINs are shown as dots."));
    intro->Wrap(FromDIP(520));
    top->Add(intro, wxSizerFlags().Expand().Border());

    // The rows scroll when the screen is too small for them all.
    auto* area = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxTAB_TRAVERSAL);
    area->SetScrollRate(0, FromDIP(10));
    auto* grid = new wxFlexGridSizer(4, FromDIP(4), FromDIP(16));
    const wxFont bold = GetFont().Bold();
    // The empty fourth heading fills the cell above the marks; without it the first row's name
    // would slip into the heading line.
    for (const wxString& heading : {_("Answer"), _("On the card"), _("To be saved"), wxString()}) {
        auto* text = new wxStaticText(area, wxID_ANY, heading);
        text->SetFont(bold);
        grid->Add(text);
    }
    for (const SummaryRow& row : rows) {
        const wxString name = Utf8(row.name);
        ShownRow shown{new wxStaticText(area, wxID_ANY, name),
                       new wxStaticText(area, wxID_ANY, Utf8(row.onCard), wxDefaultPosition, wxDefaultSize,
                                        wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END),
                       new wxStaticText(area, wxID_ANY, Utf8(row.toSave), wxDefaultPosition, wxDefaultSize,
                                        wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END),
                       new wxStaticText(area, wxID_ANY, row.differs ? _("differs") : wxString())};
        for (wxStaticText* value : {shown.onCard, shown.toSave}) {
            value->SetMinSize(wxSize(FromDIP(200), -1));
            // A value too long for its column is cut with an ellipsis, so the tooltip carries the
            // full text.
            value->SetToolTip(value->GetLabel());
        }
        if (row.differs)
            for (wxStaticText* text : {shown.name, shown.onCard, shown.toSave, shown.mark}) {
                text->SetFont(bold);
                // Measured in the bold font now: GTK would measure it in its font only once shown.
                const wxSize extent = text->GetTextExtent(text->GetLabel());
                // The larger width wins: at 100% scaling a value 260 pixels wide in bold gets 260,
                // while one of 90 keeps the 200 set above.
                text->SetMinSize(wxSize(std::max(extent.x, text->GetMinSize().x), -1));
            }
        // A screen reader says the whole row at each of its texts.
        const wxString spoken =
            wxString::Format(_("%s: on the card %s, to be saved %s"), name,
                             row.onCard.empty() ? _("empty") : Utf8(row.onCard),
                             row.toSave.empty() ? _("empty") : Utf8(row.toSave)) +
            (row.differs ? ", " + _("differs") : wxString());
        // The mark gets no such name, as the spoken text already ends in "differs".
        for (wxStaticText* text : {shown.name, shown.onCard, shown.toSave})
            SetAccessibleName(text, spoken);
        grid->Add(shown.name);
        grid->Add(shown.onCard, wxSizerFlags().Expand());
        grid->Add(shown.toSave, wxSizerFlags().Expand());
        grid->Add(shown.mark);
        m_rows.push_back(shown);
    }
    area->SetSizer(grid);
    const wxSize all = grid->CalcMin();
    const int displayIndex = wxDisplay::GetFromWindow(parent ? parent : this);
    const wxRect screen = wxDisplay(displayIndex == wxNOT_FOUND ? 0u : static_cast<unsigned>(displayIndex)).GetClientArea();
    // The scrollbar's width is added so that it does not cover the marks. The height stops at six
    // tenths of the screen: on 1000 pixels a grid of 900 gets 600 and scrolls, one of 400 gets
    // 400.
    area->SetMinSize(wxSize(all.x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this),
                            std::min(all.y, screen.height * 6 / 10)));
    top->Add(area, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT));

    // Only a way out: nothing here can be changed.
    auto* close = new wxButton(this, wxID_CLOSE);
    close->SetDefault();
    // No handler is bound to the button: wxDialog itself closes on the button with the affirmative
    // id, and Esc acts through the escape id.
    SetAffirmativeId(wxID_CLOSE);
    SetEscapeId(wxID_CLOSE);
    top->Add(close, wxSizerFlags().Right().Border());
    SetSizerAndFit(top);
    close->SetFocus();
    CentreOnParent();
}
