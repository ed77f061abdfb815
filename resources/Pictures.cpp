#include "Pictures.h"

#include <wx/gdicmn.h>

// Windows keeps the pictures and the icon in the executable's resources
// (lp2cel.rc); elsewhere they are compiled in from these headers.
#ifndef wxHAS_IMAGES_IN_RESOURCES
#include "BRANTELCONNECT_png.h"
#include "BRANTEL_LOGO_SMALL_png.h"
#include "GOOGLEPLAY_png.h"
#include "ITUNES_png.h"
#include "LP2CELL_SMALL2_png.h"
#include "sample.xpm"
#endif

wxBitmap LoadPicture(Picture which)
{
    switch (which) {
    case Picture::Logo:        return wxBITMAP_PNG(BRANTEL_LOGO_SMALL);
    case Picture::CameraPhoto: return wxBITMAP_PNG(LP2CELL_SMALL2);
    case Picture::ConnectApp:  return wxBITMAP_PNG(BRANTELCONNECT);
    case Picture::GooglePlay:  return wxBITMAP_PNG(GOOGLEPLAY);
    case Picture::AppStore:    return wxBITMAP_PNG(ITUNES);
    }
    return wxBitmap();
}

wxIcon LoadAppIcon()
{
    return wxICON(sample);
}
