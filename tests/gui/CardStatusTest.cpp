// What the wizard says about the card: the read-only notice with its offer of a card put in
// meanwhile, and the save page's line naming the card that will be written.
#include "CardTesting.h"
#include "WizardFixture.h"

#include "card/dialogs/SelectDriveDialog.h"
#include "wizard/CardStatus.h"

#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
namespace fs = std::filesystem;

// The longest a test waits for the page to reflect a card put in or taken out. The waits end as
// soon as the text or button changes, so a quick run does not spend the full time.
constexpr long kNoticedWithinMs = 1500;

// Follows the wizard's card status while card folders appear and vanish under the running program.
// The tests change the disk, yield until the status text or button reacts, and only then compare
// the full wording, because the change is noticed some time after the folder moves.
class CardStatusTest : public WizardTest
{
protected:
    CCardStatus& Status() const { return probe_->cardStatus(); }
    wxString Notice() const { return Status().NoticeText()->GetLabel(); }
    wxString SaveLine() const
    {
        // The label may be broken into lines to fit the page. Turning the breaks into spaces lets
        // the tests compare whole sentences wherever the text wraps.
        wxString line = Status().SaveLine()->GetLabel();
        line.Replace("\n", " ");
        return line;
    }

    // Puts a card in at once: made beside its place and moved in.
    static void InsertCard(const wxString& folder, bool configured)
    {
        const fs::path place = FsPath(folder);
        // A sibling folder, such as .making-FIRST for FIRST, keeps the rename within one file
        // system, where it is a single step. Filled in place, the card could be noticed before its
        // configuration file is there. The place itself must not hold a card yet.
        const fs::path made = place.parent_path() / (".making-" + place.filename().u8string());
        fs::create_directories(made / "BRANTEL");
        // The stream is a temporary, closed at the end of its statement, so no file is open inside
        // the folder when it is renamed.
        if (configured)
            std::ofstream(made / "BRANTEL" / "LUMEN2.CFG") << "configured";
        fs::rename(made, place);
    }

    // The folder's last part is the name the program shows for a simulated card, before the drive
    // letter.
    static std::string Label(const wxString& folder) { return FsPath(folder).filename().u8string(); }
};

TEST_F(CardStatusTest, AReadOnlyRunSaysSoOnEveryPageAndOffersACardPutIn)
{
    UseWorkingCopy(ValidRecord());
    StartReadOnly();
    // This folder does not exist yet, so it acts as a reader with no card until InsertCard() puts
    // one there.
    const wxString reader = card_ + "/no-card-here";

    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(Notice(), kReadOnlyNoticeText);
        EXPECT_TRUE(Status().NoticeText()->IsShownOnScreen());
        EXPECT_FALSE(Status().UseCardButton()->IsShown()) << "no card to offer yet";
        Next();
    }
    EXPECT_FALSE(probe_->pinText()->IsEnabled());

    InsertCard(reader, true);
    ASSERT_TRUE(YieldUntil([&] { return Status().UseCardButton()->IsShownOnScreen(); }, kNoticedWithinMs))
        << "the card put in was not offered";
    EXPECT_EQ(Notice(), wxString(kReadOnlyNoticeText) + " A card is in now: no-card-here (E:).");
    EXPECT_EQ(Status().UseCardButton()->GetLabel(), kUseCardButtonText);

    // Kept to show further down that switching to the card does not reload the answers.
    const wxString apn = probe_->apnText()->GetValue();
    // The button goes away once the card is used, so it is given the focus first: the test then
    // proves that the focus moves on to the page and is not lost with the hidden button.
    Status().UseCardButton()->SetFocus();
    ASSERT_TRUE(YieldUntil([this] { return wxWindow::FindFocus() == Status().UseCardButton(); }));
    Press(Status().UseCardButton());
    EXPECT_FALSE(GetCApp().IsReadOnly());
    EXPECT_EQ(GetCApp().GetCardCfgPath().utf8_string(), (FsPath(reader) / "BRANTEL" / "LP2CEL.CFG").string());
    EXPECT_TRUE(YieldUntil([&] { return !Status().NoticeText()->IsShown(); }));
    EXPECT_TRUE(probe_->pinText()->IsEnabled()) << "the answers can be changed now";
    // the carrier page's checked radio, where arriving at the page puts the focus
    wxRadioButton* chosen = probe_->carrierRadios()[CheckedPosition(probe_->carrierRadios())];
    EXPECT_TRUE(YieldUntil([chosen] { return wxWindow::FindFocus() == chosen; }))
        << "the focus left with the button for the page's chosen carrier";
    EXPECT_EQ(probe_->apnText()->GetValue(), apn) << "the answers stay";

    // Saving works as after a start with that card.
    NextUntil(SavePage);
    EXPECT_TRUE(probe_->okButton()->IsEnabled());
    EXPECT_EQ(SaveLine(), "The settings will be saved on the card no-card-here (E:).");
    wxTEST_DIALOG(Press(probe_->okButton()), ExpectSavedNotice());
    ASSERT_TRUE(WaitForMainFrameClosed());
    // InsertCard() wrote only LUMEN2.CFG, so this file comes from the save, and its size shows
    // that one whole record was written.
    EXPECT_EQ(fs::file_size(FsPath(reader) / "BRANTEL" / "LP2CEL.CFG"), sizeof(CellConfig));
}

