#include "wizard/ThemeColours.h"

#include <wx/colour.h>
#include <wx/window.h>

#include <gtk/gtk.h>

// GTK themes name their colours; Adwaita and most others define "error_color".
wxColour ThemeErrorColour(wxWindow* window)
{
    GdkRGBA colour;
    GtkStyleContext* style = gtk_widget_get_style_context(window->GetHandle());
    if (!style || !gtk_style_context_lookup_color(style, "error_color", &colour))
        return wxColour();
    return wxColour(colour);
}
