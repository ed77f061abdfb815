#include "wizard/PageArea.h"

#include "wizard/NoFocusPanel.h"

#include <wx/choice.h>
#include <wx/sizer.h>

#include <algorithm>

namespace
{
constexpr int kScrollStep = 10;  // at 96 DPI: a wheel step is three of these
constexpr int kFocusMargin = 4;  // room around a control scrolled into view
constexpr int kLinesPerWheelStep = 3;

bool CanTakeFocusBelow(const wxWindow* window)
{
    for (const wxWindow* child : window->GetChildren())
        if (child->IsShown() && (child->CanAcceptFocusFromKeyboard() || CanTakeFocusBelow(child)))
            return true;
    return false;
}
}  // namespace

CPageArea::CPageArea(wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL | wxBORDER_NONE | wxVSCROLL | wxHSCROLL, "panel")
{
    m_container.DisableSelfFocus();
    SetScrollRate(FromDIP(kScrollStep), FromDIP(kScrollStep));
    ShowScrollBarsAlways(this);
    m_canvas = new CNoFocusPanel(this, wxTAB_TRAVERSAL | wxBORDER_NONE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_canvas);
    SetSizer(sizer);
    Bind(wxEVT_CHILD_FOCUS, &CPageArea::OnChildFocus, this);
}

bool CPageArea::AcceptsFocusRecursively() const
{
    return m_canvas->AcceptsFocusRecursively();
}

bool CPageArea::CanBeFocused() const
{
    return wxScrolledWindow::CanBeFocused() && CanTakeFocusBelow(m_canvas);
}

void CPageArea::FitCanvas()
{
    m_canvas->InvalidateBestSize();
    const wxSize row = m_canvas->GetSizer() ? m_canvas->GetSizer()->GetMinSize() : wxSize();
    m_canvas->SetMinSize(row);
    // Not FitInside(), which takes the client size where it is larger: done before a vertical
    // bar appears, the range would stay as wide as the area was without it, and a
    // horizontal bar would come with it.
    SetVirtualSize(row);
    Layout();
    m_canvas->Layout();
}

void CPageArea::ScrollToTop()
{
    Scroll(0, 0);
}

// The toolkit's own scrolling to a focused control stops at the canvas, a panel that does not
// hold the focus itself; this goes to the control. The panels around it (the canvas, the
// page) announce the focus in their child for themselves too, and are passed over.
void CPageArea::OnChildFocus(wxChildFocusEvent& event)
{
    wxWindow* focus = event.GetWindow();
    if (focus && focus != this && !dynamic_cast<wxPanel*>(focus) && IsDescendant(focus))
        ScrollIntoView(focus);
}

void CPageArea::ScrollIntoView(wxWindow* window)
{
    int unitX = 0;
    int unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    if (unitX <= 0 || unitY <= 0)
        return;
    const wxSize view = GetClientSize();
    const int margin = FromDIP(kFocusMargin);
    wxRect shown(ScreenToClient(window->GetScreenPosition()), window->GetSize());
    shown.Inflate(margin);
    int startX = 0;
    int startY = 0;
    GetViewStart(&startX, &startY);
    // One direction: how far the view must move, in pixels, so that [from, to) shows; a
    // control larger than the view shows its start.
    auto shift = [](int from, int to, int size) {
        if (from < 0)
            return from;
        if (to > size)
            return std::min(to - size, from);
        return 0;
    };
    const int dx = shift(shown.GetLeft(), shown.GetRight() + 1, view.x);
    const int dy = shift(shown.GetTop(), shown.GetBottom() + 1, view.y);
    if (dx == 0 && dy == 0)
        return;
    // Whole scroll steps, rounded so that the control ends up inside the view.
    auto steps = [](int start, int shiftBy, int unit) {
        const int pixels = start * unit + shiftBy;
        return shiftBy > 0 ? (pixels + unit - 1) / unit : std::max(0, pixels / unit);
    };
    Scroll(steps(startX, dx, unitX), steps(startY, dy, unitY));
}

void CPageArea::KeepWheelFromChoices(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren()) {
        if (auto* choice = dynamic_cast<wxChoice*>(child))
            choice->Bind(wxEVT_MOUSEWHEEL, &CPageArea::OnWheel, this);
        KeepWheelFromChoices(child);
    }
}

// A wheel turned over a choice scrolls the page, as it does anywhere else on the page; the
// choice keeps its value (the toolkit would step it through its items).
void CPageArea::OnWheel(wxMouseEvent& event)
{
    if (event.GetWheelDelta() <= 0)
        return;
    m_wheelRotation += event.GetWheelRotation();
    const int steps = m_wheelRotation / event.GetWheelDelta();
    m_wheelRotation -= steps * event.GetWheelDelta();
    if (steps == 0)
        return;
    int x = 0;
    int y = 0;
    GetViewStart(&x, &y);
    // Turned away from the user (a positive rotation) the wheel scrolls up; a horizontal wheel
    // turned right scrolls right.
    const int lines = steps * kLinesPerWheelStep;
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
        Scroll(std::max(0, x + lines), y);
    else
        Scroll(x, std::max(0, y - lines));
}
