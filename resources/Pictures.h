// The program's built-in pictures and window icon, embedded in the executable.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

// The five pictures of the wizard.
enum class Picture { Logo, CameraPhoto, ConnectApp, GooglePlay, AppStore };

// Loads a picture from its embedded PNG; needs the PNG image handler registered.
wxBitmap LoadPicture(Picture which);

// The main window's icon "sample" at its default size.
wxIcon LoadAppIcon();
