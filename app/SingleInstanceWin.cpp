#include "app/SingleInstance.h"

#include <wx/toplevel.h>
#include <wx/utils.h>

#include <windows.h>

// Per user: another user's copy on the same machine is no reason to stop.
wxString InstanceLockName()
{
    return "lp2cel-setup-" + wxGetUserId();
}

wxString InstanceLockFolder()
{
    return wxString();
}

wxString InstanceServiceName()
{
    return "lp2cel-setup-" + wxGetUserId();
}

// Windows lets only the process the user just started put a window in front: it hands that
// leave on to whoever asks next, which is the first copy.
wxString StartToken()
{
    AllowSetForegroundWindow(ASFW_ANY);
    return wxString();
}

void ComeForward(wxTopLevelWindow* window, const wxString&)
{
    if (window->IsIconized())
        window->Iconize(false);
    window->Show();
    window->Raise();
}
