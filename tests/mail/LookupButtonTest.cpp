// "Look up the server settings" in the real window, against the DNS and HTTPS servers
// tests/mail/lookup_standins.py runs on loopback addresses: found and filled in with where
// from, nothing found, and Cancel stopping a look-up at a server that never answers.
#include "ScreenGrab.h"
#include "WizardFixture.h"

#include "wizard/MailSettingsHelp.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/collpane.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstring>

namespace
{
// Drives the look-up button on the SMTP page of the running wizard and checks what reaches the
// fields, the result text and the focus. The sender's domain picks the scenario, as the servers on
// loopback answer differently for each one. Each test starts from a record with no SMTP server or
// port, so values found there afterwards come from the look-up or from the test itself. Two tests
// wait for a result through a shared helper; the cancelling test presses the buttons itself,
// because it has to act while the look-up is still running.
class LookupButtonTest : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        // With a null pointer wxGetEnv just reports whether the variable exists. A fatal failure
        // in SetUp keeps the test body from running.
        ASSERT_TRUE(wxGetEnv("LP2CEL_TEST_DNS_SERVER", nullptr))
            << "run under tests/mail/lookup_standins.py, which starts the servers";
    }

    // The sender must fit the record's field with its terminating zero, since strcpy checks no
    // length. Clearing the field first leaves nothing of a longer address behind the new one.
    void StartWithSender(const char* sender)
    {
        CellConfig record = ValidRecord();
        std::memset(record.smtpServer, 0, sizeof record.smtpServer);
        record.smtpPort = 0;
        std::memset(record.senderEmail, 0, sizeof record.senderEmail);
        std::strcpy(record.senderEmail, sender);
        UseWorkingCopy(record);
        StartEditable();
        NextUntil(SmtpServerPage);
        help_ = probe_->mailSettingsHelp();
        ASSERT_NE(help_, nullptr);
    }

    // Presses the button and waits for the result; the result as one line.
    wxString LookUpAndWait()
    {
        Press(help_->LookupButton());
        // ASSERT_TRUE cannot be used in a function that returns a value, so after a timeout this
        // goes on and returns whatever the label shows. Both conditions must hold: the look-up has
        // ended and the button can be pressed again.
        EXPECT_TRUE(YieldUntil([this] { return !help_->IsLookingUp() && help_->LookupButton()->IsEnabled(); }, 20000))
            << "no result";
        WaitFitted();
        wxString text = help_->LookupText()->GetLabelText();
        // Line breaks in the label depend on where it was wrapped; turning them into spaces lets
        // the tests compare whole sentences.
        text.Replace("\n", " ");
        return text;
    }

    // Does nothing unless LP2CEL_TEST_SHOTS names a folder, so ordinary runs write no pictures.
    void Shoot(const std::string& name)
    {
        wxString folder;
        if (!wxGetEnv("LP2CEL_TEST_SHOTS", &folder) || folder.empty())
            return;
        // Pending repaints are carried out before the grab, which copies what is on the screen at
        // that moment.
        frame_->Update();
        Settle();
        GrabScreen(frame_->GetScreenRect()).SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
    }

    // Set by StartWithSender, which must run before anything else here uses it; the pointer is
    // borrowed from the probe and not deleted here.
    CMailSettingsHelp* help_ = nullptr;
};

TEST_F(LookupButtonTest, FoundSettingsGoIntoTheFieldsAndSayWhereFrom)
{
    StartWithSender("camera.ridge@ispdb.test");
    EXPECT_EQ(WithoutMnemonic(help_->LookupButton()->GetLabel()), "Look up the server settings");
    const wxString text = LookUpAndWait();
    EXPECT_EQ(help_->LastLookupOutcome(), LookupOutcome::Found) << text;
    EXPECT_FALSE(help_->LookupDetails()->IsShown()) << "details of a look-up that found the settings";
    EXPECT_EQ(text, "Found: smtp.ispdb.test, port 465, SSL. From Thunderbird's public list of mail providers "
                    "(https://autoconfig.thunderbird.net/v1.1/ispdb.test).");
    EXPECT_EQ(probe_->smtpServerText()->GetValue(), "smtp.ispdb.test");
    EXPECT_EQ(probe_->smtpPortText()->GetValue(), "465");
    // The selection is a position in the list, so it is converted to the stored value first; 1
    // goes with the SSL named in the result text.
    EXPECT_EQ(SmtpSecurityChoice.valueAtSelection(probe_->smtpSecurityChoice()->GetSelection()), 1);
    // This provider wants the part before the @ as the user name.
    EXPECT_EQ(probe_->smtpUserText()->GetValue(), "camera.ridge");
    EXPECT_TRUE(help_->LookupText()->IsShownOnScreen());
    // The result text takes up room, so the page is checked to still fit the height of its area.
    EXPECT_LE(probe_->pages()[SmtpServerPage]->GetSize().y, probe_->pageArea()->GetClientSize().y);
    Shoot("lookup-found");

    // The built-in list, by the domain's mail exchanger, with its provider's rule.
    probe_->senderEmailText()->SetValue("camera@mxgoogle.test");
    // A second look-up in the same window: the first one filled in camera.ridge as user name, and
    // this one must clear it rather than leave it beside another provider's server.
    LookUpAndWait();
    EXPECT_EQ(probe_->smtpServerText()->GetValue(), "smtp.gmail.com");
    EXPECT_TRUE(probe_->smtpUserText()->GetValue().empty()) << "the look-up's own user name stayed";
    EXPECT_TRUE(help_->RuleText()->IsShownOnScreen());
    EXPECT_NE(help_->RuleText()->GetLabelText().Find("Gmail needs an app password"), wxNOT_FOUND);
}

