// A working copy that is a FIFO: start-up must not wait on it.
#include "CardTesting.h"

#include "config/CellConfig.h"
#include "config/RecordFile.h"
#include "host/FileSystem.h"

#include <sys/stat.h>

namespace
{
// Starts the program with a named pipe at the working copy's path and expects the load error, then
// a visible main window.
class StartupFifo : public CardGuiTest
{
protected:
    void TearDown() override
    {
        if (CAppFrame* frame = FindMainFrame()) {
            frame->Close(true);
            WaitForMainFrameClosed();
        }
        RemoveFileIfThere(WorkingCopyPathForThisProgram());
        CardGuiTest::TearDown();
    }
};

TEST_F(StartupFifo, AWorkingCopyThatIsAFifoShowsTheLoadErrorAndTheWindowComesUp)
{
    SimulateCards({MakeCard("SDCARD", {"BRANTEL/LUMEN2.CFG"})});
    const wxString workCopy = WorkingCopyPathForThisProgram();
    RemoveFileIfThere(workCopy);
    // An ordinary open of a FIFO for reading blocks until a writer comes, and here none does.
    // mkfifo fails on an existing path, hence the removal before it.
    ASSERT_EQ(mkfifo(workCopy.utf8_string().c_str(), 0600), 0);

    bool started = false;
    wxTEST_DIALOG(started = StartProgram(),
                  ExpectFileError(wxString::FromUTF8(LoadErrorMessage(workCopy.utf8_string(), kNotRegularFileReason))));
    ASSERT_TRUE(started);
    EXPECT_TRUE(YieldUntil([] { return FindMainFrame()->IsShownOnScreen(); }));
}
}  // namespace
