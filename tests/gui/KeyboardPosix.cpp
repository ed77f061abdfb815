#include "Keyboard.h"

#include <wx/string.h>
#include <wx/utils.h>

// xdotool types it into the X server as a keystroke.
bool TypeUnicodeCharacter(wxUniChar c)
{
    return wxExecute("xdotool type \"" + wxString(c) + "\"", wxEXEC_SYNC | wxEXEC_NODISABLE) == 0;
}
