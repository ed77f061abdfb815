// Windows keeps every rendering and the icon in the executable's resources (lp2cel.rc).
#include "Pictures.h"

#include <wx/msw/private.h>

wxBitmapBundle LoadPictureRenderings(const char* name)
{
    // The toolkit finds NAME_1_5x and NAME_2x beside NAME and decodes each when first asked.
    return wxBitmapBundle::FromResources(name);
}

wxIconBundle LoadAppIcons()
{
    // Every size of the icon resource; the window picks those its DPI asks for.
    return wxIconBundle("sample", wxGetInstance());
}