TEST_F(CardStatusTest, OfSeveralCardsPutInTheUserChoosesOneInTheDriveDialog)
{
    const wxString first = card_ + "/FIRST";
    const wxString second = card_ + "/SECOND";
    // Windows paths contain a colon after the drive letter, so the list is split at semicolons
    // there.
    const wxString separator = HostPathStyle() == PathStyle::Windows ? ";" : ":";
    wxSetEnv("LP2CEL_SIMULATED_CARDS", first + separator + second);
    bool started = false;
    // Neither folder exists yet, so the start finds no card. This expectation answers the dialog
    // without showing it, unlike Click().
    wxTEST_DIALOG(started = StartProgram(), wxExpectDismissableModal<CNoMediaDialog>(wxID_IGNORE));
    ASSERT_TRUE(started);
    Attach();

    InsertCard(first, false);
    InsertCard(second, false);
    // The cards arrive one after the other, and the notice may name FIRST alone for a moment.
    // Waiting for SECOND makes sure the plural text is complete before it is compared.
    ASSERT_TRUE(YieldUntil([&] { return Notice().Contains("SECOND"); }, kNoticedWithinMs));
    EXPECT_EQ(Notice(), wxString(kReadOnlyNoticeText) + " Cards are in now: FIRST (E:), SECOND (F:).");
    EXPECT_EQ(Status().UseCardButton()->GetLabel(), kChooseCardButtonText);

    // The function given to Click() runs once the dialog is painted and before OK is pressed, so
    // the selection is in place when the dialog closes.
    wxTEST_DIALOG(Press(Status().UseCardButton()), Click<CSelectDriveDialog>(wxID_OK, [](CSelectDriveDialog& d) {
                      for (wxWindow* child : d.GetChildren())
                          if (auto* list = dynamic_cast<wxListBox*>(child)) {
                              EXPECT_EQ(list->GetCount(), 2u);
                              // Row 1 is the second card, SECOND (F:), as the checks below
                              // confirm. SetSelection() sends no event, so the choice counts only
                              // through what the dialog reads from its list.
                              list->SetSelection(1);
                          }
                  }));
    EXPECT_FALSE(GetCApp().IsReadOnly());
    EXPECT_EQ(GetCApp().GetCardCfgPath().utf8_string(), (FsPath(second) / "BRANTEL" / "LP2CEL.CFG").string());
    // Stops the test here if there is no card, since the next line reads through it.
    ASSERT_TRUE(GetCApp().Session().Card());
    EXPECT_EQ(GetCApp().Session().Card()->entry, "SECOND (F:)");
}

TEST_F(CardStatusTest, TheSavePageNamesTheCardAndSaysWhenItIsGone)
{
    UseWorkingCopy(ValidRecord());
    StartEditable();
    // A normal run may have no notice control at all, so the pointer is tested; Notice() would
    // read through it unchecked.
    const wxStaticText* notice = Status().NoticeText();
    EXPECT_TRUE(!notice || !notice->IsShown()) << "no read-only notice in a normal run";
    NextUntil(SavePage);
    const std::string entry = Label(card_) + " (E:)";
    EXPECT_EQ(SaveLine().utf8_string(), "The settings will be saved on the card " + entry + ".");
    EXPECT_TRUE(Status().SaveLine()->IsShownOnScreen());
    EXPECT_EQ(Status().SaveLine()->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);

    // Renaming the folder stands for pulling the card out, and keeps its contents for putting the
    // same card back.
    const wxString away = card_ + ".out";
    ASSERT_TRUE(wxRenameFile(card_, away));
    EXPECT_TRUE(YieldUntil([&] { return SaveLine().Contains("no longer there"); }, kNoticedWithinMs));
    EXPECT_EQ(SaveLine().utf8_string(), "The card " + entry +
                                            " is no longer there. Put it back in to save the "
                                            "settings on it.");
    EXPECT_EQ(Status().SaveLine()->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    WaitFitted();

    // The same card returns under its old name, so both the wording and the normal weight must
    // come back without a restart.
    ASSERT_TRUE(wxRenameFile(away, card_));
    EXPECT_TRUE(YieldUntil([&] { return SaveLine().StartsWith("The settings will be saved"); }, kNoticedWithinMs));
    EXPECT_EQ(Status().SaveLine()->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
}
}  // namespace
