// Catalogues as files: the installed ones under <prefix>/share/locale/<lang>/LC_MESSAGES/
// (the toolkit's wxstd-3.2.mo among them, from wx3.2-i18n), and, for a program run from its
// build folder, the ones the build compiled into locale/ beside it.
#include "app/Language.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>

wxTranslationsLoader* MakeTranslationsLoader()
{
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(exe.GetPath() + "/locale");
    // Installed under a prefix other than the toolkit's (/usr/local, /opt/...).
    wxFileName share(exe.GetPath(), wxString());
    share.RemoveLastDir();
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(share.GetPath() + "/share/locale");
    return new wxFileTranslationsLoader;
}
