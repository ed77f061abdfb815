// Start-up, the main window and the save sequence, driven through the real program.
#include "GuiTestSupport.h"
#include "PassingRecord.h"
#include "SavedRecords.h"

#include "config/CellConfig.h"
#include "config/RecordFile.h"
#include "host/FileSystem.h"
#include "wizard/AdvancedCellPage.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Starts the real program on files laid out beforehand, then checks the window, the messages and
// the bytes left on the card and in the working copy. The tests run in the program's own process
// and share its global record g_cellConfig: ValidRecord builds test data in it, start-up fills it,
// and RecordBytes takes copies for comparison. Expected bytes therefore have to be taken before
// something else overwrites that record.
Bytes RecordBytes()
{
    // These raw bytes are later compared with whole saved files, which works only while the struct
    // in memory is laid out as the file is.
    const auto* p = reinterpret_cast<const unsigned char*>(&g_cellConfig);
    return Bytes(p, p + sizeof g_cellConfig);
}

// A run with one simulated card that already carries a configuration, so start-up takes it
// without a dialog, and a working copy beside the test program.
class StartupTest : public testing::Test
{
protected:
    void SetUp() override
    {
        workCopy_ = WorkingCopyPathForThisProgram();
        RemoveFileIfThere(workCopy_);
        card_ = wxFileName::CreateTempFileName("lp2cel-card");
        // CreateTempFileName creates an empty file to reserve the name; it has to go before a
        // folder can take its place.
        wxRemoveFile(card_);
        ASSERT_TRUE(wxFileName::Mkdir(card_ + "/BRANTEL", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        WriteFileBytes(card_ + "/BRANTEL/LUMEN2.CFG", Bytes{1, 2, 3});
        wxSetEnv("LP2CEL_SIMULATED_CARDS", card_);
    }
    void TearDown() override
    {
        if (CAppFrame* frame = FindMainFrame())
            frame->Destroy();
        // Destroy only schedules a top-level window's deletion, so pending events are handled
        // before the files are removed.
        Settle();
        RemoveFileIfThere(workCopy_);
        wxFileName::Rmdir(card_, wxPATH_RMDIR_RECURSIVE);
    }

    // A record whose answers pass the wizard's checks, as a saved run would leave it.
    static Bytes ValidRecord()
    {
        // The global record serves as scratch space and is reset before returning, so answers seen
        // after StartProgram must come from the file. Call this before the program starts.
        g_cellConfig = PassingRecord();
        g_cellConfig.smtpSecurity = 1;
        std::strcpy(g_cellConfig.customServer, "upload.example.com");
        Bytes bytes = RecordBytes();
        ResetToFactoryDefaults();
        return bytes;
    }

    wxButton* OkButton() const { return dynamic_cast<wxButton*>(FindMainFrame()->FindWindow(wxID_OK)); }

    // With the host's separators, as start-up gets the path from the card's provider.
    wxString CardFile() const
    {
        // card_ is passed as the folder part and BRANTEL is appended to it, giving
        // card_/BRANTEL/LP2CEL.CFG with the platform's separators.
        wxFileName file(card_, "LP2CEL.CFG");
        file.AppendDir("BRANTEL");
        return file.GetFullPath();
    }

    wxString workCopy_;
    wxString card_;
};

TEST_F(StartupTest, FirstRunOpensTheFixedMainWindowWithTheFactoryRecord)
{
    std::memset(&g_cellConfig, 0x5A, sizeof g_cellConfig);
    ASSERT_TRUE(StartProgram());
    CAppFrame* frame = FindMainFrame();
    EXPECT_EQ(frame->GetTitle(), "Lumenpost 2 Cellular SIM Configuration v2.3.20211203a");
    EXPECT_EQ(frame->GetName(), "frame");
    const long style = frame->GetWindowStyleFlag();
    EXPECT_FALSE(style & wxRESIZE_BORDER);
    EXPECT_FALSE(style & wxMAXIMIZE_BOX);
    // Comparing with the full mask requires all four bits; a bare & would be satisfied by one.
    EXPECT_TRUE((style & (wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX)) ==
                (wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX));
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetMenuBar(), nullptr);
    EXPECT_EQ(frame->GetStatusBar(), nullptr);
    EXPECT_FALSE(GetCApp().IsReadOnly());
    EXPECT_EQ(GetCApp().GetCardCfgPath(), CardFile());

    ResetToFactoryDefaults();
    const Bytes factory = RecordBytes();
    ASSERT_TRUE(LoadConfigFile(workCopy_.utf8_string()));  // absent: factory again
    EXPECT_EQ(RecordBytes(), factory);
}

TEST_F(StartupTest, DamagedWorkingCopyShowsTheLoadErrorAndStartsFromFactory)
{
    Bytes damaged = ValidRecord();
    // The version is a two-byte number with its low byte first, so 1, 0 becomes 2, 0 and reads as
    // 2, the number the message must show.
    damaged[0] = 2;  // an unknown version
    WriteFileBytes(workCopy_, damaged);
    {
        wxTEST_DIALOG(ASSERT_TRUE(StartProgram()),
                      ExpectFileError(wxString::FromUTF8(
                          LoadErrorMessage(workCopy_.utf8_string(), "The file's format version is 2, not 1"))));
    }
    // Despite its name this holds what start-up left in the record. It is copied before the reset,
    // or the reset would be compared with itself.
    Bytes factory = RecordBytes();
    ResetToFactoryDefaults();
    EXPECT_EQ(factory, RecordBytes());
}

TEST_F(StartupTest, OkWritesBothCopiesTellsTheUserAndCloses)
{
    const Bytes record = ValidRecord();
    WriteFileBytes(workCopy_, record);
    ASSERT_TRUE(StartProgram());
    wxTEST_DIALOG(Press(OkButton()),
                  ExpectSavedNotice("Your new settings have been saved on the removable card.  To use "
                                    "these settings\nyou must insert this card into the camera and turn it on."
                                    "\n\nThe card has been ejected and can now be removed."));
    EXPECT_TRUE(WaitForMainFrameClosed());
    EXPECT_EQ(ReadFileBytes(CardFile()), record);
    EXPECT_EQ(ReadFileBytes(workCopy_), record);
    // Has to happen here, since TearDown deletes the card's folder.
    KeepSavedRecord(CardFile());
}

TEST_F(StartupTest, CardThatCannotBeWrittenShowsTheSaveErrorWithItsReasonAndStaysOpen)
{
    const Bytes record = ValidRecord();
    WriteFileBytes(workCopy_, record);
    ASSERT_TRUE(wxMkdir(CardFile()));  // a folder where the file should go: it cannot be opened
    ASSERT_TRUE(StartProgram());
    wxTEST_DIALOG(Press(OkButton()),
                  ExpectFileError(wxString::FromUTF8(SaveErrorMessage(CardFileAsShown(card_), kNotRegularFileReason))));
    EXPECT_NE(FindMainFrame(), nullptr) << "OK can be pressed again once the card is put right";
    // The card's failure must not cost the user the working copy, which still holds the full
    // record.
    EXPECT_EQ(ReadFileBytes(workCopy_), record);
    EXPECT_TRUE(wxDirExists(CardFile()));
}

TEST_F(StartupTest, CancelClosesWithoutWriting)
{
    ASSERT_TRUE(StartProgram());
    Press(dynamic_cast<wxButton*>(FindMainFrame()->FindWindow(wxID_CANCEL)));
    EXPECT_TRUE(WaitForMainFrameClosed());
    // SetUp removed the working copy and this test wrote none, so a file at either path could only
    // come from the program.
    EXPECT_FALSE(wxFileExists(workCopy_));
    EXPECT_FALSE(wxFileExists(CardFile()));
}
}  // namespace
