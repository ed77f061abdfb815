// "Send a test email" in the real window: clicked on the recipients page after the e-mail
// pages, against the mail servers tests/mail/smtp_standins.py runs on the loopback address;
// busy while it works, Cancel stopping only the test, the window closing during a test, a
// read-only run. And the whole e-mail road without the button (run under strace by
// no-network-trace, which fails on any internet connection).
#include "MailServers.h"
#include "PlatformView.h"
#include "WizardFixture.h"

#include "wizard/TestEmailButton.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstring>

namespace
{
const char* const kRightPassword = "right-password";

// A real click in the middle of a button.
void Click(wxButton* button)
{
    ASSERT_TRUE(YieldUntil([button] { return button->IsShownOnScreen() && button->IsEnabled(); }));
    wxUIActionSimulator sim;
    const wxRect r = button->GetScreenRect();
    const wxPoint target = r.GetPosition() + r.GetSize() / 2;
    sim.MouseMove(target);
    ASSERT_TRUE(YieldUntil([target] { return wxGetMousePosition() == target; }));
    Settle();
    sim.MouseClick();
}

class TestEmailButtonTest : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        ASSERT_NE(StandInPort("plain"), 0u)
            << "run under tests/mail/smtp_standins.py, which starts the mail servers";
    }

    // The e-mail answers of a working copy that points at a stand-in server.
    static CellConfig MailRecord(const std::string& kind, MailSecurity security, const char* password)
    {
        CellConfig record = ValidRecord();
        std::strcpy(record.smtpServer, "localhost");  // the test certificates' name
        record.smtpPort = static_cast<std::uint16_t>(StandInPort(kind));
        record.smtpSecurity = static_cast<std::uint16_t>(security);
        std::strcpy(record.senderEmail, "camera@example.net");
        std::memset(record.smtpPassword, 0, sizeof record.smtpPassword);
        std::memcpy(record.smtpPassword, password,
                    std::min(std::strlen(password), sizeof record.smtpPassword));
        std::strcpy(record.recipientEmail1, "owner@example.net");
        return record;
    }

    CTestEmailButton* Button() const
    {
        return dynamic_cast<CTestEmailButton*>(
            probe_->pages()[RecipientsPage]->FindWindowByName("testEmail"));
    }

    // Clicks the button and waits until the result shows; the result as one line (it shows
    // wrapped).
    wxString SendAndWait()
    {
        CTestEmailButton* b = Button();
        EXPECT_TRUE(b->ResultText()->GetLabelText().empty());
        Click(b->SendButton());
        EXPECT_TRUE(YieldUntil(
            [b] {
                const wxString text = b->ResultText()->GetLabelText();
                return !b->IsSending() && !text.empty() && !text.StartsWith("Sending");
            },
            25000))
            << "no result";
        Settle();
        wxString text = b->ResultText()->GetLabelText();
        text.Replace("\n", " ");
        return text;
    }
};

TEST_F(TestEmailButtonTest, SendsTheAnswersAsTheyStandAndSaysSoAtTheButton)
{
    UseWorkingCopy(MailRecord("starttls", MailSecurity::Tls, "not-this-one"));
    StartEditable();
    // The answers as the user has just typed them count, not the ones loaded.
    NextUntil(SmtpServerPage);
    probe_->smtpPasswordText()->SetValue(kRightPassword);
    Next();
    ASSERT_EQ(Page(), RecipientsPage);
    probe_->recipientEmail2Text()->SetValue("family@example.org");
    CTestEmailButton* b = Button();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(WithoutMnemonic(b->SendButton()->GetLabel()), "Send a test email");
    EXPECT_EQ(AccessibleNameOf(b->SendButton()), "Send a test email");
    const size_t before = SpoolFiles("starttls").size();

    const wxString result = SendAndWait();
    EXPECT_EQ(b->LastOutcome(), TestEmailOutcome::Sent) << result;
    EXPECT_EQ(result, "A test email was sent to owner@example.net and family@example.org. If it "
                      "does not arrive within a few minutes, look in the spam folder.");
    EXPECT_TRUE(b->ResultText()->IsShownOnScreen());
    EXPECT_TRUE(b->SendButton()->IsEnabled());
    EXPECT_FALSE(b->CancelButton()->IsShown());
    ReceivedMail mail;
    ASSERT_TRUE(WaitForNewMail("starttls", before, mail));
    EXPECT_EQ(mail.mailFrom, "camera@example.net");
    EXPECT_EQ(mail.rcptTo, (std::vector<std::string>{"owner@example.net", "family@example.org"}));
    EXPECT_EQ(mail.login, "camera@example.net");
    EXPECT_TRUE(mail.tls);
    EXPECT_NE(mail.message.find("Subject: Lumenpost 2 Cellular test email"), std::string::npos);

    // The page still fits the window, the result included.
    WaitFitted();
    EXPECT_LE(probe_->pages()[RecipientsPage]->GetSize().y, probe_->pageArea()->GetClientSize().y);
}

