#include "ScreenGrab.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

// The screen's device context holds what the screen shows.
wxImage GrabScreen(const wxRect& rect)
{
    wxBitmap bitmap(rect.GetSize(), 24);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    if (!memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y))
        return wxImage();
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}
