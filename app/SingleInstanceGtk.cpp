#include "app/SingleInstance.h"

#include <wx/filefn.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <sys/stat.h>
#include <unistd.h>

// The user's runtime folder (private to the user, emptied at log-out) when the session has
// one, else the home folder; the lock and the socket both live there.
wxString InstanceLockFolder()
{
    wxString runtime;
    struct stat st;
    if (wxGetEnv("XDG_RUNTIME_DIR", &runtime) && runtime.StartsWith("/") && stat(runtime.fn_str(), &st) == 0 &&
        S_ISDIR(st.st_mode) && st.st_uid == getuid())
        return runtime;
    return wxGetHomeDir();
}

wxString InstanceLockName()
{
    return ".lp2cel-setup.lock";
}

// A local socket, created readable and writable by the user only.
wxString InstanceServiceName()
{
    return InstanceLockFolder() + "/.lp2cel-setup.socket";
}

wxString StartToken()
{
    wxString id;
    wxGetEnv("DESKTOP_STARTUP_ID", &id);
    return id;
}

// The start-up id carries the time of the user's action, which lets the window manager
// give the first copy the focus rather than only flag it.
void ComeForward(wxTopLevelWindow* window, const wxString& startToken)
{
    if (window->IsIconized())
        window->Iconize(false);
    window->Show();
    if (!startToken.empty())
        gtk_window_set_startup_id(GTK_WINDOW(window->GetHandle()), startToken.utf8_str());
    window->Raise();
}
