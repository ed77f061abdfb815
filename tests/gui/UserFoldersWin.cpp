#include "UserFolders.h"

#include <windows.h>

#include <cstdlib>
#include <string>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace
{
std::wstring g_scratchKey;  // under the real HKEY_CURRENT_USER

void RemoveScratchKey()
{
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, g_scratchKey.c_str());
}
}  // namespace

// The settings store is the registry: HKEY_CURRENT_USER becomes a fresh key of its own for
// this process, removed when the process ends. HOME and XDG_CONFIG_HOME name a fresh folder
// as on POSIX: nothing of the program reads them here, but fixtures shared with the POSIX
// build look for them.
bool IsolateUserFolders()
{
    const wxString home = wxFileName::CreateTempFileName("lp2cel-gui");
    if (home.empty() || !wxRemoveFile(home) || !wxMkdir(home))
        return false;
    wxSetEnv("HOME", home);
    wxSetEnv("XDG_CONFIG_HOME", home + "\\.config");

    g_scratchKey = L"Software\\lp2cel-gui-tests\\" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                   std::to_wstring(GetTickCount());
    HKEY scratch = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, g_scratchKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &scratch,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const bool redirected = RegOverridePredefKey(HKEY_CURRENT_USER, scratch) == ERROR_SUCCESS;
    RegCloseKey(scratch);
    if (!redirected)
        return false;
    std::atexit(RemoveScratchKey);
    wxUnsetEnv("LP2CEL_SIMULATED_CARDS");
    return true;
}
