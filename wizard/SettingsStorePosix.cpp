// A per-user text file: $XDG_CONFIG_HOME/Brantel/LP2_cell_sim_cfg.conf, or
// ~/.config/Brantel/LP2_cell_sim_cfg.conf when XDG_CONFIG_HOME is unset or not absolute.
// The vendor folder mirrors the registry key's Brantel\LP2_cell_sim_cfg; there is no
// machine-wide file to fall back to.
#include "wizard/SettingsStore.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace
{
wxString UserConfigFolder()
{
    wxString xdg;
    if (wxGetEnv("XDG_CONFIG_HOME", &xdg) && wxFileName(xdg).IsAbsolute())
        return xdg;
    return wxGetHomeDir() + "/.config";
}
}  // namespace

std::unique_ptr<wxConfigBase> CreateSettingsStore()
{
    const wxString file = UserConfigFolder() + "/Brantel/LP2_cell_sim_cfg.conf";
    // wxCONFIG_USE_SUBDIR makes the store create the Brantel folder when it first writes.
    return std::make_unique<wxFileConfig>("LP2_cell_sim_cfg", "Brantel", file, wxString(),
                                          wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_SUBDIR);
}
