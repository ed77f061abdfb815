// "Send a test email" in the real window: clicked on the recipients page after the e-mail
// pages, against the mail servers tests/mail/smtp_standins.py runs on the loopback address;
// busy while it works, Cancel stopping only the test, the window closing during a test, a
// read-only run. And the whole e-mail road without the button (run under strace by
// no-network-trace, which fails on any internet connection).
#include "MailServers.h"
#include "PlatformView.h"
#include "ScreenGrab.h"
#include "WizardFixture.h"

#include "base/Language.h"
#include "base/SettingsStore.h"
#include "wizard/TestEmailButton.h"

#include <wx/collpane.h>
#include <wx/config.h>
#include <wx/statbmp.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstring>
#include <string>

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

// Decoding the message as a mail reader does: base64 (an encoded header word) and
// quoted-printable (the body).
std::string FromBase64(const std::string& text)
{
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (const char c : text) {
        const size_t v = digits.find(c);
        if (v == std::string::npos)
            continue;
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

// The subject's text: each "=?UTF-8?B?...?=" word decoded, the folds between them dropped.
std::string DecodedSubject(const std::string& message)
{
    const size_t start = message.find("\r\nSubject: ") + 11;
    size_t end = start;
    while ((end = message.find("\r\n", end)) != std::string::npos && message[end + 2] == ' ')
        end += 2;
    std::string out;
    const std::string field = message.substr(start, end - start);
    for (size_t at = field.find("=?UTF-8?B?"); at != std::string::npos; at = field.find("=?UTF-8?B?", at)) {
        const size_t close = field.find("?=", at + 10);
        out += FromBase64(field.substr(at + 10, close - at - 10));
        at = close;
    }
    return out;
}

std::string FromQuotedPrintable(const std::string& body)
{
    std::string out;
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '=') {
            out += body[i];
        } else if (body.compare(i + 1, 2, "\r\n") == 0) {
            i += 2;  // a soft break
        } else {
            out += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
            i += 2;
        }
    }
    return out;
}

class TestEmailButtonTest : public WizardTest
{
protected:
    // A picture of the window, when LP2CEL_TEST_SHOTS names a folder.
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

    void SetUp() override
    {
        WizardTest::SetUp();
        ASSERT_NE(StandInPort("plain"), 0u) << "run under tests/mail/smtp_standins.py, which starts the mail servers";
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
        std::memcpy(record.smtpPassword, password, std::min(std::strlen(password), sizeof record.smtpPassword));
        std::strcpy(record.recipientEmail1, "owner@example.net");
        return record;
    }

    CTestEmailButton* Button() const
    {
        return dynamic_cast<CTestEmailButton*>(probe_->pages()[RecipientsPage]->FindWindowByName("testEmail"));
    }

    // Clicks the button and waits until the result shows; the result as one line (it shows
    // wrapped).
    wxString SendAndWait()
    {
        CTestEmailButton* b = Button();
        EXPECT_TRUE(b->ResultText()->GetLabelText().empty());
        Click(b->SendButton());
        EXPECT_TRUE(YieldUntil([b] { return !b->IsSending() && b->HasResult(); }, 25000)) << "no result";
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
    // The sentence alone; the server's words behind "Details", which opens on a click.
    EXPECT_EQ(result, "The user name or password was refused.");
    CTestEmailButton* b = Button();
    EXPECT_TRUE(b->Details()->IsShownOnScreen());
    EXPECT_TRUE(b->Details()->IsCollapsed());
    EXPECT_TRUE(b->DetailText()->GetLabelText().StartsWith("The server said: \"535"))
        << b->DetailText()->GetLabelText();
    for (const wxString& text : {result, b->DetailText()->GetLabelText()})
        EXPECT_FALSE(text.Contains("wrong-password"));
    // Not sent: the failure's icon, and a screen reader hears so first.
    EXPECT_TRUE(b->ResultIcon()->IsShownOnScreen());
    EXPECT_FALSE(b->ShowsSuccess());
    EXPECT_EQ(AccessibleNameOf(b->ResultText()), "Not sent: The user name or password was refused.");
    EXPECT_EQ(AccessibleNameOf(b->ResultIcon()), "Not sent");
    wxWindow* expander = b->Details()->GetChildren().GetFirst()->GetData();
    const wxPoint target = expander->GetScreenRect().GetPosition() + wxPoint(8, expander->GetSize().y / 2);
    wxUIActionSimulator sim;
    sim.MouseMove(target);
    ASSERT_TRUE(YieldUntil([target] { return wxGetMousePosition() == target; }));
    sim.MouseClick();
    EXPECT_TRUE(YieldUntil([b] { return b->DetailText()->IsShownOnScreen(); })) << "Details opens";
    Shoot("test-email-details");
}

// On a French system the message is French, UTF-8 with its charset and the subject encoded
// as headers carry it; the result is French too, the technical words behind "Details".
TEST_F(TestEmailButtonTest, InFrenchTheMessageAndTheResultAreFrench)
{
    {
        const std::unique_ptr<wxConfigBase> store = CreateSettingsStore();
        store->Write(kLanguageKey, "fr_CA");
        store->Flush();
    }
    UseWorkingCopy(MailRecord("starttls", MailSecurity::Tls, kRightPassword));
    StartEditable();
    {
        const std::unique_ptr<wxConfigBase> store = CreateSettingsStore();
        store->DeleteEntry(kLanguageKey);
        store->Flush();
    }
    NextUntil(RecipientsPage);
    const std::string subject = wxGetTranslation("Lumenpost 2 Cellular test email").utf8_string();
    const std::string opening =
        wxGetTranslation("This is a test email for a Lumenpost 2 Cellular camera.").utf8_string();
    ASSERT_NE(subject, "Lumenpost 2 Cellular test email") << "no French catalogue";
    const size_t before = SpoolFiles("starttls").size();
    const wxString sent = SendAndWait();
    EXPECT_EQ(Button()->LastOutcome(), TestEmailOutcome::Sent) << sent;
    EXPECT_TRUE(sent.StartsWith(wxGetTranslation("A test email was sent to %s. If it does not arrive within a few "
                                                 "minutes, look in the spam folder.")
                                    .BeforeFirst('%')))
        << sent;

    ReceivedMail mail;
    ASSERT_TRUE(WaitForNewMail("starttls", before, mail));
    const std::string& m = mail.message;
    EXPECT_NE(m.find("\r\nContent-Type: text/plain; charset=UTF-8\r\n"), std::string::npos) << m;
    EXPECT_NE(m.find("\r\nContent-Transfer-Encoding: quoted-printable\r\n"), std::string::npos) << m;
    EXPECT_NE(m.find("\r\nSubject: =?UTF-8?B?"), std::string::npos) << m;
    EXPECT_EQ(DecodedSubject(m), subject) << m;
    const size_t headersEnd = m.find("\r\n\r\n");
    ASSERT_NE(headersEnd, std::string::npos);
    for (size_t at = 0; at < m.size();) {  // every byte as mail carries it, every line short
        const size_t end = std::min(m.find("\r\n", at), m.size());
        EXPECT_LE(end - at, 78u) << m.substr(at, end - at);
        at = end + 2;
    }
    for (const char c : m)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80u) << "a byte outside ASCII in the raw message";
    const std::string body = FromQuotedPrintable(m.substr(headersEnd + 4));
    EXPECT_EQ(body.rfind(opening, 0), 0u) << body;
    EXPECT_NE(body.find("\xC3\xA9"), std::string::npos) << "an é in the French body: " << body;
    EXPECT_NE(body.find("  " + wxGetTranslation("Sender: %s").BeforeFirst('%').utf8_string() + "camera@example.net"),
              std::string::npos)
        << body;
    Shoot("test-email-french-sent");

