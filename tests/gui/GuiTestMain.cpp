// Runs the GUI tests inside a real application object, with the user's folders redirected
// so no test touches the real settings store or configuration folder.
#include "app/App.h"
#include "GuiTestSupport.h"
#include "UserFolders.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/translation.h>
#include <wx/utils.h>

namespace
{
// The tests start the program themselves, through CApp::OnInit.
class TestApp : public CApp
{
public:
    bool OnInit() override { return true; }
};

// A failed toolkit assertion (an unmet dialog expectation among them) fails the test
// instead of opening a dialog of its own.
void FailTestOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_string().c_str(), line) << func << ": " << cond << " " << msg;
}

// A modal dialog that no test expects would wait for a user forever: fail and dismiss it.
// Expectations set with wxTEST_DIALOG are consulted before this hook.
class UnexpectedDialogGuard : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle().utf8_string() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

UnexpectedDialogGuard g_guard;

}  // namespace

AllowRealModalDialogs::AllowRealModalDialogs()
{
    g_guard.Unregister();
}

AllowRealModalDialogs::~AllowRealModalDialogs()
{
    g_guard.Register();
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();  // listing needs no display

    wxSetAssertHandler(FailTestOnAssert);
    // The catalogues the build compiled, as the program beside them finds them (on Windows
    // they are in the executable's resources).
#ifdef LP2CEL_TEST_LOCALE_DIR
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(LP2CEL_TEST_LOCALE_DIR);
#endif
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv) || !IsolateUserFolders() || !wxTheApp->CallOnInit())
        return 2;
    // Toolkit log messages go to the error stream: a log window would wait for a user.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    g_guard.Register();
    // The tests yield instead of running a loop; on Windows a yield dispatches the system's
    // messages (WM_PAINT among them) only through an active loop, as the program has.
    wxEventLoop loop;
    wxEventLoopActivator activate(&loop);
    const int result = RUN_ALL_TESTS();
    g_guard.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
