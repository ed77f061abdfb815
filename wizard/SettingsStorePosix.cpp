// A per-user text file, <user config folder>/Brantel/LP2_cell_sim_cfg.conf (the XDG folder:
// $XDG_CONFIG_HOME when absolute, else ~/.config). The vendor folder mirrors the registry
// key's Brantel\LP2_cell_sim_cfg; there is no machine-wide file to fall back to.
#include "wizard/SettingsStore.h"

#include "app/WorkingCopy.h"

#include <wx/fileconf.h>
#include <wx/filename.h>

std::unique_ptr<wxConfigBase> CreateSettingsStore()
{
    const wxString folder = wxString::FromUTF8(HostUserConfigDir()) + "/Brantel";
    // The file store writes its file but does not create the folder for an explicit path.
    if (!wxFileName::DirExists(folder))
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    return std::make_unique<wxFileConfig>("LP2_cell_sim_cfg", "Brantel",
                                          folder + "/LP2_cell_sim_cfg.conf", wxString(),
                                          wxCONFIG_USE_LOCAL_FILE);
}
