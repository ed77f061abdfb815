// Linux only: the browser is launched through xdg-open there.
// The two store badges on the app page hand their fixed addresses to the default browser.
// The browser is stood in for by an xdg-open of the test's own, which writes down the address
// it was given; no desktop handler is visible to the test, so the toolkit falls back to it.
#include "WizardFixture.h"

#include <wx/bmpbuttn.h>
#include <wx/ffile.h>
#include <wx/log.h>

#include <vector>

namespace
{
// Keeps what the toolkit would otherwise have shown the user in its log window.
class RecordingLog : public wxLog
{
public:
    std::vector<wxString> shown;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Message)
            shown.push_back(message);
    }
};

class WizardStoreButtonsTest : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        bin_ = card_ + "-bin";
        ASSERT_TRUE(wxMkdir(bin_));
        opened_ = bin_ + "/opened";
        {
            wxFFile script(bin_ + "/xdg-open", "w");
            ASSERT_TRUE(script.Write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + opened_ + ".tmp\" && mv \"" + opened_ +
                                     ".tmp\" \"" + opened_ + "\"\n"));
        }
        ASSERT_EQ(wxExecute("chmod +x " + bin_ + "/xdg-open", wxEXEC_SYNC | wxEXEC_NODISABLE), 0);
        wxString path;
        wxGetEnv("PATH", &path);
        wxSetEnv("PATH", bin_ + ":" + path);
        // No desktop entry claims web addresses; the types of files are still known.
        ASSERT_EQ(wxExecute("ln -s /usr/share/mime " + bin_ + "/mime", wxEXEC_SYNC | wxEXEC_NODISABLE), 0);
        wxSetEnv("XDG_DATA_DIRS", bin_);
        wxSetEnv("XDG_DATA_HOME", bin_);
    }

    void TearDown() override
    {
        WizardTest::TearDown();
        wxFileName::Rmdir(bin_, wxPATH_RMDIR_RECURSIVE);
    }

    wxString Opened() const
    {
        wxString text;
        if (!wxFileExists(opened_))
            return text;
        wxFFile file(opened_);
        if (file.IsOpened())
            file.ReadAll(&text);
        return text;
    }

    wxString bin_;
    wxString opened_;
};

TEST_F(WizardStoreButtonsTest, EachBadgeOpensItsStorePage)
{
    StartEditable();
    Next();
    ClickRadio(probe_->simIncludedRadio());
    Next();
    ASSERT_EQ(Page(), ConnectAppPage);

    struct Case
    {
        wxBitmapButton* badge;
        const char* address;
    };
    const Case cases[] = {
        {probe_->googlePlayButton(), "https://play.google.com/store/apps/details?id=com.brantel.connect"},
        {probe_->appStoreButton(), "https://apps.apple.com/app/brantel-connect"},
    };
    for (const Case& c : cases) {
        if (wxFileExists(opened_))
            wxRemoveFile(opened_);
        ASSERT_TRUE(c.badge->IsShownOnScreen());
        Press(c.badge);
        EXPECT_TRUE(YieldUntil([&] { return Opened() == c.address; })) << Opened();
        EXPECT_EQ(Page(), ConnectAppPage);
    }
}
// With no browser to start, a badge does nothing that the user sees: no error box from the
// toolkit, and the wizard stays as it is.
TEST_F(WizardStoreButtonsTest, ABadgeWithNoBrowserLeavesTheWizardAsItIs)
{
    ASSERT_TRUE(wxRemoveFile(bin_ + "/xdg-open"));
    wxSetEnv("PATH", bin_);  // nothing there opens web addresses
    wxUnsetEnv("BROWSER");
    StartEditable();
    Next();
    ClickRadio(probe_->simIncludedRadio());
    Next();
    ASSERT_EQ(Page(), ConnectAppPage);
    const wxSize size = frame_->GetSize();

    auto* log = new RecordingLog;
    wxLog* previous = wxLog::SetActiveTarget(log);
    for (wxBitmapButton* badge : {probe_->googlePlayButton(), probe_->appStoreButton()}) {
        Press(badge);
        wxLog::FlushActive();
        Settle();
    }
    wxLog::SetActiveTarget(previous);
    EXPECT_TRUE(log->shown.empty()) << log->shown.front();
    delete log;

    EXPECT_EQ(Page(), ConnectAppPage);
    EXPECT_EQ(frame_->GetSize(), size);
    EXPECT_TRUE(probe_->googlePlayButton()->IsShownOnScreen());
    EXPECT_FALSE(wxFileExists(opened_));
}
}  // namespace