TEST_F(TestEmailButtonTest, ARefusedPasswordIsShownWithTheServersWordsButNotThePassword)
{
    UseWorkingCopy(MailRecord("implicit", MailSecurity::Ssl, "wrong-password"));
    StartEditable();
    NextUntil(RecipientsPage);
    const wxString result = SendAndWait();
    EXPECT_EQ(Button()->LastOutcome(), TestEmailOutcome::AuthRefused) << result;
    EXPECT_TRUE(result.StartsWith("The user name or password was refused. The server said: \"535"))
        << result;
    EXPECT_FALSE(result.Contains("wrong-password"));
}

// While the test works the window answers, the button shows it is busy, and Cancel stops the
// test, not the wizard.
TEST_F(TestEmailButtonTest, BusyWhileWorkingAndCancelStopsOnlyTheTest)
{
    UseWorkingCopy(MailRecord("silent", MailSecurity::Ssl, kRightPassword));
    StartEditable();
    NextUntil(RecipientsPage);
    CTestEmailButton* b = Button();
    Click(b->SendButton());
    ASSERT_TRUE(YieldUntil([b] { return b->IsSending() && b->CancelButton()->IsShownOnScreen(); }));
    EXPECT_FALSE(b->SendButton()->IsEnabled());
    EXPECT_EQ(b->SendButton()->GetLabel(), "Sending a test email...");
    EXPECT_TRUE(b->ResultText()->GetLabelText().StartsWith("Sending a test email"));

    // The window keeps working: a field takes text, Back and Next still go.
    probe_->recipientEmail2Text()->SetValue("typed@example.org");
    EXPECT_EQ(probe_->recipientEmail2Text()->GetValue(), "typed@example.org");
    wxStopWatch clock;
    Click(b->CancelButton());
    ASSERT_TRUE(YieldUntil([b] { return !b->IsSending(); }, 3000)) << "cancel did not stop the test";
    EXPECT_LT(clock.Time(), 2000);
    Settle();
    EXPECT_EQ(b->LastOutcome(), TestEmailOutcome::Cancelled);
    EXPECT_EQ(b->ResultText()->GetLabelText(), "The test was cancelled.");
    EXPECT_TRUE(b->SendButton()->IsEnabled());
    EXPECT_EQ(Page(), RecipientsPage);
    ASSERT_NE(FindMainFrame(), nullptr) << "cancel closed the wizard";
    Back();
    EXPECT_EQ(Page(), SmtpServerPage);
}

// Closing the window during a test ends it: the window goes at once and the test's thread
// with it.
TEST_F(TestEmailButtonTest, ClosingTheWindowDuringATestEndsIt)
{
    UseWorkingCopy(MailRecord("silent", MailSecurity::Tls, kRightPassword));
    StartEditable();
    NextUntil(RecipientsPage);
    CTestEmailButton* b = Button();
    Click(b->SendButton());
    ASSERT_TRUE(YieldUntil([b] { return b->IsSending(); }));
    wxStopWatch clock;
    frame_->Destroy();
    ASSERT_TRUE(WaitForMainFrameClosed());
    EXPECT_LT(clock.Time(), 2000);
}

// A read-only run cannot change the answers but can try them.
TEST_F(TestEmailButtonTest, WorksInAReadOnlyRun)
{
    UseWorkingCopy(MailRecord("plain", MailSecurity::None, ""));
    StartReadOnly();
    NextUntil(RecipientsPage);
    EXPECT_FALSE(probe_->recipientEmail1Text()->IsEnabled());
    EXPECT_TRUE(Button()->SendButton()->IsEnabled());
    const size_t before = SpoolFiles("plain").size();
    const wxString result = SendAndWait();
    EXPECT_EQ(Button()->LastOutcome(), TestEmailOutcome::Sent) << result;
    ReceivedMail mail;
    EXPECT_TRUE(WaitForNewMail("plain", before, mail));
}

// ---- Without the button: run under strace by no-network-trace ----------------------------

class EmailRoadTest : public WizardTest
{
};

TEST_F(EmailRoadTest, TheWholeEmailRoadAndSavingOpenNoConnection)
{
    UseWorkingCopy(ValidRecord());
    StartEditable();
    for (int page = Page(); page != SavePage; page = Page()) {
        Next();
        ASSERT_NE(Page(), page) << "stuck on page " << page;
    }
    probe_->ejectCheck()->SetValue(false);
    wxTEST_DIALOG(Press(probe_->okButton()), ExpectSavedNotice());
    ASSERT_TRUE(WaitForMainFrameClosed());
    EXPECT_TRUE(FileThere(card_ + "/BRANTEL/LP2CEL.CFG"));
}
}  // namespace
