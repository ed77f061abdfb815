#pragma once
// Panels that never take the keyboard focus themselves: the picture column, an explanation, a
// page, and the scrolled area that holds the pages. Tab and the focus on arrival go only to
// the controls in them, never to an invisible stop where a panel has nothing to act on.

#include <wx/panel.h>
#include <wx/scrolwin.h>

class CNoFocusPanel : public wxPanel
{
public:
    CNoFocusPanel(wxWindow* parent, long style)
        : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style, "panel")
    {
        m_container.DisableSelfFocus();
    }
};

// The page area scrolls when the screen is smaller than a page. Its children (the pages) are
// panels that take no focus, so the toolkit would otherwise count it as a stop of its own.
class CNoFocusScrolledWindow : public wxScrolledWindow
{
public:
    CNoFocusScrolledWindow(wxWindow* parent, long style)
        : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style, "panel")
    {
        m_container.DisableSelfFocus();
    }
};
