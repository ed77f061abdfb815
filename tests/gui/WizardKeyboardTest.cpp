// The wizard by keyboard alone, through real keystrokes: where the focus lands on each page,
// the Tab order, Enter and the default button, arrow keys in radio groups, access keys, and
// Escape, Cancel and the close box with and without changed answers.
#include "CardEjectTest.h"
#include "Keyboard.h"
#include "PlatformView.h"
#include "WizardFixture.h"

#include "wizard/LanguageChoice.h"
#include "wizard/MailSettingsHelp.h"

#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <vector>

namespace
{
using Control = std::function<wxWindow*(const WizardProbe&)>;

class WizardKeyboardTest : public WizardTest
{
protected:
    // A record that reaches every page: Verizon in the United States, delivery by MMS (so
    // page 10 shows its group), or by e-mail.
    static CellConfig RecordFor(bool mms)
    {
        CellConfig record = ValidRecord();
        if (mms)
            record.deliveryFlags = kDeliveryMmsBit;
        return record;
    }

    // A real keystroke to the window with the focus, then the toolkit's reaction to it.
    void Key(int keyCode, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator sim;
        sim.Char(keyCode, modifiers);
        Settle();
    }

    // A keystroke that changes the page; waits until the window has taken the new page.
    void KeyToPage(int keyCode, int page, int modifiers = wxMOD_NONE)
    {
        Key(keyCode, modifiers);
        EXPECT_TRUE(YieldUntil([&] { return Page() == page; })) << "still on page " << Page() << ", expected " << page;
        WaitFitted();
    }

    void ShowPage(int page)
    {
        wizard_->ShowPage(static_cast<std::uint16_t>(page));
        WaitFitted();
    }

    bool FocusIs(wxWindow* expected, long timeoutMs = 3000)
    {
        return YieldUntil([expected] { return HoldsKeyboardFocus(expected); }, timeoutMs);
    }

    static wxString NameOf(const wxWindow* w)
    {
        if (!w)
            return "nothing";
        const wxString label = w->GetLabel();
        return w->GetClassInfo()->GetClassName() + wxString(" \"") + label + "\"";
    }

