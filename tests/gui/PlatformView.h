#pragma once
// What the platform itself says about a window, as a screen reader or the window system sees
// it: one implementation per platform (PlatformViewGtk.cpp: GTK and ATK,
// PlatformViewWin.cpp: the window's IAccessible and the system's focus).

#include <wx/string.h>

class wxWindow;

// The name the platform's accessibility layer announces for the window.
wxString AccessibleNameOf(wxWindow* window);

// What the platform's accessibility layer says after the name (the description).
wxString AccessibleDescriptionOf(wxWindow* window);

// Whether the keyboard focus is in the window (for a compound control, in one of its parts).
bool HoldsKeyboardFocus(wxWindow* window);

// Whether the scrolled window's scroll bars show only while the pointer moves over it.
bool ScrollBarsShowOnlyOnHover(wxWindow* scrolled);

// Turns the mouse wheel under the pointer by `notches` (positive: towards the user, which
// scrolls down), as the user's hand would.
bool TurnMouseWheel(int notches);
