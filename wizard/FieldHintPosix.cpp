// GTK has no note of its own for a text field: the wizard's popup shows it.
#include "wizard/NativeFieldHint.h"

bool ShowNativeFieldHint(wxTextCtrl*, const wxString&)
{
    return false;
}

void HideNativeFieldHint(wxTextCtrl*)
{
}
