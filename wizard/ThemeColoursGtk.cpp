#include "wizard/ThemeColours.h"

#include <wx/colour.h>
#include <wx/window.h>

#include <gtk/gtk.h>

namespace
{
// GTK themes name their colours; Adwaita and most others define these.
wxColour NamedColour(wxWindow* window, const char* name)
{
    GdkRGBA colour;
    GtkStyleContext* style = gtk_widget_get_style_context(window->GetHandle());
    if (!style || !gtk_style_context_lookup_color(style, name, &colour))
        return wxColour();
    return wxColour(colour);
}
}  // namespace

wxColour ThemeErrorColour(wxWindow* window)
{
    return NamedColour(window, "error_color");
}

// The pages have no background of their own: the window's shows through them.
wxColour ThemeBackgroundColour(wxWindow* window)
{
    return NamedColour(window, "theme_bg_color");
}
