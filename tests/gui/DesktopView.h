#pragma once
// The desktop as the window system itself describes it, independent of the toolkit's view of
// it: the work area the desktop leaves to windows (without panels and task bars) and the whole
// rectangle a top-level window takes with the frame the window manager or the system draws
// around it. One implementation per platform (DesktopViewGtk.cpp: the X properties a window
// manager publishes; DesktopViewWin.cpp: the system's work area and window rectangles).

#include <wx/gdicmn.h>

#include <optional>

class wxTopLevelWindow;

// The work area the desktop publishes, in the toolkit's coordinates; none on a bare X server
// without a window manager.
std::optional<wxRect> DesktopWorkArea();

// The window's rectangle with its frame (title bar and borders) once the window manager has
// framed it; none while it has not.
std::optional<wxRect> FramedWindowRect(wxTopLevelWindow* window);
