#include "NativeDialog.h"

#include <gtk/gtk.h>

wxRect ShownNativeDialog(NativeDialog kind)
{
    wxRect found;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next) {
        GtkWidget* widget = GTK_WIDGET(w->data);
        const bool wanted = kind == NativeDialog::FileChooser ? GTK_IS_FILE_CHOOSER_DIALOG(widget)
                                                              : GTK_IS_MESSAGE_DIALOG(widget);
        GdkWindow* window = gtk_widget_get_window(widget);
        if (!wanted || !gtk_widget_get_mapped(widget) || !window)
            continue;
        int x = 0;
        int y = 0;
        gdk_window_get_origin(window, &x, &y);
        found = wxRect(x, y, gdk_window_get_width(window), gdk_window_get_height(window));
    }
    g_list_free(windows);
    return found;
}
