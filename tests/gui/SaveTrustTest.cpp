// Saving that can be trusted, through the real program: the card's file only on the card,
// every failure with its reason, OK again after a failure, and the card's own settings at
// start-up.
#include "CardTesting.h"  // first: it chooses the dialog hook that wx/testing.h uses
#include "TransferFixture.h"

#include "app/StartQuestion.h"
#include "config/RecordFile.h"
#include "tests/unit/FaultyFileSystem.h"

#include <wx/msgdlg.h>
#include <wx/stattext.h>

#include "wizard/CardSummaryDialog.h"

namespace
{
namespace fs = std::filesystem;

// Runs the real program against a simulated card folder and compares the bytes on disk with what
// the window says. Four tests reach the save page with StartAndWalkToSave, break the card and
// expect OK to fail through OkFailsOnTheCardBecause; three of them then mend the card and finish
// in the same window with OkSucceeds. The other two lay out the files before StartProgram and look
// at which copy fills the wizard's fields. WizardRun leaves an empty card folder and no working
// copy, so a test writes what it needs first.
wxString Remembered(const WizardProbe& w, const char* key)
{
    // The fallback text keeps a key that was never stored apart from one stored empty.
    wxString value;
    return w.config()->Read(key, &value) ? value : wxString("(absent)");
}

// The start-up question, answered with `answer` after its texts are checked; with
// `differences`, "Show the differences..." is pressed first and the summary checked by it.
class ExpectStartQuestion : public wxExpectModalBase<CStartQuestion, ExpectStartQuestion>
{
public:
    explicit ExpectStartQuestion(int answer, bool differences = false) : answer_(answer), differences_(differences) {}

protected:
    int OnInvoked(CStartQuestion* dlg) const override
    {
        EXPECT_EQ(dlg->GetCaption(), "Lumenpost 2 Cellular SIM Configuration");
        EXPECT_EQ(dlg->GetMessage(), kStartQuestionText);
        // A missing button gives "(none)", so the comparison fails with readable text instead of a
        // null pointer being used.
        auto label = [dlg](int id) {
            wxWindow* button = dlg->FindWindow(id);
            return button ? WithoutMnemonic(button->GetLabel()) : wxString("(none)");
        };
        EXPECT_EQ(label(wxID_YES), WithoutMnemonic(kStartFromCardLabel));
        EXPECT_EQ(label(wxID_NO), WithoutMnemonic(kStartFromComputerLabel));
        EXPECT_EQ(label(CStartQuestion::kShowDifferencesId), "Show the differences...");
        EXPECT_EQ(dlg->GetDefaultItem(), dlg->FindWindow(wxID_YES));
        EXPECT_EQ(dlg->GetEscapeId(), wxID_NO) << "Escape keeps this computer's, as closing always did";
        EXPECT_TRUE(dlg->GetIcons().IsOk()) << "the program's icon";
        // The summary opens while this question is still being answered, so its expectation has to
        // come after this one in the wxTEST_DIALOG list.
        if (differences_)
            Press(dynamic_cast<wxButton*>(dlg->FindWindow(CStartQuestion::kShowDifferencesId)));
        return answer_;
    }

private:
    int answer_;
    bool differences_;
};

class SaveTrustTest : public WizardRun
{
protected:
    void TearDown() override
    {
        // The base class ends the program first, so nothing uses the card while the leftovers go.
        // "-away" still exists when a test stops between its two renames; the error_code overloads
        // let missing names pass without throwing.
        WizardRun::TearDown();
        std::error_code ec;
        fs::remove_all(FsPath(card_ + "-away"), ec);
        fs::remove(FsPath(card_ + "-elsewhere"), ec);
    }

    // A run on a configured card from a valid working copy, walked to the save page.
    void StartAndWalkToSave()
    {
        // Both files must be in place before StartProgram. MarkCardConfigured writes LUMEN2.CFG
        // but no LP2CEL.CFG, so the card holds no record that could differ from the working copy
        // and bring up the start question.
        WriteFileBytes(workCopy_, VerizonWithEmail().bytes());
        MarkCardConfigured();
        ASSERT_TRUE(StartProgram());
        NextUntil(SavePage);
        ASSERT_TRUE(Probe().okButton()->IsEnabled());
    }

