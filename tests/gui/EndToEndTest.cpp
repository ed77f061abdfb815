// The whole road as a user takes it: card selection, the wizard's pages, OK, the files on
// the card and the computer, the remembered country and carrier, and the next run.
#include "CardTesting.h"  // first: it chooses the dialog hook that wx/testing.h uses
#include "SavedRecords.h"
#include "TransferFixture.h"

#include "card/dialogs/NoMediaDialog.h"
#include "card/dialogs/SelectDriveDialog.h"
#include "config/CellConfig.h"
#include "config/RecordFile.h"
#include "host/FileSystem.h"

#include <wx/listbox.h>
#include <wx/statbox.h>

namespace
{
// The value comes from the settings of the run behind the probe. A key that was never stored reads
// as "(absent)", which tells it apart from a key stored with an empty value.
wxString Remembered(const WizardProbe& w, const char* key)
{
    wxString value;
    return w.config()->Read(key, &value) ? value : wxString("(absent)");
}

// Each test drives the program through its windows and then judges the files and settings left
// behind. An ASSERT that fails inside one of these helpers ends the helper alone, so the test
// carries on with its next line.
class EndToEndTest : public WizardRun
{
protected:
    // The program as a user starts it, with a card that carries a configuration.
    void StartOnConfiguredCard()
    {
        // The mark has to be on the card before the start. The program then takes the card without
        // showing the drive list, so this start needs no dialog hook around it.
        MarkCardConfigured();
        ASSERT_TRUE(StartProgram());
        ASSERT_TRUE(YieldUntil([] { return FindMainFrame()->IsShownOnScreen(); }));
    }

    // OK on the save page: the notice, then the window closes.
    void SaveWithOk()
    {
        // An incomplete record leads to the errors page instead, so this check also shows that the
        // answers passed validation.
        ASSERT_EQ(Page(), SavePage);
        // Press also reaches a disabled button, as the read-only test shows, so the enabled state
        // needs a check of its own.
        ASSERT_TRUE(Probe().okButton()->IsEnabled());
        // The notice is modal and would hold up the test if nothing answered it. The macro answers
        // it and also fails the test when it does not appear.
        wxTEST_DIALOG(Press(Probe().okButton()), ExpectSavedNotice(kSavedAndEjectedNotice));
        ASSERT_TRUE(WaitForMainFrameClosed());
    }

    // The card file and the working copy both hold exactly `expected`.
    void ExpectBothCopies(const RecordBuilder& expected)
    {
        // Whole files are compared, so a changed byte in a field the test never mentions fails as
        // well.
        EXPECT_EQ(ReadFileBytes(CardFile()), expected.bytes());
        EXPECT_EQ(ReadFileBytes(workCopy_), expected.bytes());
        KeepSavedRecord(CardFile());
    }

