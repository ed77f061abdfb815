#include "wizard/FieldMark.h"

#include "wizard/AccessibleNames.h"
#include "wizard/ThemeColours.h"
#include "wizard/logic/Contrast.h"

#include <wx/artprov.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

namespace
{
constexpr int kIconSize = 16;  // at 96 DPI; the bundle gives the icon for the window's scale
constexpr int kIconGap = 4;

Rgb ToRgb(const wxColour& c)
{
    return {c.Red(), c.Green(), c.Blue()};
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

CFieldMark::CFieldMark(wxTextCtrl* field, wxStaticText* caption, wxSizer* grid)
    : m_field(field), m_caption(caption)
{
    wxWindow* parent = field->GetParent();
    m_icon = new wxStaticBitmap(parent, wxID_ANY,
                                wxArtProvider::GetBitmapBundle(wxART_ERROR, wxART_MENU,
                                                               wxSize(kIconSize, kIconSize)),
                                wxDefaultPosition, wxDefaultSize, 0, "staticBitmap");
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
    cell->Add(m_icon, wxSizerFlags()
                          .CentreVertical()
                          .Border(wxLEFT, parent->FromDIP(kIconGap))
                          .ReserveSpaceEvenIfHidden());
    grid->Insert(index, cell, proportion, flags, border);
}

void CFieldMark::Set(const wxString& why)
{
    if (why.empty()) {
        Clear();
        return;
    }
    m_caption->SetForegroundColour(MarkColour(m_caption));
    m_caption->Refresh();
    if (why == m_why && m_icon->IsShown())
        return;
    m_why = why;
    m_icon->SetToolTip(why);
    m_field->SetToolTip(m_fieldTip.empty() ? why : why + "\n" + m_fieldTip);
    SetAccessibleDescription(m_field, why);
    m_icon->Show();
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
    wxColour background = ThemeBackgroundColour(caption);
    if (!background.IsOk())
        background = caption->GetParent()->GetBackgroundColour();
    const Rgb readable = ReadableOn(ToRgb(wanted), ToRgb(background));
    return wxColour(readable.red, readable.green, readable.blue);
}