    void ExpectFocus(wxWindow* expected, const std::string& where)
    {
        EXPECT_TRUE(FocusIs(expected)) << where << ": focus on " << NameOf(wxWindow::FindFocus()) << ", expected "
                                       << NameOf(expected);
    }
};

// The leave question, answered with `answer`, with its text and buttons checked.
class LeaveQuestion : public wxExpectModal<wxMessageDialog>
{
public:
    explicit LeaveQuestion(int answer) : wxExpectModal<wxMessageDialog>(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dlg) const override
    {
        EXPECT_EQ(dlg->GetMessage(), kLeaveQuestionText);
        EXPECT_EQ(WithoutMnemonic(dlg->GetYesLabel()), "Leave");
        EXPECT_EQ(WithoutMnemonic(dlg->GetNoLabel()), "Stay");
        EXPECT_TRUE(dlg->GetMessageDialogStyle() & wxNO_DEFAULT) << "Stay is the default";
        return wxExpectModal<wxMessageDialog>::OnInvoked(dlg);
    }
};

// On arriving at a page the focus is on its first field or its checked radio button; on the
// welcome, errors, save and app pages on the button the page is about.
TEST_F(WizardKeyboardTest, FocusOnArrivalAtEveryPage)
{
    struct Arrival
    {
        int page;
        Control expected;
    };
    // clang-format off
    const Arrival arrivals[] = {
        {WelcomePage,           [](const WizardProbe& p) { return p.nextButton(); }},
        {SimSourcePage,         [](const WizardProbe& p) { return p.simFromCarrierRadio(); }},
        {CountryPage,           [](const WizardProbe& p) { return p.countryRadios()[3]; }},
        {CarrierPage,           [](const WizardProbe& p) { return p.carrierRadios()[CheckedPosition(p.carrierRadios())]; }},
        {SuggestedSettingsPage, [](const WizardProbe& p) { return p.suggestedYesRadio(); }},
        {ApnSettingsPage,       [](const WizardProbe& p) { return p.apnText(); }},
        {SimPinPage,            [](const WizardProbe& p) { return p.pinText(); }},
        // the checked MMS radio is never shown: the visible one takes the focus, unchosen
        {DeliveryPage,          [](const WizardProbe& p) { return p.smtpRadio(); }},
        {SmtpServerPage,        [](const WizardProbe& p) { return p.smtpServerText(); }},
        {RecipientsPage,        [](const WizardProbe& p) { return p.recipientEmail1Text(); }},
        {OtherDeliveryPage,     [](const WizardProbe& p) { return p.mmsApnText(); }},
        {ErrorsPage,            [](const WizardProbe& p) { return p.backButton(); }},
        {SavePage,              [](const WizardProbe& p) { return p.okButton(); }},
        {ConnectAppPage,        [](const WizardProbe& p) { return p.backButton(); }},
    };
    // clang-format on
    UseWorkingCopy(RecordFor(true));
    StartEditable();
    ASSERT_EQ(CheckedPosition(probe_->countryRadios()), 3);
    for (const Arrival& a : arrivals) {
        ShowPage(a.page);
        ExpectFocus(a.expected(*probe_), "page " + std::to_string(a.page));
    }
    EXPECT_TRUE(probe_->mmsRadio()->GetValue()) << "arriving at the delivery page chose nothing";
}

// In a read-only run no answer can take the focus: Next has it, as on the welcome page.
TEST_F(WizardKeyboardTest, ReadOnlyPagesFocusNext)
{
    UseWorkingCopy(RecordFor(false));
    StartReadOnly();
    for (int page : {SimSourcePage, ApnSettingsPage, SmtpServerPage}) {
        ShowPage(page);
        ExpectFocus(probe_->nextButton(), "page " + std::to_string(page));
    }
}

// Tab goes through the page's controls, then the button row from the left (the answers file's
// two buttons, Back, Next and Cancel), and round again; the
// pictures and the explanations are no stops, and a radio group is one stop.
TEST_F(WizardKeyboardTest, TabOrderIsThePageThenTheButtons)
{
    struct Round
    {
        int page;
        std::vector<Control> stops;  // from the control focused on arrival, round to it again
    };
    // clang-format off
    const Round rounds[] = {
        {SmtpServerPage, {
            [](const WizardProbe& p) { return p.smtpServerText(); },
            [](const WizardProbe& p) { return p.smtpPortText(); },
            [](const WizardProbe& p) { return p.smtpSecurityChoice(); },
            [](const WizardProbe& p) { return p.senderEmailText(); },
            [](const WizardProbe& p) { return p.smtpUserText(); },
            [](const WizardProbe& p) { return p.smtpPasswordText(); },
            // the look-up below the fields (no provider's link: the record's domain is no
            // provider's)
            [](const WizardProbe& p) { return p.mailSettingsHelp()->LookupButton(); },
            [](const WizardProbe& p) { return p.saveAnswersButton(); },
            [](const WizardProbe& p) { return p.loadAnswersButton(); },
            [](const WizardProbe& p) { return p.backButton(); },
            [](const WizardProbe& p) { return p.nextButton(); },
            [](const WizardProbe& p) { return p.cancelButton(); },
            [](const WizardProbe& p) { return p.smtpServerText(); }}},
        // the suggested settings, there to be copied, are stops of their own
        {SuggestedSettingsPage, {
            [](const WizardProbe& p) { return p.suggestedYesRadio(); },
            [](const WizardProbe& p) { return p.saveAnswersButton(); },
            [](const WizardProbe& p) { return p.loadAnswersButton(); },
            [](const WizardProbe& p) { return p.backButton(); },
            [](const WizardProbe& p) { return p.nextButton(); },
            [](const WizardProbe& p) { return p.cancelButton(); },
            [](const WizardProbe& p) { return p.suggestedApnLabel()->GetValueField(); },
            [](const WizardProbe& p) { return p.suggestedUserLabel()->GetValueField(); },
            [](const WizardProbe& p) { return p.suggestedPasswordLabel()->GetValueField(); },
            [](const WizardProbe& p) { return p.suggestedYesRadio(); }}},
        {WelcomePage, {  // its one control: the language
            [](const WizardProbe& p) { return p.nextButton(); },
            [](const WizardProbe& p) { return p.cancelButton(); },
            [](const WizardProbe& p) { return wxWindow::FindWindowByName(kLanguageChoiceName, p.pages()[WelcomePage]); },
            [](const WizardProbe& p) { return p.saveAnswersButton(); },
            [](const WizardProbe& p) { return p.loadAnswersButton(); },
            [](const WizardProbe& p) { return p.nextButton(); }}},
    };
    // clang-format on
    UseWorkingCopy(RecordFor(false));
    StartEditable();
    for (const Round& r : rounds) {
        ShowPage(r.page);
        for (size_t i = 0; i < r.stops.size(); ++i) {
            if (i > 0)
                Key(WXK_TAB);
            ExpectFocus(r.stops[i](*probe_), "page " + std::to_string(r.page) + ", stop " + std::to_string(i));
        }
    }
}

// Enter goes forward from a field and from a radio button (Next is the default button), and
// back from Back: the whole route by keyboard.
TEST_F(WizardKeyboardTest, EnterMovesOnThroughTheRoute)
{
    UseWorkingCopy(RecordFor(false));
    StartEditable();
    for (int page : {SimSourcePage, CountryPage, CarrierPage, SuggestedSettingsPage, SimPinPage, DeliveryPage,
                     SmtpServerPage, RecipientsPage, SavePage}) {
        SCOPED_TRACE("Enter on " + NameOf(wxWindow::FindFocus()).utf8_string());
        KeyToPage(WXK_RETURN, page);
    }
    ExpectFocus(probe_->okButton(), "save page");
    Key(WXK_TAB, wxMOD_SHIFT);
    ExpectFocus(probe_->backButton(), "Shift+Tab from OK");
    KeyToPage(WXK_RETURN, RecipientsPage);
}

// The arrow keys choose within a radio group, with the same effect as a click: a new country
// starts the carrier page at "Other".
TEST_F(WizardKeyboardTest, ArrowKeysChooseInARadioGroup)
{
    UseWorkingCopy(RecordFor(false));
    StartEditable();
    NextUntil(CountryPage);
    ExpectFocus(probe_->countryRadios()[3], "country page");
    // GTK moves through a group by the buttons' places on screen: let the page be drawn
    // where it is laid out, as it is before a user's first key.
    const auto& radios = probe_->countryRadios();
    EXPECT_TRUE(YieldUntil([&radios] {
        for (size_t i = 1; i < radios.size(); ++i)
            if (radios[i]->GetScreenRect().y <= radios[i - 1]->GetScreenRect().y)
                return false;
        return radios.back()->IsShownOnScreen();
    }));
    wxMilliSleep(200);
    Settle();
    ASSERT_NE(CheckedPosition(probe_->carrierRadios()), 0);

    Key(WXK_UP);
    ExpectFocus(probe_->countryRadios()[2], "Up");
    EXPECT_TRUE(YieldUntil([this] { return CheckedPosition(probe_->countryRadios()) == 2; }));
    EXPECT_EQ(CheckedPosition(probe_->carrierRadios()), 0);
    EXPECT_EQ(probe_->apnText()->GetValue(), "");
    Key(WXK_DOWN);
    EXPECT_TRUE(YieldUntil([this] { return CheckedPosition(probe_->countryRadios()) == 3; }));

    Back();
    ASSERT_EQ(Page(), SimSourcePage);
    Key(WXK_DOWN);
    EXPECT_TRUE(YieldUntil([this] { return probe_->simIncludedRadio()->GetValue(); }));
    KeyToPage(WXK_RETURN, ConnectAppPage);
}

// Alt and a caption's underlined letter moves to its field; Alt+N and Alt+B press Next and Back.
TEST_F(WizardKeyboardTest, AccessKeysReachFieldsAndButtons)
{
    struct AccessKey
    {
        int page;
        char key;
        Control field;
    };
    // clang-format off
    const AccessKey keys[] = {
        {ApnSettingsPage,   'P', [](const WizardProbe& p) { return p.apnPasswordText(); }},
        {ApnSettingsPage,   'U', [](const WizardProbe& p) { return p.apnUserText(); }},
        {SmtpServerPage,    'W', [](const WizardProbe& p) { return p.smtpPasswordText(); }},
        {SmtpServerPage,    'T', [](const WizardProbe& p) { return p.smtpSecurityChoice(); }},
        {SmtpServerPage,    'A', [](const WizardProbe& p) { return p.smtpUserText(); }},
        {RecipientsPage,    '2', [](const WizardProbe& p) { return p.recipientEmail2Text(); }},
        {OtherDeliveryPage, 'Y', [](const WizardProbe& p) { return p.mmsProxyPortText(); }},
        {OtherDeliveryPage, 'L', [](const WizardProbe& p) { return p.mmsRecipientMobile2Text(); }},
    };
    // clang-format on
    UseWorkingCopy(RecordFor(true));
    StartEditable();
    for (const AccessKey& k : keys) {
        ShowPage(k.page);
        Key(k.key, wxMOD_ALT);
        ExpectFocus(k.field(*probe_), std::string("Alt+") + k.key + " on page " + std::to_string(k.page));
    }
    ShowPage(SimPinPage);
    KeyToPage('N', DeliveryPage, wxMOD_ALT);
    KeyToPage('B', SimPinPage, wxMOD_ALT);
}

// Alt and a caption's letter, with Alt let go before the letter as a quick typist does: the
// field takes the focus with its text selected, the keys typed next replace it, and Tab goes
// on to the next field, whose text is selected too. (Windows counted Alt as pressed alone,
// the letter having been taken, and went into its window menu's keyboard mode, which
// swallowed every key until Escape; and its fields kept the caret at their start.)
TEST_F(WizardKeyboardTest, AnAccessKeyOrTabGivesTheFieldTheKeysWithItsTextSelected)
{
    UseWorkingCopy(RecordFor(false));  // the SMTP page filled in
    StartEditable();
    ShowPage(SmtpServerPage);
    RestPointerOnPictures();
    ASSERT_FALSE(probe_->smtpPortText()->GetValue().empty());
    ASSERT_FALSE(probe_->senderEmailText()->GetValue().empty());
    wxUIActionSimulator sim;
    sim.KeyDown(WXK_ALT);
    Settle();
    sim.KeyDown('p');
    Settle();
    sim.KeyUp(WXK_ALT);
    Settle();
    sim.KeyUp('p');
    Settle();
    ExpectFocus(probe_->smtpPortText(), "Alt+P");
    TypeKeystrokes("25");
    EXPECT_EQ(probe_->smtpPortText()->GetValue(), "25") << "the port's text was not replaced";

    Key(WXK_TAB);
    ExpectFocus(probe_->smtpSecurityChoice(), "Tab from the port");
    Key(WXK_TAB);
    ExpectFocus(probe_->senderEmailText(), "Tab from the security type");
    TypeKeystrokes("me@example.org");
    EXPECT_EQ(probe_->senderEmailText()->GetValue(), "me@example.org") << "the sender was not replaced";
}

// Every caption carries an access key that is unique on its page and not one of the buttons';
// the captions read as before.
TEST_F(WizardKeyboardTest, CaptionAccessKeysAreUniquePerPage)
{
    StartEditable();
    const std::vector<std::vector<wxStaticText*>> pages = {
        {probe_->apnLabel(), probe_->apnUserLabel(), probe_->apnPasswordLabel()},
        {probe_->pinLabel()},
        {probe_->smtpServerLabel(), probe_->smtpPortLabel(), probe_->smtpSecurityLabel(), probe_->senderEmailLabel(),
         probe_->smtpUserLabel(), probe_->smtpPasswordLabel()},
        {probe_->recipientEmail1Label(), probe_->recipientEmail2Label()},
        {probe_->mmsLabels().begin(), probe_->mmsLabels().end()},
    };
    for (const auto& captions : pages) {
        wxString used = "BNOC";  // Back, Next, OK, Cancel/Close
        for (wxStaticText* caption : captions) {
            const wxString label = caption->GetLabel();
            const size_t marker = label.find('&');
            ASSERT_NE(marker, wxString::npos) << caption->GetLabelText();
            const wxString key = wxString(label[marker + 1]).Upper();
            EXPECT_EQ(used.find(key), wxString::npos) << key << " twice, " << label;
            used += key;
            EXPECT_EQ(wxStripMenuCodes(label), caption->GetLabelText());
        }
    }
    EXPECT_EQ(probe_->nextButton()->GetLabel(), "&Next");
    EXPECT_EQ(probe_->cancelButton()->GetLabelText(), "Cancel");
}

// With no answer changed, Escape, Cancel and the close box leave at once.
TEST_F(WizardKeyboardTest, LeavingWithNothingChangedAsksNothing)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Escape", [this] { Key(WXK_ESCAPE); }},
        {"Cancel", [this] { Press(probe_->cancelButton()); }},
        {"close box", [this] { frame_->Close(); }},
    };
    UseWorkingCopy(RecordFor(false));
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        StartEditable();
        ShowPage(SimPinPage);
        // typed and taken back: nothing would be lost
        Key('7');
        ASSERT_TRUE(YieldUntil([this] { return probe_->pinText()->GetValue() == "7"; }));
        Key(WXK_BACK);
        ASSERT_TRUE(YieldUntil([this] { return probe_->pinText()->GetValue().empty(); }));
        leave();  // an unexpected question fails the test
        EXPECT_TRUE(WaitForMainFrameClosed());
    }
}

