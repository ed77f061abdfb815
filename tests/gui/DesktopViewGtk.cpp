#include "DesktopView.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <wx/toplevel.h>

#include <cstring>

namespace
{
// A CARDINAL property of a window as a list of longs, as X hands 32-bit items to a client.
std::optional<std::vector<long>> CardinalProperty(GdkWindow* window, const char* name)
{
    GdkAtom type = nullptr;
    gint format = 0;
    gint length = 0;
    guchar* data = nullptr;
    if (!gdk_property_get(window, gdk_atom_intern(name, FALSE), gdk_atom_intern("CARDINAL", FALSE), 0, 64, FALSE, &type,
                          &format, &length, &data))
        return std::nullopt;
    std::vector<long> values;
    if (format == 32)
        values.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + length / sizeof(long));
    g_free(data);
    return values;
}
}  // namespace

std::optional<wxRect> DesktopWorkArea()
{
    GdkWindow* root = gdk_get_default_root_window();
    const auto area = CardinalProperty(root, "_NET_WORKAREA");
    if (!area || area->size() < 4)
        return std::nullopt;
    // The property is in the screen's pixels; the toolkit counts in GDK's scaled ones.
    const int scale = gdk_window_get_scale_factor(root);
    return wxRect(int((*area)[0] / scale), int((*area)[1] / scale), int((*area)[2] / scale), int((*area)[3] / scale));
}

std::optional<wxRect> FramedWindowRect(wxTopLevelWindow* window)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle()));
    if (!gdkWindow || !CardinalProperty(gdkWindow, "_NET_FRAME_EXTENTS"))
        return std::nullopt;
    GdkRectangle framed;
    gdk_window_get_frame_extents(gdkWindow, &framed);
    return wxRect(framed.x, framed.y, framed.width, framed.height);
}