    // OK fails on the card with this reason: its message, and the window stays on the save page
    // saying why, with OK ready again.
    void OkFailsOnTheCardBecause(const char* reason)
    {
        wxTEST_DIALOG(Press(Probe().okButton()),
                      ExpectFileError(wxString::FromUTF8(SaveErrorMessage(CardFileAsShown(card_), reason))));
        // Checked before the next Probe(), which dereferences the main frame.
        ASSERT_NE(FindMainFrame(), nullptr) << "the window closed after a failed save";
        EXPECT_EQ(Page(), SavePage);
        wxStaticText* problem = Probe().saveProblemText();
        EXPECT_TRUE(problem->IsShownOnScreen());
        EXPECT_NE(problem->GetLabel().Find(wxString::FromUTF8(reason)), wxNOT_FOUND) << problem->GetLabel();
        EXPECT_TRUE(Probe().okButton()->IsEnabled());
        // The carrier is remembered only by a save that reached the card; the taken-out card's
        // test finds "Verizon" here after its second OK.
        EXPECT_EQ(Remembered(Probe(), "carrier"), "(absent)");
        // The working copy was saved all the same.
        EXPECT_EQ(ReadFileBytes(workCopy_), VerizonWithEmail().bytes());
    }

    // Can follow OkFailsOnTheCardBecause directly, as the window is still on the save page. It
    // leaves no window behind, so Probe() needs a new StartProgram afterwards.
    void OkSucceeds()
    {
        wxTEST_DIALOG(Press(Probe().okButton()), ExpectSavedNotice(kSavedAndEjectedNotice));
        ASSERT_TRUE(WaitForMainFrameClosed());
        EXPECT_EQ(ReadFileBytes(CardFile()), VerizonWithEmail().bytes());
    }
};

TEST_F(SaveTrustTest, ACardFileThatIsALinkIsNotWrittenThrough)
{
    StartAndWalkToSave();
    const wxString elsewhere = card_ + "-elsewhere";
    // 1000 bytes of 'x' match an 878-byte record in neither length nor content, so a write through
    // the link would show.
    const Bytes other(1000, 'x');
    WriteFileBytes(elsewhere, other);
    try {
        fs::create_symlink(FsPath(elsewhere), FsPath(CardFile()));
    } catch (const fs::filesystem_error& e) {
        // Some systems let only privileged users make links. The window is still open at this
        // point and TearDown destroys it.
        GTEST_SKIP() << "cannot make a symbolic link here: " << e.what();
    }
    OkFailsOnTheCardBecause(kLinkReason);
    EXPECT_EQ(ReadFileBytes(elsewhere), other);
    // Leaving by Cancel and comparing again also catches a write made on the way out.
    Press(Probe().cancelButton());
    ASSERT_TRUE(WaitForMainFrameClosed());
    EXPECT_EQ(ReadFileBytes(elsewhere), other);
}

TEST_F(SaveTrustTest, ACardTakenOutIsNotSavedToTheComputerAndOkWorksOnceItIsBack)
{
    StartAndWalkToSave();
    // The program keeps the old path, which now leads nowhere; a save that creates missing folders
    // would quietly make it again on the computer's disk.
    fs::rename(FsPath(card_), FsPath(card_ + "-away"));  // taken out
    OkFailsOnTheCardBecause(kCardGoneReason);
    EXPECT_FALSE(FileThere(card_)) << "the card's folder was made on the computer";

    fs::rename(FsPath(card_ + "-away"), FsPath(card_));  // put back
    OkSucceeds();
    // The good save closed the window, so the settings are read through a second run.
    ASSERT_TRUE(StartProgram());
    EXPECT_EQ(Remembered(Probe(), "carrier"), "Verizon");
}

TEST_F(SaveTrustTest, AFullCardLeavesNoFileAndOkWorksOnceThereIsRoom)
{
    StartAndWalkToSave();
    FaultyFileSystem files;
    files.faultyUnder = card_.utf8_string();
    // A record takes 878 bytes, so room for 100 runs out before the file is complete.
    files.spaceLeft = 100;
    OkFailsOnTheCardBecause("There is no space left on the device");
    EXPECT_FALSE(FileThere(CardFile())) << "a half-written file was left on the card";

    files.spaceLeft.reset();  // room made
    OkSucceeds();
    // The count covers both presses of OK. The good save accounts for both reads, so the failed
    // one must have added none.
    EXPECT_EQ(files.readsFromMedium, 2) << "the new file read back before and after it took the old one's place";
}

TEST_F(SaveTrustTest, ACardThatDoesNotKeepWhatWasWrittenIsAnError)
{
    StartAndWalkToSave();
    FaultyFileSystem files;
    files.faultyUnder = card_.utf8_string();
    files.forgetful = true;
    OkFailsOnTheCardBecause(kCardDidNotKeepReason);

    // The same object stays in place with its fault switched off, so only the card's behaviour
    // changes between the two presses.
    files.forgetful = false;
    OkSucceeds();
}

TEST_F(SaveTrustTest, WithoutAWorkingCopyTheCardsOwnSettingsAreShown)
{
    std::filesystem::create_directories(FsPath(card_ + "/BRANTEL"));
    WriteFileBytes(CardFile(), VerizonWithEmail().bytes());
    ASSERT_FALSE(FileThere(workCopy_));
    {
        // A hook given no expectations makes any dialog during start-up a failure; the braces end
        // it once the program is up.
        CardTestingHook noDialogExpected(__FILE__, __LINE__, __func__);
        ASSERT_TRUE(StartProgram());
    }
    EXPECT_EQ(Probe().smtpServerText()->GetValue(), "smtp.example.com");
    EXPECT_EQ(Probe().apnText()->GetValue(), "vzwinternet");
}

TEST_F(SaveTrustTest, WhenTheCardAndTheComputerDifferTheUserChoosesWhereToStart)
{
    // The two records share every field but the SMTP server, which is why exactly one row of the
    // summary may be marked below.
    const RecordBuilder computer = RecordBuilder(VerizonWithEmail()).Text(Layout::SmtpServer, "computer.example.com");
    const RecordBuilder card = RecordBuilder(VerizonWithEmail()).Text(Layout::SmtpServer, "card.example.com");
    WriteFileBytes(workCopy_, computer.bytes());
    std::filesystem::create_directories(FsPath(card_ + "/BRANTEL"));
    WriteFileBytes(CardFile(), card.bytes());

    struct Case
    {
        int answer;
        const char* shown;
    };
    // The second pass gets the question only if the first left both files different, so choosing a
    // side must not write anything by itself.
    for (const Case c : {Case{wxID_YES, "card.example.com"}, Case{wxID_NO, "computer.example.com"}}) {
        SCOPED_TRACE(c.shown);
        bool started = false;
        wxTEST_DIALOG(started = StartProgram(), ExpectStartQuestion(c.answer));
        ASSERT_TRUE(started);
        EXPECT_EQ(Probe().smtpServerText()->GetValue(), c.shown);
        ASSERT_TRUE(CloseProgram());
    }

    // The differences, before answering: the card's beside this computer's, the server the
    // one marked.
    bool started = false;
    wxTEST_DIALOG(
        started = StartProgram(), ExpectStartQuestion(wxID_NO, true),
        ActOn<CCardSummaryDialog>(
            [](CCardSummaryDialog& summary) { Press(dynamic_cast<wxButton*>(summary.FindWindow(wxID_CLOSE))); },
            [](CCardSummaryDialog& summary) {
                // Rows whose mark is empty are skipped; the names are collected so that an extra
                // or a missing mark fails the comparison after the loop.
                std::vector<wxString> marked;
                for (const CCardSummaryDialog::ShownRow& row : summary.Rows())
                    if (!row.mark->GetLabel().empty()) {
                        marked.push_back(row.name->GetLabel());
                        EXPECT_EQ(row.onCard->GetLabel(), "card.example.com");
                        EXPECT_EQ(row.toSave->GetLabel(), "computer.example.com");
                    }
                EXPECT_EQ(marked, std::vector<wxString>{"Server address"});
                EXPECT_NE(summary.Intro()->GetLabel().Find("this computer"), wxNOT_FOUND)
                    << summary.Intro()->GetLabel();
            }));
    ASSERT_TRUE(started);
    EXPECT_EQ(Probe().smtpServerText()->GetValue(), "computer.example.com");
    ASSERT_TRUE(CloseProgram());
    // Looking wrote nothing.
    EXPECT_EQ(ReadFileBytes(workCopy_), computer.bytes());
    EXPECT_EQ(ReadFileBytes(CardFile()), card.bytes());
}
}  // namespace
