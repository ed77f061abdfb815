#include "wizard/ThemeColours.h"

#include <wx/colour.h>

// Windows' themes give no colour for errors: the wizard picks its own red.
wxColour ThemeErrorColour(wxWindow*)
{
    return wxColour();
}

// The toolkit's colour for the window's background is the system's own.
wxColour ThemeBackgroundColour(wxWindow*)
{
    return wxColour();
}
