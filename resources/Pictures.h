// The program's built-in pictures and window icon, embedded in the executable at 100%, 150%
// and 200%, so that they stay sharp on high-DPI screens.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>

// The five pictures of the wizard.
enum class Picture
{
    Logo,
    CameraPhoto,
    ConnectApp,
    GooglePlay,
    AppStore
};

// A picture at every scale; each rendering is decoded only when a window first asks for it.
// The logo comes in its light drawing when the system's appearance is dark. Needs the PNG
// image handler registered.
wxBitmapBundle LoadPicture(Picture which);

// The main window's icon "sample", in the sizes a title bar and a task bar ask for at 100% to
// 200% (16, 24, 32, 48 and 64 px).
wxIconBundle LoadAppIcons();

// ---- Platform part (PicturesWin.cpp, PicturesPosix.cpp) ----------------------------------

// The picture NAME, whose renderings are NAME, NAME_1_5x and NAME_2x.
wxBitmapBundle LoadPictureRenderings(const char* name);
