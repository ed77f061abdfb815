#include "wizard/TextLook.h"

#include <wx/textctrl.h>

#include <gtk/gtk.h>

// Transparent rather than the page's colour, which the toolkit does not know exactly: the
// page shows through in any theme, and the selection keeps the theme's highlight. The focus
// is shown by a thin line in the theme's highlight, where a field would show its frame.
void LookLikePageText(wxTextCtrl* field)
{
    static GtkCssProvider* const css = [] {
        GtkCssProvider* provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(
            provider,
            "entry { background: none; background-color: transparent; border-color: transparent;"
            " box-shadow: none; }"
            " entry:focus { box-shadow: inset 0 0 0 1px @theme_selected_bg_color; }",
            -1, nullptr);
        return provider;
    }();
    gtk_style_context_add_provider(gtk_widget_get_style_context(field->GetHandle()), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}
