// Start-up's outcomes for each way card selection ends: exit, read-only, a card.
#include "CardTesting.h"

#include "card/dialogs/NoMediaDialog.h"
#include "card/dialogs/SelectDriveDialog.h"

#include <wx/toplevel.h>

namespace
{
namespace fs = std::filesystem;

// Takes StartProgram() from card selection to its result. A test sets the simulated cards before
// the start, since the selection depends on them, lets wxTEST_DIALOG press a button in the dialog
// it expects, then checks the returned bool, the state in GetCApp() and the folders on disk.
class CardStartup : public CardGuiTest
{
protected:
    void SetUp() override
    {
        CardGuiTest::SetUp();
        // A working copy left by an earlier run would fail the check in
        // ExpectEndedWithoutWindowOrWriting() that none was written.
        m_workingCopy = fs::u8path(WorkingCopyPathForThisProgram().utf8_string());
        fs::remove(m_workingCopy);
    }
    void TearDown() override
    {
        // Only a start that succeeded leaves a frame. It is closed by force, so no handler can
        // veto, and before the base class removes the simulated cards.
        if (CAppFrame* frame = FindMainFrame()) {
            frame->Close(true);
            WaitForMainFrameClosed();
        }
        CardGuiTest::TearDown();
    }

    // Start-up ended the program: no window left, nothing written.
    void ExpectEndedWithoutWindowOrWriting(bool started) const
    {
        EXPECT_FALSE(started);
        // wx deletes top-level windows late, from the event loop, so the list may empty only after
        // some yielding.
        EXPECT_TRUE(YieldUntil([] { return wxTopLevelWindows.empty(); }))
            << wxTopLevelWindows.size() << " windows left";
        EXPECT_TRUE(GetCApp().GetCardCfgPath().empty());
        EXPECT_FALSE(fs::exists(m_workingCopy));
    }

    fs::path m_workingCopy;
};

TEST_F(CardStartup, ExitOnTheNoCardDialogEndsTheProgram)
{
    SimulateCards({});
    // Begins as the value the test rejects, so a start that never assigns it fails.
    bool started = true;
    wxTEST_DIALOG(started = StartProgram(), Click<CNoMediaDialog>(wxID_EXIT));
    ExpectEndedWithoutWindowOrWriting(started);
}

TEST_F(CardStartup, CancelOnTheDriveDialogEndsTheProgram)
{
    const fs::path card = MakeCard("SDCARD");
    SimulateCards({card});
    bool started = true;
    wxTEST_DIALOG(started = StartProgram(), Click<CSelectDriveDialog>(wxID_CANCEL));
    ExpectEndedWithoutWindowOrWriting(started);
    // MakeCard() made only the card's own folder, so a BRANTEL folder here could only come from
    // the program.
    EXPECT_FALSE(fs::exists(card / "BRANTEL"));
}

TEST_F(CardStartup, ContinueReadOnlyRunsReadOnly)
{
    SimulateCards({});
    bool started = false;
    wxTEST_DIALOG(started = StartProgram(), Click<CNoMediaDialog>(wxID_IGNORE));
    ASSERT_TRUE(started);
    EXPECT_TRUE(GetCApp().IsReadOnly());
    EXPECT_TRUE(GetCApp().GetCardCfgPath().empty());
}

TEST_F(CardStartup, AConfiguredCardOpensTheMainWindowWithoutAsking)
{
    // LUMEN2.CFG alone marks the card as configured; the path expected below ends in LP2CEL.CFG,
    // which is not on the card yet.
    const fs::path card = MakeCard("SDCARD", {"BRANTEL/LUMEN2.CFG"});
    SimulateCards({card});
    bool started = false;
    {
        // With no expectations given, this hook reports any dialog as a failure and answers it
        // with wxID_ABORT. The block ends its life right after the start.
        CardTestingHook noDialogExpected(__FILE__, __LINE__, __func__);
        started = StartProgram();
    }
    ASSERT_TRUE(started);
    EXPECT_FALSE(GetCApp().IsReadOnly());
    EXPECT_EQ(GetCApp().GetCardCfgPath().utf8_string(), CfgPathOn(card));
}

TEST_F(CardStartup, ABlankCardIsChosenInTheDriveDialog)
{
    const fs::path card = MakeCard("SDCARD");
    SimulateCards({card});
    bool started = false;
    wxTEST_DIALOG(started = StartProgram(), Click<CSelectDriveDialog>(wxID_OK));
    ASSERT_TRUE(started);
    EXPECT_FALSE(GetCApp().IsReadOnly());
    EXPECT_TRUE(fs::is_directory(card / "BRANTEL"));
    EXPECT_EQ(GetCApp().GetCardCfgPath().utf8_string(), CfgPathOn(card));
}
}  // namespace
