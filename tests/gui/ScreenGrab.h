#pragma once
// What the screen shows, as the user sees it: one implementation per platform
// (ScreenGrabPosix.cpp, ScreenGrabWin.cpp).

#include <wx/gdicmn.h>
#include <wx/image.h>

// The pixels of a rectangle of the screen, in screen coordinates; an invalid image when the
// screen could not be read.
wxImage GrabScreen(const wxRect& rect);
