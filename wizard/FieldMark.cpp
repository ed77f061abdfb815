#include "wizard/FieldMark.h"

#include "colour/Contrast.h"
#include "wizard/AccessibleNames.h"
#include "wizard/ThemeColours.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <cstring>
#include <memory>

namespace
{
constexpr int kIconSize = 16;  // at 96 DPI; the bundle gives the icon for the window's scale
constexpr int kIconGap = 4;

Rgb ToRgb(const wxColour& c)
{
    return {c.Red(), c.Green(), c.Blue()};
}

// The mark's icon, `px` pixels square: a disc in the caption's red with an exclamation mark in
// the page's colour, drawn rather than taken from the system, whose error icons differ in
// shape and colour from one desktop to the next (and some are a plain page).
wxBitmap DrawMarkIcon(int px, const wxColour& disc, const wxColour& sign)
{
    wxImage image(px, px);
    image.InitAlpha();
    std::memset(image.GetAlpha(), 0, static_cast<size_t>(px) * static_cast<size_t>(px));
    {
        const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        const double u = px / 16.0;
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(disc));
        gc->DrawEllipse(0.5 * u, 0.5 * u, 15 * u, 15 * u);
        gc->SetBrush(wxBrush(sign));
        gc->DrawRectangle(7 * u, 3 * u, 2 * u, 7 * u);
        gc->DrawRectangle(7 * u, 11.5 * u, 2 * u, 2 * u);
    }  // the image holds the drawing once its context is gone
    return wxBitmap(image);
}

wxBitmapBundle MarkIcon(const wxColour& disc, const wxColour& sign)
{
    wxVector<wxBitmap> sizes;
    for (const int px : {kIconSize, kIconSize * 3 / 2, kIconSize * 2})
        sizes.push_back(DrawMarkIcon(px, disc, sign));
    return wxBitmapBundle::FromBitmaps(sizes);
}

// The colour behind `window`: the theme's, or its parent's.
wxColour BackgroundOf(wxWindow* window)
{
    const wxColour theme = ThemeBackgroundColour(window);
    return theme.IsOk() ? theme : window->GetParent()->GetBackgroundColour();
}

// The index of `window`'s item among `sizer`'s.
size_t IndexIn(wxSizer* sizer, wxWindow* window)
{
    size_t index = 0;
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (item->GetWindow() == window)
            break;
        ++index;
    }
    return index;
}
}  // namespace

CFieldMark::CFieldMark(wxTextCtrl* field, wxStaticText* caption, wxSizer* grid) : m_field(field), m_caption(caption)
{
    wxWindow* parent = field->GetParent();
    // Coloured when a mark shows, as the theme is then.
    m_icon = new wxStaticBitmap(parent, wxID_ANY, MarkIcon(*wxRED, *wxWHITE), wxDefaultPosition, wxDefaultSize, 0,
                                "staticBitmap");
    m_icon->Hide();
    m_fieldTip = field->GetToolTipText();

    // The field's cell of the grid now holds the field and the icon after it.
    const wxSizerItem* item = grid->GetItem(field);
    wxASSERT(item);
    const int proportion = item->GetProportion();
    const int flags = item->GetFlag();
    const int border = item->GetBorder();
    const size_t index = IndexIn(grid, field);
    grid->Detach(field);
    auto* cell = new wxBoxSizer(wxHORIZONTAL);
    cell->Add(field, wxSizerFlags(1).CentreVertical());
    cell->Add(m_icon,
              wxSizerFlags().CentreVertical().Border(wxLEFT, parent->FromDIP(kIconGap)).ReserveSpaceEvenIfHidden());
    grid->Insert(index, cell, proportion, flags, border);
}

void CFieldMark::Set(const wxString& why)
{
    if (why.empty()) {
        Clear();
        return;
    }
    const wxColour red = MarkColour(m_caption);
    m_caption->SetForegroundColour(red);
    m_caption->Refresh();
    if (why == m_why && m_icon->IsShown() && red == m_iconColour)
        return;
    if (red != m_iconColour) {
        m_icon->SetBitmap(MarkIcon(red, BackgroundOf(m_icon)));
        m_iconColour = red;
    }
    m_why = why;
    m_icon->SetToolTip(why);
    m_field->SetToolTip(m_fieldTip.empty() ? why : why + "\n" + m_fieldTip);
    SetAccessibleDescription(m_field, why);
    m_icon->Show();
}

void CFieldMark::SetFieldTip(const wxString& tip)
{
    if (tip == m_fieldTip)
        return;
    m_fieldTip = tip;
    const wxString shown = m_why.empty() ? tip : tip.empty() ? m_why : m_why + "\n" + tip;
    if (shown.empty())
        m_field->UnsetToolTip();
    else
        m_field->SetToolTip(shown);
}

void CFieldMark::Clear()
{
    // Unmarked, a caption goes back to no colour of its own, so that it follows the theme.
    if (m_caption->UseForegroundColour()) {
        m_caption->SetForegroundColour(wxNullColour);
        m_caption->Refresh();
    }
    if (m_why.empty())
        return;
    m_why.clear();
    m_icon->Hide();
    m_icon->UnsetToolTip();
    if (m_fieldTip.empty())
        m_field->UnsetToolTip();
    else
        m_field->SetToolTip(m_fieldTip);
    SetAccessibleDescription(m_field, wxString());
}

wxColour MarkColour(wxWindow* caption)
{
    wxColour wanted = ThemeErrorColour(caption);
    if (!wanted.IsOk())
        wanted = *wxRED;
    const Rgb readable = ReadableOn(ToRgb(wanted), ToRgb(BackgroundOf(caption)));
    return wxColour(readable.red, readable.green, readable.blue);
}
