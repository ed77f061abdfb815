// Linux only: the file store in the XDG folder (Windows keeps these values in the registry,
// tested with the Windows build).
// The per-user settings store: a save to the card leaves the chosen country and carrier in
// the user's config folder, where the next run finds them.
#include "WizardFixture.h"

#include <wx/fileconf.h>
#include <wx/msgdlg.h>

namespace
{
TEST_F(WizardTest, SavedCountryAndCarrierLandInTheUsersConfigFolder)
{
    wxString configHome;
    ASSERT_TRUE(wxGetEnv("XDG_CONFIG_HOME", &configHome));
    const wxString storeFile = configHome + "/Brantel/LP2_cell_sim_cfg.conf";
    if (wxFileExists(storeFile))
        wxRemoveFile(storeFile);

    UseWorkingCopy(ValidRecord());  // Verizon's settings: United States, Verizon
    StartEditable();
    NextUntil(SavePage);
    wxTEST_DIALOG(Press(probe_->okButton()), ExpectSavedNotice());
    ASSERT_TRUE(WaitForMainFrameClosed());

    ASSERT_TRUE(wxFileExists(storeFile));
    wxFileConfig saved(wxString(), wxString(), storeFile, wxString(), wxCONFIG_USE_LOCAL_FILE);
    EXPECT_EQ(saved.Read("country", "?"), "United States");
    EXPECT_EQ(saved.Read("carrier", "?"), "Verizon");
}
}  // namespace
