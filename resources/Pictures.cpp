#include "Pictures.h"

#include "base/Language.h"

#include <wx/settings.h>
#include <wx/translation.h>

#include <string>

namespace
{
// The dark-green wordmark of the logo all but disappears on a dark background. What counts is
// the colours the windows are drawn in, not the system's dark-mode setting: on Windows that
// setting does not darken this toolkit's windows, and the light logo would vanish on them.
const char* LogoName()
{
    return wxSystemSettings::GetAppearance().IsUsingDarkBackground() ? "BRANTEL_LOGO_DARK" : "BRANTEL_LOGO_SMALL";
}

// The pictures with words in them (the app's screen, the store badges) come in the language
// the program speaks: NAME_FR for French, NAME otherwise.
wxBitmapBundle InTheProgramsLanguage(const char* name)
{
    wxTranslations* translations = wxTranslations::Get();
    const bool french =
        translations && translations->GetBestTranslation(kCatalogueDomain, wxLANGUAGE_ENGLISH_US).StartsWith("fr");
    return LoadPictureRenderings(french ? (std::string(name) + "_FR").c_str() : name);
}
}  // namespace

wxBitmapBundle LoadPicture(Picture which)
{
    switch (which) {
    case Picture::Logo:
        return LoadPictureRenderings(LogoName());
    case Picture::CameraPhoto:
        return LoadPictureRenderings("LP2CELL_SMALL2");
    case Picture::ConnectApp:
        return InTheProgramsLanguage("BRANTELCONNECT");
    case Picture::GooglePlay:
        return InTheProgramsLanguage("GOOGLEPLAY");
    case Picture::AppStore:
        return InTheProgramsLanguage("ITUNES");
    }
    return wxBitmapBundle();
}
