#pragma once
// The area that shows the page row (the pictures and the page of the moment) and scrolls it
// when the screen is too small for a page: with a scroll bar that stays visible, the focused
// control always brought into view, and the mouse wheel scrolling the page rather than
// changing a choice the pointer passes over. It never takes the keyboard focus itself.

#include <wx/panel.h>
#include <wx/scrolwin.h>

class CPageArea : public wxScrolledWindow
{
public:
    explicit CPageArea(wxWindow* parent);

    // The one child of the area, which holds the page row: the area scrolls it as a whole,
    // so that the pages hidden inside it are never moved about (GTK objects to that).
    wxPanel* Canvas() const { return m_canvas; }

    // The canvas as large as the row needs, and the area's scroll range with it.
    void FitCanvas();
    void ScrollToTop();
    // Makes `window`, one of the area's descendants, wholly visible if it can be.
    void ScrollIntoView(wxWindow* window);
    // Every choice below `window` leaves the wheel to the area (call once its choices exist).
    void KeepWheelFromChoices(wxWindow* window);

    // The toolkit asks only its direct children, which take no focus themselves: it is the
    // controls inside them that make the area a stop on the way.
    bool AcceptsFocusRecursively() const override;
    bool AcceptsFocusFromKeyboard() const override { return AcceptsFocusRecursively(); }
    // Now, only when the page shown has a control that can take the focus: the welcome page
    // has none, and Tab must then go from button to button.
    bool CanBeFocused() const override;

private:
    void OnChildFocus(wxChildFocusEvent& event);
    void OnWheel(wxMouseEvent& event);

    wxPanel* m_canvas = nullptr;
    int m_wheelRotation = 0;  // what the wheel turned short of a whole step
};

// ---- Platform part (PageAreaGtk.cpp, PageAreaWin.cpp) ------------------------------------

// Scroll bars shown whenever there is something to scroll, not only while the pointer hovers.
void ShowScrollBarsAlways(wxScrolledWindow* area);
