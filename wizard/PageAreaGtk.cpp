#include "wizard/PageArea.h"

#include <gtk/gtk.h>

// GTK's overlay scroll bars show only while the pointer moves over the area: a user on a
// small screen sees no sign that the page goes on below.
void ShowScrollBarsAlways(wxScrolledWindow* area)
{
    if (GTK_IS_SCROLLED_WINDOW(area->GetHandle()))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(area->GetHandle()), FALSE);
}
