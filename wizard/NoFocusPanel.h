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

    // The toolkit asks only its direct children, the pages, which take no focus themselves:
    // it is the controls inside them that make the area a stop on the way.
    bool AcceptsFocusRecursively() const override
    {
        for (const wxWindow* child : GetChildren())
            if (child->AcceptsFocusRecursively())
                return true;
        return false;
    }
    bool AcceptsFocusFromKeyboard() const override { return AcceptsFocusRecursively(); }

    // Now, only when the page shown has a control that can take the focus: the welcome page
    // has none, and Tab must then go from button to button.
    bool CanBeFocused() const override
    {
        if (!wxScrolledWindow::CanBeFocused())
            return false;
        for (const wxWindow* child : GetChildren())
            if (child->CanAcceptFocusFromKeyboard())
                return true;
        return false;
    }
};