    // This fits tests that begin without a working copy. A test that puts one in place first has
    // to compare its bytes instead, as the read-only test does.
    void ExpectNothingWritten()
    {
        EXPECT_FALSE(FileThere(CardFile()));
        EXPECT_FALSE(FileThere(workCopy_));
    }
};

// The card carries no mark here, so the drive list comes up first. The test then takes the e-mail
// route with the carrier's suggested APN, compares both files byte for byte, and starts again to
// see the answers come back from the record and the settings.
TEST_F(EndToEndTest, UnitedStatesVerizonWithSuggestedSettingsAndEveryEmailField)
{
    // A new card: the user picks it in the drive list.
    bool started = false;
    // The drive list is modal inside StartProgram, so the start itself has to run under the hook.
    // Its result comes out through the variable because the macro takes a statement and returns
    // nothing.
    wxTEST_DIALOG(started = StartProgram(), Click<CSelectDriveDialog>(wxID_OK, [](CSelectDriveDialog& dialog) {
                      wxListBox* list = nullptr;
                      for (wxWindow* child : dialog.GetChildren())
                          if (auto* l = dynamic_cast<wxListBox*>(child))  // not every child is a list
                              list = l;
                      ASSERT_NE(list, nullptr);
                      ASSERT_EQ(list->GetCount(), 1u);
                      EXPECT_TRUE(list->GetString(0).EndsWith("(E:)")) << list->GetString(0);
                  }));
    ASSERT_TRUE(started);
    // A read-only run saves nothing, so it is ruled out here instead of surfacing later as a
    // missing file.
    ASSERT_FALSE(GetCApp().IsReadOnly());
    const WizardProbe w = Probe();

    Next();
    ASSERT_EQ(Page(), SimSourcePage);
    Next();
    ASSERT_EQ(Page(), CountryPage);
    // Radios are picked by position. An entry inserted ahead of this one shifts the numbers here
    // and in the checks of the second run.
    ClickRadio(w.countryRadios()[3]);  // "United States"
    Next();
    ASSERT_EQ(Page(), CarrierPage);
    ClickRadio(w.carrierRadios()[5]);  // "Verizon"
    // Nobody clicked this radio: choosing the carrier is enough to preselect "yes", and that sends
    // the route to the suggested settings instead of the APN fields.
    EXPECT_TRUE(w.suggestedYesRadio()->GetValue());
    Next();
    ASSERT_EQ(Page(), SuggestedSettingsPage);
    EXPECT_EQ(w.suggestedApnLabel()->GetLabel(), "APN: vzwinternet");
    Next();
    ASSERT_EQ(Page(), SimPinPage);
    Type(w.pinText(), "4321");
    Next();
    ASSERT_EQ(Page(), DeliveryPage);
    // The delivery page is left as it stands. E-mail is the preselected way, which gives the flag
    // 0x0001 expected in the record.
    Next();
    ASSERT_EQ(Page(), SmtpServerPage);
    Type(w.smtpServerText(), "smtp.mailhost.example");
    Type(w.smtpPortText(), "587");
    // The position in the list is also the number stored: 2 here becomes SmtpSecurity 2 and comes
    // back as the TLS entry in the second run.
    Pick(w.smtpSecurityChoice(), 2);  // TLS
    Type(w.senderEmailText(), "cam@ridge.example");
    Type(w.smtpUserText(), "ridgecam");
    Type(w.smtpPasswordText(), "s3cret!");
    Next();
    ASSERT_EQ(Page(), RecipientsPage);
    Type(w.recipientEmail1Text(), "first@ridge.example");
    Type(w.recipientEmail2Text(), "second@ridge.example");
    Next();
    SaveWithOk();

    // The APN and plan number 4 were never typed; both follow from choosing Verizon and accepting
    // its suggested settings.
    RecordBuilder expected;
    expected.Text(Layout::SimPin, "4321")
        .Text(Layout::CarrierApn, "vzwinternet")
        .Text(Layout::SmtpServer, "smtp.mailhost.example")
        .Text(Layout::SmtpUser, "ridgecam")
        .Text(Layout::SmtpPassword, "s3cret!")
        .Number(Layout::SmtpPort, 587)
        .Number(Layout::SmtpSecurity, 2)
        .Text(Layout::SenderEmail, "cam@ridge.example")
        .Number(Layout::DeliveryFlags, 0x0001)
        .Number(Layout::SimPlanId, 4)
        .Text(Layout::RecipientEmail1, "first@ridge.example")
        .Text(Layout::RecipientEmail2, "second@ridge.example");
    ExpectBothCopies(expected);

    // The next run takes the now configured card and shows the saved answers.
    ASSERT_TRUE(StartProgram());
    // A probe belongs to one run. The windows behind the first one went with its closed frame, so
    // the new run needs its own.
    const WizardProbe again = Probe();
    EXPECT_EQ(Remembered(again, "country"), "United States");
    EXPECT_EQ(Remembered(again, "carrier"), "Verizon");
    EXPECT_EQ(CheckedPosition(again.countryRadios()), 3);
    EXPECT_EQ(CheckedPosition(again.carrierRadios()), 5);
    EXPECT_TRUE(again.suggestedYesRadio()->GetValue());
    EXPECT_EQ(again.suggestedApnLabel()->GetLabel(), "APN: vzwinternet");
    // The field on the APN page is filled too, although this route never showed that page.
    EXPECT_EQ(again.apnText()->GetValue(), "vzwinternet");
    EXPECT_EQ(again.pinText()->GetValue(), "4321");
    EXPECT_TRUE(again.smtpRadio()->GetValue());
    EXPECT_EQ(again.smtpServerText()->GetValue(), "smtp.mailhost.example");
    EXPECT_EQ(again.smtpPortText()->GetValue(), "587");
    EXPECT_EQ(again.smtpSecurityChoice()->GetStringSelection(), "TLS (Typically port 587)");
    EXPECT_EQ(again.senderEmailText()->GetValue(), "cam@ridge.example");
    EXPECT_EQ(again.smtpUserText()->GetValue(), "ridgecam");
    EXPECT_EQ(again.smtpPasswordText()->GetValue(), "s3cret!");
    EXPECT_EQ(again.recipientEmail1Text()->GetValue(), "first@ridge.example");
    EXPECT_EQ(again.recipientEmail2Text()->GetValue(), "second@ridge.example");
    // The record holds one first recipient for both ways of delivery, so the address typed on the
    // e-mail page also appears in the MMS field.
    EXPECT_EQ(again.mmsRecipientEmail1Text()->GetValue(), "first@ridge.example");
}

// Starts from a record full of values that this route never shows, replaces the answers it does
// show, and checks which of the old values survive the save.
TEST_F(EndToEndTest, ManualApnThroughCountryOtherKeepsWhatNoPageAsksFor)
{
    // An earlier run's working copy: reserved bytes, an upload server, a reserved delivery
    // bit and MMS settings that no page of the e-mail route shows.
    RecordBuilder earlier;
    earlier.Text(Layout::CarrierApn, "old.apn.example")
        .Number(Layout::SimPlanId, 4)
        .Number(Layout::Reserved82, 0x1111)
        .Number(Layout::DeliveryFlags, 0x0100)
        .Number(Layout::Reserved262, 0x2222)
        .Text(Layout::CustomServer, "upload.example.org")
        .Number(Layout::Reserved434, 0x3333)
        .Text(Layout::MmsApn, "loaded.mms.apn")
        .Fill(Layout::Reserved638, 0xC3);
    // The working copy must be in place before the start, because the program fills its pages from
    // it then.
    WriteFileBytes(workCopy_, earlier.bytes());
    StartOnConfiguredCard();
    const WizardProbe w = Probe();
    ASSERT_EQ(CheckedPosition(w.countryRadios()), 3);  // plan 4 suggests Verizon's country

    Next();
    Next();
    ASSERT_EQ(Page(), CountryPage);
    // The record starts on position 3, so this is a real change of country, and the change is what
    // clears the loaded APN.
    ClickRadio(w.countryRadios()[0]);  // "Other"
    Next();
    // "Other" has no carriers to choose from, so the route skips the carrier and suggested
    // settings pages and goes straight to the APN fields.
    ASSERT_EQ(Page(), ApnSettingsPage);
    EXPECT_EQ(w.apnText()->GetValue(), "");  // emptied by the choice of country
    Type(w.apnText(), "internet.provider.example");
    Type(w.apnUserText(), "apnuser");
    Type(w.apnPasswordText(), "apnpass");
    Next();
    ASSERT_EQ(Page(), SimPinPage);
    // The two steps leave the PIN empty and pass the delivery page unchanged; neither stops the
    // route.
    Next();
    Next();
    ASSERT_EQ(Page(), SmtpServerPage);
    Type(w.smtpServerText(), "mail.example.net");
    Type(w.smtpPortText(), "25");
    Pick(w.smtpSecurityChoice(), 0);
    // The sender address stays empty on purpose: validation asks for the address or the user name,
    // and one of them is enough.
    Type(w.smtpUserText(), "camuser");
    Type(w.smtpPasswordText(), "pw");
    Next();
    ASSERT_EQ(Page(), RecipientsPage);
    // With the first recipient left empty, the address must stay in the second place in the record
    // and not move up.
    Type(w.recipientEmail2Text(), "only@example.net");
    Next();
    SaveWithOk();

    // The flags show the merge: the loaded 0x0100 stays and the e-mail bit 0x0001 joins it, giving
    // 0x0101. The plan number goes from 4 to 1 with "Other". Reserved82 is the one reserved field
    // here that is expected to change, from 0x1111 to 0; the others keep their loaded values.
    RecordBuilder expected;
    expected.Text(Layout::CarrierApn, "internet.provider.example")
        .Text(Layout::CarrierApnUser, "apnuser")
        .Text(Layout::CarrierApnPassword, "apnpass")
        .Number(Layout::Reserved82, 0)
        .Text(Layout::SmtpServer, "mail.example.net")
        .Text(Layout::SmtpUser, "camuser")
        .Text(Layout::SmtpPassword, "pw")
        .Number(Layout::SmtpPort, 25)
        .Number(Layout::SmtpSecurity, 0)
        .Number(Layout::DeliveryFlags, 0x0101)
        .Number(Layout::Reserved262, 0x2222)
        .Number(Layout::SimPlanId, 1)
        .Text(Layout::RecipientEmail2, "only@example.net")
        .Text(Layout::CustomServer, "upload.example.org")
        .Number(Layout::Reserved434, 0x3333)
        .Text(Layout::MmsApn, "loaded.mms.apn")
        .Fill(Layout::Reserved638, 0xC3);
    ExpectBothCopies(expected);

    ASSERT_TRUE(StartProgram());
    const WizardProbe again = Probe();
    EXPECT_EQ(Remembered(again, "country"), "Other");
    // The carrier page was never shown, yet the choice of country settles the carrier as "Other"
    // too.
    EXPECT_EQ(Remembered(again, "carrier"), "Other");
    EXPECT_EQ(CheckedPosition(again.countryRadios()), 0);
    EXPECT_EQ(CheckedPosition(again.carrierRadios()), 0);
    EXPECT_TRUE(again.suggestedNoRadio()->GetValue());
    EXPECT_EQ(again.apnText()->GetValue(), "internet.provider.example");
    EXPECT_EQ(again.apnUserText()->GetValue(), "apnuser");
    EXPECT_EQ(again.apnPasswordText()->GetValue(), "apnpass");
    EXPECT_EQ(again.smtpPortText()->GetValue(), "25");
    EXPECT_EQ(again.senderEmailText()->GetValue(), "");
    EXPECT_EQ(again.recipientEmail2Text()->GetValue(), "only@example.net");
    EXPECT_EQ(again.customServerText(), "upload.example.org");
}

// With the delivery flag 0x0002 the route runs through the MMS settings and past the SMTP and
// recipients pages. The record names no SMTP server, and the save must still pass validation.
TEST_F(EndToEndTest, ALoadedMmsRecordGoesThroughTheMmsSettings)
{
    RecordBuilder loaded;
    loaded
        .Text(Layout::CarrierApn, "connect")  // Optus, Australia
        .Number(Layout::DeliveryFlags, 0x0002)
        .Text(Layout::RecipientEmail1, "x@example.com")
        .Text(Layout::RecipientMobile1, "+61400000000")
        .Text(Layout::MmsApn, "mms.optus.example")
        .Text(Layout::MmsApnUser, "mmsuser")
        .Text(Layout::MmsApnPassword, "mmspass")
        .Number(Layout::MmsContext, 1)
        .Text(Layout::Mmsc, "http://mmsc.optus.example")
        .Text(Layout::MmsProxyAddress, "61.88.190.10")
        .Number(Layout::MmsProxyPort, 8070);
    WriteFileBytes(workCopy_, loaded.bytes());
    StartOnConfiguredCard();
    const WizardProbe w = Probe();
    ASSERT_TRUE(w.mmsRadio()->GetValue());

    Next();
    Next();
    // The test sets no plan number in the record, yet expects Australia and Optus to be
    // preselected from what was loaded.
    ASSERT_EQ(CheckedPosition(w.countryRadios()), 1);  // "Australia"
    Next();
    ASSERT_EQ(Page(), CarrierPage);
    EXPECT_EQ(CheckedPosition(w.carrierRadios()), 6);  // "Optus"
    Next();
    ASSERT_EQ(Page(), SuggestedSettingsPage);
    EXPECT_EQ(w.suggestedApnLabel()->GetLabel(), "APN: connect");
    Next();
    Next();
    ASSERT_EQ(Page(), DeliveryPage);
    Next();
    ASSERT_EQ(Page(), OtherDeliveryPage);
    ASSERT_TRUE(w.mmsGroup()->IsShownOnScreen());
    EXPECT_EQ(w.mmsProxyPortText()->GetValue(), "8070");
    EXPECT_EQ(w.mmsContextChoice()->GetStringSelection(), "1 - Most Carriers");
    // These fields write to the same second recipient that the e-mail route uses, which the second
    // run confirms by reading the address from both pages.
    Type(w.mmsRecipientEmail2Text(), "y@example.com");
    Type(w.mmsRecipientMobile2Text(), "+61411111111");
    Next();
    SaveWithOk();

    // The expectation is the loaded record plus the two typed values, so every other loaded field
    // has to come back unchanged.
    const RecordBuilder expected = RecordBuilder(loaded)
                                       .Text(Layout::RecipientEmail2, "y@example.com")
                                       .Text(Layout::RecipientMobile2, "+61411111111");
    ExpectBothCopies(expected);

    ASSERT_TRUE(StartProgram());
    const WizardProbe again = Probe();
    EXPECT_EQ(Remembered(again, "country"), "Australia");
    EXPECT_EQ(Remembered(again, "carrier"), "Optus");
    EXPECT_TRUE(again.mmsRadio()->GetValue());
    EXPECT_EQ(CheckedPosition(again.carrierRadios()), 6);
    EXPECT_EQ(again.mmsRecipientEmail2Text()->GetValue(), "y@example.com");
    EXPECT_EQ(again.recipientEmail2Text()->GetValue(), "y@example.com");
    EXPECT_EQ(again.mmsRecipientMobile2Text()->GetValue(), "+61411111111");
    EXPECT_EQ(again.mmscText()->GetValue(), "http://mmsc.optus.example");
}

// Without a working copy the pages start empty. They can be left with gaps, and the checks report
// together at the end of the route, where the errors page takes the place of the save page.
TEST_F(EndToEndTest, FailedValidationShowsTheReportAndWritesNothing)
{
    StartOnConfiguredCard();
    const WizardProbe w = Probe();
    // Three steps lead past the SIM source and country pages to the APN fields; "Other" leaves out
    // the carrier pages. The four steps below pass PIN, delivery and SMTP and end at the
    // recipients.
    for (int i = 0; i < 3; ++i)
        Next();
    ASSERT_EQ(Page(), ApnSettingsPage);  // country "Other", and no APN given
    for (int i = 0; i < 4; ++i)
        Next();
    ASSERT_EQ(Page(), RecipientsPage);
    // This is the one answer typed. It keeps recipients out of the report and gives Cancel
    // something to ask about.
    Type(w.recipientEmail1Text(), "me@example.com");
    Next();
    ASSERT_EQ(Page(), ErrorsPage);
    // The text is compared exactly, so the order and the line breaks count. The empty PIN is no
    // error and has no line.
    EXPECT_EQ(w.validationErrors(),
              "\r\n- Missing a valid APN for your cellular account"
              "\r\n- Missing the SMTP server address"
              "\r\n- Missing the SMTP sender email address and user name. Must include at least one."
              "\r\n- Missing the SMTP account password"
              "\r\n- Missing the SMTP server port");
    EXPECT_FALSE(w.okButton()->IsShown());

    // Even should OK be pressed, failing checks stop the save and keep the window open.
    Press(w.okButton());
    EXPECT_NE(FindMainFrame(), nullptr);
    ExpectNothingWritten();

    // An answer was typed: Cancel asks before the answers are thrown away.
    wxTEST_DIALOG(Press(w.cancelButton()), wxExpectModal<wxMessageDialog>(wxID_YES));
    ASSERT_TRUE(WaitForMainFrameClosed());
    ExpectNothingWritten();
    ASSERT_TRUE(StartProgram());
    // The country is not remembered either, although OK was pressed: a save stopped by validation
    // leaves the settings alone.
    EXPECT_EQ(Remembered(Probe(), "country"), "(absent)");
}

TEST_F(EndToEndTest, AReadOnlyRunShowsTheWorkingCopyAndWritesNothing)
{
    const RecordBuilder saved = VerizonWithEmail();
    WriteFileBytes(workCopy_, saved.bytes());
    // The variable has to be set before the start, which looks for cards. Finding none brings up
    // the dialog that Ignore answers, and the run goes on read-only.
    wxSetEnv("LP2CEL_SIMULATED_CARDS", card_ + "/empty-reader");

    bool started = false;
    wxTEST_DIALOG(started = StartProgram(), Click<CNoMediaDialog>(wxID_IGNORE));
    ASSERT_TRUE(started);
    ASSERT_TRUE(GetCApp().IsReadOnly());
    const WizardProbe w = Probe();
    EXPECT_EQ(w.smtpServerText()->GetValue(), "smtp.example.com");
    EXPECT_FALSE(w.smtpServerText()->IsEnabled());

    // The record is complete, so the route ends at the save page. OK is therefore disabled by the
    // read-only run and not by a failed check.
    NextUntil(SavePage);
    EXPECT_FALSE(w.okButton()->IsEnabled());

    // Should OK run all the same, it stores the answers but writes no file.
    Press(w.okButton());
    ASSERT_TRUE(WaitForMainFrameClosed());
    // The working copy existed before the run, so its bytes are compared with the ones put there.
    EXPECT_EQ(ReadFileBytes(workCopy_), saved.bytes());
    EXPECT_FALSE(FileThere(CardFile()));
}

// The two files are saved independently of each other: an error on the card keeps the window open,
// but the working copy already holds the new answers.
TEST_F(EndToEndTest, ACardThatCannotBeWrittenStillSavesTheWorkingCopy)
{
    const RecordBuilder loaded = VerizonWithEmail();
    WriteFileBytes(workCopy_, loaded.bytes());
    StartOnConfiguredCard();
    // The directory takes the file's name after the program has started, so the start goes
    // normally and the trouble first shows when OK writes to the card.
    ASSERT_TRUE(std::filesystem::create_directory(FsPath(CardFile())));  // the file cannot be made

    const WizardProbe w = Probe();
    NextUntil(RecipientsPage);
    // The new address makes the saved working copy differ from the loaded one; without it the
    // comparison at the end could not prove a write.
    Type(w.recipientEmail2Text(), "you@example.com");
    Next();
    ASSERT_EQ(Page(), SavePage);
    wxTEST_DIALOG(Press(w.okButton()),
                  ExpectFileError(wxString::FromUTF8(SaveErrorMessage(CardFileAsShown(card_), kNotRegularFileReason))));
    // The window stays for another try; Cancel leaves without more saving, once the user
    // confirms that the card stays without the new answers.
    ASSERT_EQ(Page(), SavePage);
    wxTEST_DIALOG(Press(w.cancelButton()), wxExpectModal<wxMessageDialog>(wxID_YES));
    ASSERT_TRUE(WaitForMainFrameClosed());

    EXPECT_EQ(ReadFileBytes(workCopy_), RecordBuilder(loaded).Text(Layout::RecipientEmail2, "you@example.com").bytes());
    ASSERT_TRUE(StartProgram());
    // The country and carrier stay unremembered although the working copy was written; they are
    // stored only when the card file is saved as well.
    EXPECT_EQ(Remembered(Probe(), "country"), "(absent)");
    EXPECT_EQ(Remembered(Probe(), "carrier"), "(absent)");
}
}  // namespace
