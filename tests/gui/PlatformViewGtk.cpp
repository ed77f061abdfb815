/*
 * Reads names and descriptions from ATK and focus and scrolling from GTK's widget state, but turns
 * the wheel by running xdotool, which needs an X display.
 */
#include "PlatformView.h"

#include <wx/utils.h>
#include <wx/window.h>

#include <cstdlib>

#include <gtk/gtk.h>

wxString AccessibleNameOf(wxWindow* window)
{
    AtkObject* accessible = gtk_widget_get_accessible(window->GetHandle());
    const char* name = accessible ? atk_object_get_name(accessible) : nullptr;
    return name ? wxString::FromUTF8(name) : wxString();
}

wxString AccessibleDescriptionOf(wxWindow* window)
{
    AtkObject* accessible = gtk_widget_get_accessible(window->GetHandle());
    const char* description = accessible ? atk_object_get_description(accessible) : nullptr;
    return description ? wxString::FromUTF8(description) : wxString();
}

bool HoldsKeyboardFocus(wxWindow* window)
{
    GtkWidget* widget = window->GetHandle();
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(gtk_widget_get_toplevel(widget)));
    // In a compound control the focus sits on an inner widget, so descendants count as well.
    return focus && gtk_widget_has_focus(focus) && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

bool ScrollBarsShowOnlyOnHover(wxWindow* scrolled)
{
    GtkWidget* widget = scrolled->GetHandle();
    return GTK_IS_SCROLLED_WINDOW(widget) && gtk_scrolled_window_get_overlay_scrolling(GTK_SCROLLED_WINDOW(widget));
}

// The X server's wheel buttons: 4 up, 5 down.
bool TurnMouseWheel(int notches)
{
    if (notches == 0)
        return true;
    // wxEXEC_NODISABLE keeps the program's windows enabled during the synchronous wait, so they
    // can take the wheel. Notches of -3 become "--repeat 3 4", three clicks up; an exit code other
    // than 0 gives false.
    return wxExecute(wxString::Format("xdotool click --repeat %d %d", std::abs(notches), notches > 0 ? 5 : 4),
                     wxEXEC_SYNC | wxEXEC_NODISABLE) == 0;
}
