#pragma once
// The mark of a field whose value a check refused, shown on the field as well as its caption:
// an icon beside the field (an exclamation mark on a disc of the caption's red), the caption
// in a red readable on its page, and why, as the icon's and the field's tooltip and as the
// field's description for screen readers.

#include <wx/colour.h>
#include <wx/string.h>

class wxSizer;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class CFieldMark
{
public:
    // The icon takes its place beside `field`, just added to `grid`, hidden until a mark shows;
    // its room is kept, so that a mark moves nothing on the page.
    CFieldMark(wxTextCtrl* field, wxStaticText* caption, wxSizer* grid);

    void Set(const wxString& why);
    // The field's own tooltip changed (it follows another answer): kept below the reason.
    void SetFieldTip(const wxString& tip);
    void Clear();
    bool IsSet() const { return !m_why.empty(); }
    const wxString& Why() const { return m_why; }

    wxTextCtrl* Field() const { return m_field; }
    wxStaticBitmap* Icon() const { return m_icon; }

private:
    wxTextCtrl* m_field;
    wxStaticText* m_caption;
    wxStaticBitmap* m_icon;
    wxString m_fieldTip;  // the field's own tooltip, given back when the mark goes
    wxString m_why;
    wxColour m_iconColour;  // the red the icon was last drawn in
};

// The caption red for `caption`: the theme's own error colour, or red where the theme has
// none, darkened or lightened until it reads at 4.5:1 on the background behind the caption.
wxColour MarkColour(wxWindow* caption);
