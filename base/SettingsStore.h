#pragma once
// The per-user store that remembers the last saved country and carrier between runs.

#include <wx/confbase.h>

#include <memory>

// Opens the store of vendor "Brantel", application "LP2_cell_sim_cfg" for this platform.
std::unique_ptr<wxConfigBase> CreateSettingsStore();
