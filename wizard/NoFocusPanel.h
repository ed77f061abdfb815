#pragma once
// Panels that never take the keyboard focus themselves: the picture column, an explanation, a
// page. Tab and the focus on arrival go only to the controls in them, never to an invisible
// stop where a panel has nothing to act on.

#include <wx/panel.h>

class CNoFocusPanel : public wxPanel
{
public:
    CNoFocusPanel(wxWindow* parent, long style)
        : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style, "panel")
    {
        m_container.DisableSelfFocus();
    }
};
