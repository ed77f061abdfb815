// The SMTP page's help from the sender's address, in the real window with real keystrokes:
// leaving the sender field fills server, port and security from the built-in list and says
// so; a server the user typed stays; the provider's rule shows with its link, and with the
// warning icon where the camera cannot send through it.
#include "Keyboard.h"
#include "ScreenGrab.h"
#include "WizardFixture.h"

#include "wizard/MailSettingsHelp.h"

#include <wx/choice.h>
#include <wx/hyperlink.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstring>
#include <vector>

namespace
{
class MailSettingsHelpTest : public WizardTest
{
protected:
    // An e-mail record without a server or port yet, started on the SMTP server page.
    void StartOnSmtpPage(const char* server = "")
    {
        CellConfig record = ValidRecord();
        std::memset(record.smtpServer, 0, sizeof record.smtpServer);
        std::strncpy(record.smtpServer, server, sizeof record.smtpServer - 1);
        record.smtpPort = 0;
        std::memset(record.senderEmail, 0, sizeof record.senderEmail);
        UseWorkingCopy(record);
        StartEditable();
        NextUntil(SmtpServerPage);
        ASSERT_EQ(Page(), SmtpServerPage);
        help_ = probe_->mailSettingsHelp();
        ASSERT_NE(help_, nullptr);
    }

    // Types the address into the sender field (emptied first) and leaves it with Tab.
    void TypeSender(const char* address)
    {
        wxTextCtrl* sender = probe_->senderEmailText();
        sender->SetFocus();
        ASSERT_TRUE(YieldUntil([sender] { return wxWindow::FindFocus() == sender; }));
        sender->SelectAll();
        Settle();
        wxUIActionSimulator sim;
        sim.Char(WXK_DELETE);
        Settle();
        TypeKeystrokes(address);
        sim.Char(WXK_TAB);
        ASSERT_TRUE(YieldUntil([sender] { return wxWindow::FindFocus() != sender; }));
        Settle();
        WaitFitted();
    }

    std::uint16_t Security() const
    {
        return SmtpSecurityChoice.valueAtSelection(probe_->smtpSecurityChoice()->GetSelection());
    }

    // A picture of the window, for a look by eye, when LP2CEL_TEST_SHOTS names a folder.
    void Shoot(const std::string& name)
    {
        wxString folder;
        if (!wxGetEnv("LP2CEL_TEST_SHOTS", &folder) || folder.empty())
            return;
        WaitFitted();
        frame_->Update();
        Settle();
        const wxImage shot = GrabScreen(frame_->GetScreenRect());
        EXPECT_TRUE(shot.IsOk());
        shot.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
    }

    static wxString OneLine(wxString text)
    {
        text.Replace("\n", " ");
        return text;
    }

