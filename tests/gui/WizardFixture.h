#pragma once
// A started program with a simulated card, and the user's actions on the wizard: presses of
// the frame's buttons and real clicks on radio buttons.

#include "GuiTestSupport.h"
#include "PassingRecord.h"
#include "WizardProbe.h"

#include "card/dialogs/NoMediaDialog.h"
#include "config/CellConfig.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/testing.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstring>
#include <fstream>
#include <memory>

class WizardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        workCopy_ = WorkingCopyPathForThisProgram();
        RemoveWorkingCopy();
        card_ = wxFileName::CreateTempFileName("lp2cel-card");
        wxRemoveFile(card_);
        ASSERT_TRUE(wxFileName::Mkdir(card_ + "/BRANTEL", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        std::ofstream(card_.utf8_string() + "/BRANTEL/LUMEN2.CFG") << "configured";
    }

    void TearDown() override
    {
        if (CAppFrame* frame = FindMainFrame())
            frame->Destroy();
        Settle();
        RemoveWorkingCopy();
        wxFileName::Rmdir(card_, wxPATH_RMDIR_RECURSIVE);
    }

    void RemoveWorkingCopy()
    {
        if (wxFileExists(workCopy_))
            wxRemoveFile(workCopy_);
    }

    // Leaves `record` as the working copy the program loads at start.
    void UseWorkingCopy(const CellConfig& record)
    {
        std::ofstream out(workCopy_.utf8_string(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&record), sizeof record);
    }

    // Starts with one configured card, which start-up takes without asking.
    void StartEditable()
    {
        wxSetEnv("LP2CEL_SIMULATED_CARDS", card_);
        ASSERT_TRUE(StartProgram());
        Attach();
    }

    // Starts with an empty card reader; the user continues read-only.
    void StartReadOnly()
    {
        wxSetEnv("LP2CEL_SIMULATED_CARDS", card_ + "/no-card-here");
        bool started = false;
        wxTEST_DIALOG(started = StartProgram(), wxExpectDismissableModal<CNoMediaDialog>(wxID_IGNORE));
        ASSERT_TRUE(started);
        ASSERT_TRUE(GetCApp().IsReadOnly());
        Attach();
    }

    void Attach()
    {
        frame_ = FindMainFrame();
        wizard_ = frame_->GetCellPage();
        probe_ = std::make_unique<WizardProbe>(*wizard_);
        ASSERT_TRUE(YieldUntil([this] { return frame_->IsShownOnScreen(); }));
        Settle();
    }

    int Page() const { return probe_->page(); }

    // Xvfb has no window manager, so the keyboard follows the pointer: before typing, it rests
    // on the picture column, inside the window and clear of every field and of the notes that
    // come up below them (a key would go to a note that came up under the pointer).
    void RestPointerOnPictures()
    {
        const wxRect logo = probe_->logoPicture()->GetScreenRect();
        const wxPoint target = logo.GetPosition() + logo.GetSize() / 2;
        wxUIActionSimulator().MouseMove(target);
        YieldUntil([target] { return wxGetMousePosition() == target; });
        Settle();
    }

    void Next()
    {
        Press(probe_->nextButton());
        WaitFitted();
    }
    void Back()
    {
        Press(probe_->backButton());
        WaitFitted();
    }

    // Waits until the window has taken the size of the page shown.
    void WaitFitted()
    {
        EXPECT_TRUE(YieldUntil([this] { return frame_->GetClientSize() == probe_->mainSizer()->GetMinSize(); }))
            << "page " << Page() << " not fitted";
    }

    // Goes Next until `page` shows, failing after a few pages.
    void NextUntil(int page)
    {
        for (int i = 0; i < 12 && Page() != page; ++i)
            Next();
        ASSERT_EQ(Page(), page);
    }

    // A record whose answers pass every check: Verizon's settings, delivery by e-mail.
    static CellConfig ValidRecord() { return PassingRecord(); }

    wxString workCopy_;
    wxString card_;
    CAppFrame* frame_ = nullptr;
    CAdvancedCellPage* wizard_ = nullptr;
    std::unique_ptr<WizardProbe> probe_;
};
