// Catalogues in the executable's resources (lp2cel.rc): the program stays one file. The
// resource loader finds "<domain>_<lang>" resources of type MOFILE.
#include "base/Language.h"

#include <wx/translation.h>

wxTranslationsLoader* MakeTranslationsLoader()
{
    return new wxResourceTranslationsLoader;
}
