// A per-user text file: $XDG_CONFIG_HOME/Brantel/LP2_cell_sim_cfg.conf, or
// ~/.config/Brantel/LP2_cell_sim_cfg.conf when XDG_CONFIG_HOME is unset or not absolute.
// The vendor folder mirrors the registry key's Brantel\LP2_cell_sim_cfg; there is no
// machine-wide file to fall back to.
#include "base/SettingsStore.h"

#include "host/HostPaths.h"

#include <wx/fileconf.h>
#include <wx/filename.h>

namespace
{
// The file store, which creates its vendor folder only when it first has something to write.
class UserFileStore : public wxFileConfig
{
public:
    explicit UserFileStore(const wxFileName& file)
        : wxFileConfig("LP2_cell_sim_cfg", "Brantel", file.GetFullPath(), wxString(), wxCONFIG_USE_LOCAL_FILE),
          folder_(file.GetPath())
    {
    }

protected:
    bool DoWriteString(const wxString& key, const wxString& value) override
    {
        MakeFolder();
        return wxFileConfig::DoWriteString(key, value);
    }

    bool DoWriteLong(const wxString& key, long value) override
    {
        MakeFolder();
        return wxFileConfig::DoWriteLong(key, value);
    }

private:
    void MakeFolder()
    {
        if (!wxFileName::DirExists(folder_))
            wxFileName::Mkdir(folder_, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }

    wxString folder_;
};
}  // namespace

std::unique_ptr<wxConfigBase> CreateSettingsStore()
{
    return std::make_unique<UserFileStore>(
        wxFileName(wxString::FromUTF8(HostUserConfigDir()) + "/Brantel", "LP2_cell_sim_cfg.conf"));
}
