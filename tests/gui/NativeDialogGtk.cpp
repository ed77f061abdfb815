/*
 * Finds a mapped GTK dialog of the asked kind afresh on each call, then reads its place or
 * keyboard state; with none found the answer is an empty rectangle or false.
 */
#include "NativeDialog.h"

#include <gtk/gtk.h>

namespace
{
// The topmost mapped dialog of that kind, if any.
GtkWidget* Shown(NativeDialog kind)
{
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next) {
        GtkWidget* widget = GTK_WIDGET(w->data);
        const bool wanted =
            kind == NativeDialog::FileChooser ? GTK_IS_FILE_CHOOSER_DIALOG(widget) : GTK_IS_MESSAGE_DIALOG(widget);
        // ShownNativeDialog hands the GdkWindow straight to GDK, so a widget without one must not
        // match.
        if (wanted && gtk_widget_get_mapped(widget) && gtk_widget_get_window(widget))
            found = widget;
    }
    g_list_free(windows);
    return found;
}
}  // namespace

wxRect ShownNativeDialog(NativeDialog kind)
{
    GtkWidget* widget = Shown(kind);
    if (!widget)
        return wxRect();
    GdkWindow* window = gtk_widget_get_window(widget);
    int x = 0;
    int y = 0;
    gdk_window_get_origin(window, &x, &y);
    return wxRect(x, y, gdk_window_get_width(window), gdk_window_get_height(window));
}

bool NativeDialogHasKeyboard(NativeDialog kind)
{
    GtkWidget* widget = Shown(kind);
    if (!widget || !gtk_window_is_active(GTK_WINDOW(widget)))
        return false;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(widget));
    // The toplevel remembers its focus widget even while inactive, so the widget itself is asked
    // too.
    return focus && gtk_widget_has_focus(focus);
}
