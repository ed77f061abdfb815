#include "wizard/KeyboardSupport.h"

#include <wx/event.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

// GTK's radio buttons choose as the arrow keys move through their group.
void LetArrowKeysChoose(wxRadioButton*)
{
}

// The toolkit gives the focused control the key first, so GTK's own access-key step never
// runs when a field's filter takes the key: run it here first.
bool ActivateAccessKey(wxTopLevelWindow* window, const wxKeyEvent& event)
{
    const wxChar key = event.GetUnicodeKey();
    if (event.GetModifiers() != wxMOD_ALT || key == WXK_NONE)
        return false;
    const guint keyval = gdk_keyval_to_lower(gdk_unicode_to_keyval(key));
    return gtk_window_mnemonic_activate(GTK_WINDOW(window->GetHandle()), keyval,
                                        gtk_window_get_mnemonic_modifier(GTK_WINDOW(window->GetHandle())));
}
