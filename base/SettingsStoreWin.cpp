// The registry key Software\Brantel\LP2_cell_sim_cfg of the current user; reading falls back
// to the key of the same name of the local machine.
#include "base/SettingsStore.h"

#include <wx/msw/regconf.h>

std::unique_ptr<wxConfigBase> CreateSettingsStore()
{
    return std::make_unique<wxRegConfig>("LP2_cell_sim_cfg", "Brantel", wxString(), wxString(),
                                         wxCONFIG_USE_GLOBAL_FILE);
}