    CMailSettingsHelp* help_ = nullptr;
};

TEST_F(MailSettingsHelpTest, TheSendersProviderFillsTheServerAndItsRuleShowsWithItsLink)
{
    StartOnSmtpPage();
    EXPECT_FALSE(help_->RuleText()->IsShown());
    EXPECT_FALSE(help_->NoteText()->IsShown());

    TypeSender("camera.ridge@gmail.com");
    EXPECT_EQ(probe_->smtpServerText()->GetValue(), "smtp.gmail.com");
    EXPECT_EQ(probe_->smtpPortText()->GetValue(), "465");
    EXPECT_EQ(Security(), 1);  // SSL
    EXPECT_TRUE(help_->NoteText()->IsShownOnScreen());
    EXPECT_EQ(help_->NoteText()->GetLabelText(), "Gmail's settings, from the built-in list");
    EXPECT_TRUE(help_->RuleText()->IsShownOnScreen());
    EXPECT_EQ(OneLine(help_->RuleText()->GetLabelText()),
              "Gmail needs an app password instead of your usual password:");
    EXPECT_TRUE(help_->HelpLink()->IsShownOnScreen());
    EXPECT_EQ(help_->HelpLink()->GetLabel(), "how to make one");
    EXPECT_EQ(help_->HelpLink()->GetURL(), "https://support.google.com/accounts/answer/185833");
    EXPECT_TRUE(!help_->WarningIcon() || !help_->WarningIcon()->IsShown());
    Shoot("smtp-gmail");

    // Another provider replaces what the wizard itself filled in; the camera cannot send
    // through this one, and the warning icon says so.
    TypeSender("camera.ridge@outlook.com");
    EXPECT_EQ(probe_->smtpServerText()->GetValue(), "smtp-mail.outlook.com");
    EXPECT_EQ(probe_->smtpPortText()->GetValue(), "587");
    EXPECT_EQ(Security(), 2);  // TLS
    EXPECT_EQ(help_->NoteText()->GetLabelText(), "Outlook.com's settings, from the built-in list");
    EXPECT_EQ(OneLine(help_->RuleText()->GetLabelText()),
              "Outlook.com no longer lets devices sign in with a password, so the camera cannot send "
              "through it. Use another mail provider.");
    ASSERT_NE(help_->WarningIcon(), nullptr);
    EXPECT_TRUE(help_->WarningIcon()->IsShownOnScreen());
    Shoot("smtp-outlook");

    // An address elsewhere leaves the wizard's fill as it is but shows no rule of the other.
    TypeSender("camera@example.net");
    EXPECT_EQ(probe_->smtpServerText()->GetValue(), "smtp-mail.outlook.com");
    // The server is still Outlook.com's: its rule stays in view.
    EXPECT_TRUE(help_->RuleText()->IsShown());
    EXPECT_FALSE(help_->NoteText()->IsShown());
    // The page still fits the window.
    EXPECT_LE(probe_->pages()[SmtpServerPage]->GetSize().y, probe_->pageArea()->GetClientSize().y);
}

TEST_F(MailSettingsHelpTest, AServerOrPortTheUserTypedIsNeverChanged)
{
    StartOnSmtpPage("mail.example.net");
    TypeSender("camera@yahoo.com");
    EXPECT_EQ(probe_->smtpServerText()->GetValue(), "mail.example.net");
    EXPECT_TRUE(probe_->smtpPortText()->GetValue().empty());
    EXPECT_FALSE(help_->NoteText()->IsShown());
    // The rule of the sender's provider shows all the same.
    EXPECT_EQ(OneLine(help_->RuleText()->GetLabelText()),
              "Yahoo Mail needs an app password instead of your usual password:");

    // A port typed by hand stays, with its security; the empty server is filled.
    probe_->smtpServerText()->SetValue(wxString());
    probe_->smtpPortText()->SetValue("2525");
    TypeSender("camera@icloud.com");
    EXPECT_EQ(probe_->smtpServerText()->GetValue(), "smtp.mail.me.com");
    EXPECT_EQ(probe_->smtpPortText()->GetValue(), "2525");
}

// The security choice's own rule fills the port; the provider's settings may replace it.
TEST_F(MailSettingsHelpTest, APortTheSecurityChoiceFilledCountsAsTheWizards)
{
    StartOnSmtpPage();
    wxChoice* security = probe_->smtpSecurityChoice();
    security->SetSelection(SmtpSecurityChoice.indexOfValue(2));
    wxCommandEvent chosen(wxEVT_CHOICE, security->GetId());
    chosen.SetEventObject(security);
    security->GetEventHandler()->ProcessEvent(chosen);
    ASSERT_EQ(probe_->smtpPortText()->GetValue(), "587");
    TypeSender("camera@charter.net");
    // Spectrum's quirk: TLS from the first byte on port 587.
    EXPECT_EQ(probe_->smtpServerText()->GetValue(), "mobile.charter.net");
    EXPECT_EQ(probe_->smtpPortText()->GetValue(), "587");
    EXPECT_EQ(Security(), 1);
    // Choosing TLS now moves the wizard's port as before.
    security->SetSelection(SmtpSecurityChoice.indexOfValue(2));
    security->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(probe_->smtpPortText()->GetValue(), "587");
    security->SetSelection(SmtpSecurityChoice.indexOfValue(0));
    security->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(probe_->smtpPortText()->GetValue(), "25");
}

TEST_F(MailSettingsHelpTest, WebDeGetsThePartBeforeTheAtAsItsUserName)
{
    StartOnSmtpPage();
    TypeSender("hans.muster@web.de");
    EXPECT_EQ(probe_->smtpServerText()->GetValue(), "smtp.web.de");
    EXPECT_EQ(probe_->smtpUserText()->GetValue(), "hans.muster");
    TypeSender("hans.muster@gmx.de");
    EXPECT_EQ(probe_->smtpServerText()->GetValue(), "mail.gmx.net");
    EXPECT_TRUE(probe_->smtpUserText()->GetValue().empty()) << "the wizard's user name stayed";
}
}  // namespace

// Tab takes the help's controls in the order they stand: after the password the look-up's
// button, then the provider's link below it.
TEST_F(MailSettingsHelpTest, TabTakesTheLookUpButtonThenTheProvidersLink)
{
    StartOnSmtpPage();
    TypeSender("camera.ridge@gmail.com");
    ASSERT_TRUE(help_->HelpLink()->IsShownOnScreen());

    wxTextCtrl* password = probe_->smtpPasswordText();
    password->SetFocus();
    ASSERT_TRUE(YieldUntil([password] { return wxWindow::FindFocus() == password; }));
    wxUIActionSimulator sim;
    std::vector<wxWindow*> reached;
    for (int i = 0; i < 2; ++i) {
        wxWindow* before = wxWindow::FindFocus();
        sim.Char(WXK_TAB);
        ASSERT_TRUE(YieldUntil([before] { return wxWindow::FindFocus() != before; }));
        reached.push_back(wxWindow::FindFocus());
    }
    EXPECT_EQ(reached[0], help_->LookupButton());
    EXPECT_EQ(reached[1], help_->HelpLink());
}
