// Catalogues as files: the installed ones under <prefix>/share/locale/<lang>/LC_MESSAGES/
// (the toolkit's wxstd-3.2.mo among them, from wx3.2-i18n), and, for a program run from its
// build folder, the ones the build compiled into locale/ beside it (the wizard) or beside its
// folder (the console program, built in cli/).
#include "base/Language.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>

wxTranslationsLoader* MakeTranslationsLoader()
{
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(exe.GetPath() + "/locale");
    wxFileName parent(exe.GetPath(), wxString());
    parent.RemoveLastDir();
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(parent.GetPath() + "/locale");
    // Installed under a prefix other than the toolkit's (/usr/local, /opt/...).
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(parent.GetPath() + "/share/locale");
    return new wxFileTranslationsLoader;
}