// After a change each way out asks once; Stay keeps the window and the answers, Leave ends.
TEST_F(WizardKeyboardTest, LeavingAfterAChangeAsksOnce)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Escape", [this] { Key(WXK_ESCAPE); }},
        {"Cancel", [this] { Press(probe_->cancelButton()); }},
        {"close box",
         [this] {
             frame_->Close();
             Settle();
         }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        StartEditable();
        ShowPage(SimPinPage);
        wxUIActionSimulator sim;
        sim.Text("1234");
        ASSERT_TRUE(YieldUntil([this] { return probe_->pinText()->GetValue() == "1234"; }));

        wxTEST_DIALOG(leave(), LeaveQuestion(wxID_NO));
        ASSERT_EQ(FindMainFrame(), frame_) << "Stay keeps the window";
        EXPECT_EQ(probe_->pinText()->GetValue(), "1234");

        wxTEST_DIALOG(leave(), LeaveQuestion(wxID_YES));
        EXPECT_TRUE(WaitForMainFrameClosed());
    }
}

// Where OK could not save the changes, leaving asks nothing: on the last page of the road
// for a SIM from Brantel, and anywhere in a read-only run.
TEST_F(WizardKeyboardTest, LeavingWhereNothingCanBeSavedAsksNothing)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Escape", [this] { Key(WXK_ESCAPE); }},
        {"Close", [this] { Press(probe_->cancelButton()); }},
        {"close box", [this] { frame_->Close(); }},
    };
    UseWorkingCopy(RecordFor(false));
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        StartEditable();
        NextUntil(SimSourcePage);
        ClickRadio(probe_->simIncludedRadio());  // a changed answer, on a road with no OK
        Next();
        ASSERT_EQ(Page(), ConnectAppPage);
        ASSERT_TRUE(wizard_->HasChangedAnswers());
        leave();  // an unexpected question fails the test
        EXPECT_TRUE(WaitForMainFrameClosed());
    }
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(std::string("read-only, ") + name);
        StartReadOnly();
        NextUntil(SimPinPage);
        probe_->pinText()->ChangeValue("4321");  // whatever changed, nothing can be saved
        ASSERT_TRUE(wizard_->HasChangedAnswers());
        leave();
        EXPECT_TRUE(WaitForMainFrameClosed());
    }
}

// OK closes without the question: saving is no leaving without saving.
TEST_F(WizardKeyboardTest, SavingClosesWithoutTheQuestion)
{
    UseWorkingCopy(RecordFor(false));
    StartEditable();
    NextUntil(SavePage);
    probe_->pinText()->ChangeValue("4321");
    wxTEST_DIALOG(Press(probe_->okButton()), ExpectSavedNotice(wxString::FromUTF8(kNoticeText + kEjectedLine)));
    EXPECT_TRUE(WaitForMainFrameClosed());
}
}  // namespace
