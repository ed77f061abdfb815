/*
 * Takes the primary screen's work area and a window's outer rectangle from Windows as wxRects, or
 * none when the call fails.
 */
#include "DesktopView.h"

#include <wx/toplevel.h>

#include <windows.h>

std::optional<wxRect> DesktopWorkArea()
{
    RECT area;
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
        return std::nullopt;
    // RECT ends one past the last pixel, while wxRect's second corner is the last pixel itself: 0
    // to 1366 gives width 1366.
    return wxRect(wxPoint(area.left, area.top), wxPoint(area.right - 1, area.bottom - 1));
}

std::optional<wxRect> FramedWindowRect(wxTopLevelWindow* window)
{
    RECT r;
    if (!GetWindowRect(static_cast<HWND>(window->GetHandle()), &r))
        return std::nullopt;
    return wxRect(wxPoint(r.left, r.top), wxPoint(r.right - 1, r.bottom - 1));
}
