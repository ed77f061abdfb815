#include "ScreenGrab.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

// ImageMagick's import reads the X server's root window, what is on the screen.
wxImage GrabScreen(const wxRect& rect)
{
    const wxString file = wxFileName::CreateTempFileName("lp2cel-grab") + ".png";
    const wxString command = wxString::Format("import -window root -crop %dx%d+%d+%d +repage %s", rect.width,
                                              rect.height, rect.x, rect.y, file);
    wxImage image;
    if (wxExecute(command, wxEXEC_SYNC | wxEXEC_NODISABLE) == 0)
        image.LoadFile(file, wxBITMAP_TYPE_PNG);
    wxRemoveFile(file);
    wxRemoveFile(file.BeforeLast('.'));
    return image;
}
