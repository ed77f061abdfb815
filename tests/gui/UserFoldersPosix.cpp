#include "UserFolders.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

// The settings store and the working copy's fallback folder both follow the home folder.
bool IsolateUserFolders()
{
    const wxString home = wxFileName::CreateTempFileName("lp2cel-gui");
    if (home.empty() || !wxRemoveFile(home) || !wxMkdir(home))
        return false;
    wxSetEnv("HOME", home);
    wxSetEnv("XDG_CONFIG_HOME", home + "/.config");
    // The one-copy lock and its socket live in the runtime folder: each test process its own.
    if (!wxMkdir(home + "/run", 0700))
        return false;
    wxSetEnv("XDG_RUNTIME_DIR", home + "/run");
    wxUnsetEnv("LP2CEL_SIMULATED_CARDS");
    // Nor may a test mount or eject the user's own cards: the desktop's disk service is
    // reached only on a bus a test starts itself.
    wxSetEnv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + home + "/no-system-bus");
    return true;
}
