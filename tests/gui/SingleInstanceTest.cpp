// One copy at a time: starting the program again while the wizard is open ends the new start
// without a window of its own and brings the open window forward.
#include "WizardFixture.h"

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/process.h>
#include <wx/stdpaths.h>

namespace
{
// The program as the user starts it: built beside the test folder.
wxString ProgramPath()
{
    wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    program.RemoveLastDir();
    program.SetName("lp2cel-setup");
    return program.GetFullPath();
}

class Watched : public wxProcess
{
public:
    void OnTerminate(int, int) override { ended = true; }
    bool ended = false;
};

TEST_F(WizardTest, ASecondStartBringsTheOpenWindowForward)
{
    StartEditable();
    ASSERT_TRUE(wxFileName::FileExists(ProgramPath())) << ProgramPath();

    // Another window in front of the wizard, with the focus.
    auto* other = new wxFrame(nullptr, wxID_ANY, "in front", frame_->GetPosition(), frame_->GetSize());
    other->Show();
    other->Raise();
    ASSERT_TRUE(YieldUntil([&] { return other->IsActive() && !frame_->IsActive(); }));

    auto* second = new Watched;
    const long pid = wxExecute(ProgramPath(), wxEXEC_ASYNC, second);
    ASSERT_NE(pid, 0);
    // A second wizard would still be open (the simulated card is taken without a dialog).
    const bool ended = YieldUntil([second] { return second->ended; }, 20000);
    if (!ended) {
        wxProcess::Kill(static_cast<int>(pid), wxSIGKILL);
        YieldUntil([second] { return second->ended; });
    }
    EXPECT_TRUE(ended) << "the second start kept running";
    EXPECT_TRUE(YieldUntil([this] { return frame_->IsActive(); })) << "the open window did not come forward";
    EXPECT_EQ(FindMainFrame(), frame_);
    other->Destroy();
    if (second->ended)
        delete second;
}
}  // namespace
