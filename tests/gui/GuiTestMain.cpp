// Runs the GUI tests inside a real application object, with the user's folders redirected
// so no test touches the real settings store or configuration folder.
#include "app/App.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/utils.h>

namespace
{
// The tests start the program themselves, through CApp::OnInit.
class TestApp : public CApp
{
public:
    bool OnInit() override { return true; }
};

bool IsolateUserFolders()
{
    const wxString home = wxFileName::CreateTempFileName("lp2cel-gui");
    if (home.empty() || !wxRemoveFile(home) || !wxMkdir(home))
        return false;
    wxSetEnv("HOME", home);
    wxSetEnv("XDG_CONFIG_HOME", home + "/.config");
    wxUnsetEnv("LP2CEL_SIMULATED_CARDS");
    return true;
}
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();  // listing needs no display

    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv) || !IsolateUserFolders() || !wxTheApp->CallOnInit())
        return 2;
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
