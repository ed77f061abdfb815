#include "Pictures.h"

#include <wx/settings.h>

namespace
{
// The dark-green wordmark of the logo all but disappears on a dark background. What counts is
// the colours the windows are drawn in, not the system's dark-mode setting: on Windows that
// setting does not darken this toolkit's windows, and the light logo would vanish on them.
const char* LogoName()
{
    return wxSystemSettings::GetAppearance().IsUsingDarkBackground() ? "BRANTEL_LOGO_DARK"
                                                                     : "BRANTEL_LOGO_SMALL";
}
}  // namespace

wxBitmapBundle LoadPicture(Picture which)
{
    switch (which) {
    case Picture::Logo:        return LoadPictureRenderings(LogoName());
    case Picture::CameraPhoto: return LoadPictureRenderings("LP2CELL_SMALL2");
    case Picture::ConnectApp:  return LoadPictureRenderings("BRANTELCONNECT");
    case Picture::GooglePlay:  return LoadPictureRenderings("GOOGLEPLAY");
    case Picture::AppStore:    return LoadPictureRenderings("ITUNES");
    }
    return wxBitmapBundle();
}