TEST_F(LookupButtonTest, NothingFoundSaysSoAndChangesNothing)
{
    StartWithSender("camera@nothing.test");
    // Puts in a server name that the failed look-up must leave alone.
    probe_->smtpServerText()->SetValue("mail.nothing.test");
    const wxString text = LookUpAndWait();
    EXPECT_EQ(help_->LastLookupOutcome(), LookupOutcome::NothingFound) << text;
    EXPECT_EQ(text, "No server settings were found for nothing.test. Ask your email provider for its SMTP "
                    "server, port and security type.");
    EXPECT_EQ(probe_->smtpServerText()->GetValue(), "mail.nothing.test");
    // Each step's answer behind Details.
    ASSERT_TRUE(help_->LookupDetails()->IsShownOnScreen());
    EXPECT_TRUE(help_->LookupDetails()->IsCollapsed());
    // A real click on the expander opens it.
    wxWindow* expander = help_->LookupDetails()->GetChildren().GetFirst()->GetData();
    // Aims 8 pixels in from the expander's left edge at half its height: at (100, 200) and 20
    // high, the click lands on (108, 210).
    const wxPoint target = expander->GetScreenRect().GetPosition() + wxPoint(8, expander->GetSize().y / 2);
    wxUIActionSimulator sim;
    sim.MouseMove(target);
    // The simulated click lands wherever the pointer is, so it must have arrived first.
    ASSERT_TRUE(YieldUntil([target] { return wxGetMousePosition() == target; }));
    sim.MouseClick();
    EXPECT_TRUE(YieldUntil([this] { return help_->LookupDetailText()->IsShownOnScreen(); })) << "Details opens";
    WaitFitted();
    const wxString detail = help_->LookupDetailText()->GetLabelText();
    EXPECT_NE(detail.Find("https://autoconfig.thunderbird.net/v1.1/nothing.test: not there (HTTP 404)"), wxNOT_FOUND)
        << detail;
    EXPECT_NE(detail.Find("nothing.test: no mail exchanger in DNS"), wxNOT_FOUND) << detail;
    EXPECT_LE(probe_->pages()[SmtpServerPage]->GetSize().y, probe_->pageArea()->GetClientSize().y);
    Shoot("lookup-nothing");
}

// The server for silent.test never answers, which keeps the look-up running long enough to be
// cancelled.
TEST_F(LookupButtonTest, CancelStopsOnlyTheLookUp)
{
    StartWithSender("camera@silent.test");
    Press(help_->LookupButton());
    ASSERT_TRUE(YieldUntil([this] { return help_->CancelLookupButton()->IsShownOnScreen(); }));
    EXPECT_FALSE(help_->LookupButton()->IsEnabled());
    EXPECT_EQ(wxWindow::FindFocus(), help_->CancelLookupButton());
    Press(help_->CancelLookupButton());
    // The limit is a tenth of the 20000 that LookUpAndWait allows, so Cancel has to take effect
    // promptly.
    ASSERT_TRUE(YieldUntil([this] { return !help_->IsLookingUp(); }, 2000)) << "cancel did not stop it";
    Settle();
    EXPECT_EQ(help_->LastLookupOutcome(), LookupOutcome::Cancelled);
    EXPECT_EQ(help_->LookupText()->GetLabelText(), "The look-up was cancelled.");
    EXPECT_FALSE(help_->CancelLookupButton()->IsShown());
    // The Cancel button had the focus and is now hidden, so the focus must have moved back to the
    // look-up button for keyboard users.
    EXPECT_EQ(wxWindow::FindFocus(), help_->LookupButton());
    EXPECT_EQ(Page(), SmtpServerPage);
}
}  // namespace