    // A failure: the French sentence, the technical words behind "Détails".
    Back();
    probe_->smtpPortText()->ChangeValue(wxString::Format("%u", StandInPort("closed")));
    Next();
    const wxString failed = SendAndWait();
    EXPECT_EQ(Button()->LastOutcome(), TestEmailOutcome::NothingAnswers) << failed;
    EXPECT_TRUE(failed.StartsWith(wxGetTranslation("Nothing answers on port %s of %s. Check the port number, and "
                                                   "that this computer's network lets mail through.")
                                      .BeforeFirst('%')))
        << failed;
    EXPECT_FALSE(failed.Contains("onnect")) << "libcurl's English in the sentence: " << failed;
    EXPECT_TRUE(Button()->DetailText()->GetLabelText().Contains("onnect"));
    EXPECT_TRUE(Button()->Details()->IsShownOnScreen());
    Shoot("test-email-french-failed");
}

// A result belongs to the settings it tested: a change to any answer it used clears it, on
// its page or on the page before.
TEST_F(TestEmailButtonTest, AResultGoesWhenAnAnswerItUsedChanges)
{
    UseWorkingCopy(MailRecord("closed", MailSecurity::Tls, kRightPassword));
    StartEditable();
    NextUntil(RecipientsPage);
    CTestEmailButton* b = Button();
    const wxString closed = SendAndWait();
    EXPECT_EQ(b->LastOutcome(), TestEmailOutcome::NothingAnswers) << closed;
    EXPECT_FALSE(b->ShowsSuccess());

    // A recipient typed on the same page.
    RestPointerOnPictures();
    wxTextCtrl* email2 = probe_->recipientEmail2Text();
    email2->SetFocus();
    ASSERT_TRUE(YieldUntil([email2] { return wxWindow::FindFocus() == email2; }));
    wxUIActionSimulator().Text("x");
    ASSERT_TRUE(YieldUntil([email2] { return email2->GetValue().EndsWith("x"); })) << "the key never arrived";
    EXPECT_TRUE(YieldUntil([b] { return !b->HasResult() && b->ResultText()->GetLabelText().empty(); }))
        << "still: " << b->ResultText()->GetLabelText();
    EXPECT_FALSE(b->ResultIcon()->IsShown());
    EXPECT_FALSE(b->Details()->IsShown());

    // The port, on the page before: the result is gone when the page shows again.
    probe_->recipientEmail2Text()->ChangeValue("");
    SendAndWait();
    Back();
    probe_->smtpPortText()->ChangeValue(wxString::Format("%u", StandInPort("starttls")));
    Next();
    ASSERT_EQ(Page(), RecipientsPage);
    EXPECT_TRUE(YieldUntil([b] { return !b->HasResult(); }));
    Settle();
    EXPECT_TRUE(b->ResultText()->GetLabelText().empty()) << b->ResultText()->GetLabelText();

    // And a success has its own icon.
    const wxString sent = SendAndWait();
    EXPECT_EQ(b->LastOutcome(), TestEmailOutcome::Sent) << sent;
    EXPECT_TRUE(b->ShowsSuccess());
    EXPECT_TRUE(b->ResultIcon()->IsShownOnScreen());
    EXPECT_EQ(AccessibleNameOf(b->ResultIcon()), "Sent");
    EXPECT_FALSE(b->Details()->IsShown()) << "nothing technical to tell";
    Shoot("test-email-sent");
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
    // The keyboard stays with the test: on its button, not on the next button of the window.
    EXPECT_TRUE(YieldUntil([b] { return HoldsKeyboardFocus(b->SendButton()); }, 2000))
        << "the focus went to " << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetLabel() : wxString("nothing"));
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
