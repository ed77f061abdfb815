// The checks before saving, seen as the user sees them: the report on the errors page, the
// red captions, and the suggested-settings summary.
#include "ScreenGrab.h"
#include "TransferFixture.h"

#include <wx/tokenzr.h>

#include <functional>
#include <set>

namespace
{
// Each report line below starts with its own line break and dash, so an expected report is the
// header followed by the lines added in the order of the checks.
const wxString kHeader = "There are configuration errors that need be corrected before the file can be saved.\r\n"
                         "Go back and fix these errors:\r\n";
const wxString kApnLine = "\r\n- Missing a valid APN for your cellular account";
const wxString kServerLine = "\r\n- Missing the SMTP server address";
// One line stands for two fields: either of them filled is enough, and when both are blank both
// captions are marked.
const wxString kSenderLine = "\r\n- Missing the SMTP sender email address and user name. Must include at least one.";
const wxString kPasswordLine = "\r\n- Missing the SMTP account password";
// Used for an empty port and for one that amounts to zero, while the range line below is for
// numbers that do not fit, such as 70000 or -1.
const wxString kPortLine = "\r\n- Missing the SMTP server port";
const wxString kPortRangeLine = "\r\n- The SMTP server port must be a whole number from 1 to 65535";
const wxString kRecipientLine = "\r\n- Missing at least one SMTP recipient email address";
const wxString kProxyPortRangeLine = "\r\n- The MMS proxy port must be a whole number from 1 to 65535";
const wxString kPinLine = "\r\n- The SIM PIN must be 4 to 8 digits";

// Each test starts from a running program whose answers pass every check on the e-mail route, then
// spoils some of them and calls Validate directly or walks there with Next. The outcome is read in
// three places: the collected error lines, the text of the errors page and the set of marked
// captions.
class ValidationTest : public WizardRun
{
protected:
    void SetUp() override
    {
        WizardRun::SetUp();
        MarkCardConfigured();
        ASSERT_TRUE(StartProgram());
        // Must follow the start, as the controls belong to the wizard that the start builds.
        FillCompleteSmtpAnswers();
    }

    // Sets the blank answers as well as the filled ones, because it also undoes what an earlier
    // case typed. User name, second recipient, proxy port and PIN may be empty: the sender address
    // covers the user name, and the first recipient covers the second.
    void FillCompleteSmtpAnswers()
    {
        const WizardProbe w = Probe();
        // SetValue changes the radio without sending its event, so the route changes but no
        // handler for a click runs.
        w.smtpRadio()->SetValue(true);
        Type(w.apnText(), "vzwinternet");
        Type(w.smtpServerText(), "smtp.example.com");
        Type(w.senderEmailText(), "camera@example.com");
        Type(w.smtpUserText(), "");
        Type(w.smtpPasswordText(), "secret");
        Type(w.smtpPortText(), "465");
        Type(w.recipientEmail1Text(), "me@example.com");
        Type(w.recipientEmail2Text(), "");
        Type(w.mmsProxyPortText(), "");
        Type(w.pinText(), "");
    }

    // Passing checks on both routes reset every caption; the answers end complete, on e-mail.
    void ClearMarks()
    {
        // A passing check resets only the captions of its own route, so one pass on each is
        // needed. E-mail comes last because the cases expect to start there.
        FillCompleteSmtpAnswers();
        Probe().mmsRadio()->SetValue(true);
        ASSERT_TRUE(Wizard().Validate());
        Probe().smtpRadio()->SetValue(true);
        ASSERT_TRUE(Wizard().Validate());
        ASSERT_TRUE(MarkedCaptions().empty());
    }

    // Every caption that a check can colour.
    std::vector<wxStaticText*> Captions() const
    {
        // Only captions listed here can be seen by MarkedCaptions; a new field with a check needs
        // its caption added, or a stray mark on it goes unnoticed.
        const WizardProbe w = Probe();
        std::vector<wxStaticText*> captions = {w.apnLabel(),
                                               w.smtpServerLabel(),
                                               w.senderEmailLabel(),
                                               w.smtpUserLabel(),
                                               w.smtpPasswordLabel(),
                                               w.smtpPortLabel(),
                                               w.recipientEmail1Label(),
                                               w.recipientEmail2Label(),
                                               w.apnUserLabel(),
                                               w.apnPasswordLabel(),
                                               w.pinLabel()};
        for (wxStaticText* mms : w.mmsLabels())
            captions.push_back(mms);
        return captions;
    }

    // Returns a set so that tests can compare it whole: a caption marked by mistake fails the
    // comparison just as a missing mark does, and order plays no part.
    std::set<wxStaticText*> MarkedCaptions() const
    {
        std::set<wxStaticText*> marked;
        for (wxStaticText* caption : Captions())
            if (IsMarked(caption))
                marked.insert(caption);
        return marked;
    }
};

// The other tests compare captions by pointer alone, so this one ties each pointer to the text the
// user reads. GetLabelText leaves out mnemonic ampersands.
TEST_F(ValidationTest, CaptionsAreTheOnesBesideTheirFields)
{
    const WizardProbe w = Probe();
    EXPECT_EQ(w.apnLabel()->GetLabelText(), "APN:");
    EXPECT_EQ(w.smtpServerLabel()->GetLabelText(), "Server address:");
    EXPECT_EQ(w.senderEmailLabel()->GetLabelText(), "Sender email address:");
    EXPECT_EQ(w.smtpUserLabel()->GetLabelText(), "Account user name\r\n(if different than email):");
    EXPECT_EQ(w.smtpPasswordLabel()->GetLabelText(), "Password:");
    EXPECT_EQ(w.smtpPortLabel()->GetLabelText(), "Port number:");
    EXPECT_EQ(w.recipientEmail1Label()->GetLabelText(), "Email address #1:");
    EXPECT_EQ(w.recipientEmail2Label()->GetLabelText(), "Email address #2:");
    EXPECT_EQ(w.mmsProxyPortLabel()->GetLabelText(), "Proxy port:");
}

TEST_F(ValidationTest, EachFailedCheckAddsItsLineAndMarksItsCaptions)
{
    using Change = std::function<void(const WizardProbe&)>;
    struct Case
    {
        const char* name;
        Change change;
        // Only the lines after the header; the loop below adds the header for the errors page.
        wxString report;
        // A function rather than a ready set, so the captions are looked up through the probe at
        // the moment of comparison.
        std::function<std::set<wxStaticText*>(const WizardProbe&)> marked;
    };
    // Blanks and tabs count as missing, and "00000" is reported as a missing port, not as one out
    // of range. Put is used for texts such as "70000" and "-1" that typing into the field would
    // not let through. A proxy port of 99999 fails on the e-mail route too, although that route
    // does not use it.
    const Case cases[] = {
        {"APN of blanks", [](const WizardProbe& w) { Type(w.apnText(), "   "); }, kApnLine,
         [](const WizardProbe& w) { return std::set<wxStaticText*>{w.apnLabel()}; }},
        {"no server", [](const WizardProbe& w) { Type(w.smtpServerText(), ""); }, kServerLine,
         [](const WizardProbe& w) { return std::set<wxStaticText*>{w.smtpServerLabel()}; }},
        {"no sender and no user name", [](const WizardProbe& w) { Type(w.senderEmailText(), "\t"); }, kSenderLine,
         [](const WizardProbe& w) {
             // Either field would satisfy the check, so both captions are marked for the single
             // line.
             return std::set<wxStaticText*>{w.senderEmailLabel(), w.smtpUserLabel()};
         }},
        {"no password", [](const WizardProbe& w) { Type(w.smtpPasswordText(), ""); }, kPasswordLine,
         [](const WizardProbe& w) { return std::set<wxStaticText*>{w.smtpPasswordLabel()}; }},
        {"port 00000", [](const WizardProbe& w) { Type(w.smtpPortText(), "00000"); }, kPortLine,
         [](const WizardProbe& w) { return std::set<wxStaticText*>{w.smtpPortLabel()}; }},
        {"port 70000", [](const WizardProbe& w) { Put(w.smtpPortText(), "70000"); }, kPortRangeLine,
         [](const WizardProbe& w) { return std::set<wxStaticText*>{w.smtpPortLabel()}; }},
        {"no recipient", [](const WizardProbe& w) { Type(w.recipientEmail1Text(), " "); }, kRecipientLine,
         [](const WizardProbe& w) {
             return std::set<wxStaticText*>{w.recipientEmail1Label(), w.recipientEmail2Label()};
         }},
        {"MMS route, proxy port 70000",
         [](const WizardProbe& w) {
             w.mmsRadio()->SetValue(true);
             // The server is emptied on purpose: the report must still name only the proxy port,
             // which proves that the SMTP checks are skipped on this route.
             Type(w.smtpServerText(), "");
             Put(w.mmsProxyPortText(), "70000");
         },
         kProxyPortRangeLine, [](const WizardProbe& w) { return std::set<wxStaticText*>{w.mmsProxyPortLabel()}; }},
        {"port -1", [](const WizardProbe& w) { Put(w.smtpPortText(), "-1"); }, kPortRangeLine,
         [](const WizardProbe& w) { return std::set<wxStaticText*>{w.smtpPortLabel()}; }},
        {"e-mail route, proxy port 99999", [](const WizardProbe& w) { Put(w.mmsProxyPortText(), "99999"); },
         kProxyPortRangeLine, [](const WizardProbe& w) { return std::set<wxStaticText*>{w.mmsProxyPortLabel()}; }},
        {"PIN of 3 digits", [](const WizardProbe& w) { Type(w.pinText(), "123"); }, kPinLine,
         [](const WizardProbe& w) { return std::set<wxStaticText*>{w.pinLabel()}; }},
        {"sender that is no address", [](const WizardProbe& w) { Type(w.senderEmailText(), "camera@example"); },
         "\r\n- Sender email address is not a valid email address",
         [](const WizardProbe& w) { return std::set<wxStaticText*>{w.senderEmailLabel()}; }},
        {"missing answers first, then the answers the camera cannot use",
         [](const WizardProbe& w) {
             // The fields are spoiled in a different order from the report. The missing password
             // comes first, then the PIN, then the two addresses, so the order belongs to the
             // checks and not to the typing.
             Type(w.recipientEmail1Text(), "me@example");
             Type(w.recipientEmail2Text(), "you.example.com");
             Type(w.smtpPasswordText(), "");
             Type(w.pinText(), "1");
         },
         kPasswordLine + kPinLine + "\r\n- Email address #1 is not a valid email address" +
             "\r\n- Email address #2 is not a valid email address",
         [](const WizardProbe& w) {
             return std::set<wxStaticText*>{w.smtpPasswordLabel(), w.pinLabel(), w.recipientEmail1Label(),
                                            w.recipientEmail2Label()};
         }},
        {"everything missing, in order",
         [](const WizardProbe& w) {
             // User name and second recipient are already empty in the complete answers, so
             // clearing these six fields is enough to fail the two "at least one" checks as well.
             for (wxTextCtrl* t : {w.apnText(), w.smtpServerText(), w.senderEmailText(), w.smtpPasswordText(),
                                   w.smtpPortText(), w.recipientEmail1Text()})
                 Type(t, "");
         },
         kApnLine + kServerLine + kSenderLine + kPasswordLine + kPortLine + kRecipientLine,
         [](const WizardProbe& w) {
             // Eight captions for six lines, since the sender line and the recipient line mark two
             // each.
             return std::set<wxStaticText*>{
                 w.apnLabel(),          w.smtpServerLabel(), w.senderEmailLabel(),     w.smtpUserLabel(),
                 w.smtpPasswordLabel(), w.smtpPortLabel(),   w.recipientEmail1Label(), w.recipientEmail2Label()};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one running program, so marks and answers of the previous case, the
        // chosen route included, must be undone first.
        ClearMarks();
        c.change(Probe());

        EXPECT_FALSE(Wizard().Validate());
        EXPECT_EQ(Probe().validationErrors(), c.report);
        // The page breaks long lines to fit its width, so the text is joined again before it is
        // compared.
        EXPECT_EQ(Unwrapped(Probe().errorsPageText()), kHeader + c.report);
        EXPECT_EQ(MarkedCaptions(), c.marked(Probe()));
    }
}

TEST_F(ValidationTest, AllAnswersPresentMarksNothingAndLeavesTheErrorsPageAlone)
{
    EXPECT_TRUE(Wizard().Validate());
    EXPECT_EQ(Probe().validationErrors(), "");
    EXPECT_TRUE(MarkedCaptions().empty());
    // A check that passes does not write to the errors page, so it still has the label it was
    // built with.
    EXPECT_EQ(Probe().errorsText()->GetLabel(), "Go back and fix these errors");
}

// The header and each line beside its "Go to" stay within the page's 525 pixels.
TEST_F(ValidationTest, TheReportIsWrappedAt525Pixels)
{
    // Three failures give three lines. Without the sender address the user name is missing too,
    // and that long line is the one that has to wrap.
    for (wxTextCtrl* t : {Probe().apnText(), Probe().senderEmailText(), Probe().smtpPortText()})
        Type(t, "");
    ASSERT_FALSE(Wizard().Validate());
    Wizard().ShowPage(ErrorsPage);
    wxStaticText* header = Probe().errorsText();
    EXPECT_EQ(Unwrapped(Probe().errorsPageText()), kHeader + kApnLine + kSenderLine + kPortLine);
    // Unwrapping changes a label only if it had been wrapped, so a difference proves that breaks
    // were put in.
    EXPECT_NE(header->GetLabel(), Unwrapped(header->GetLabel())) << "the header is wider than 525 pixels at 10 points";
    std::vector<wxStaticText*> texts = Probe().errorLineTexts();
    // An ASSERT, because the code below indexes the texts, and the buttons beside them, up to 2.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[1]->GetLabel(), Unwrapped(texts[1]->GetLabel())) << "the sender line is wrapped beside its button";
    texts.push_back(header);
    // Measures every displayed line by itself in the control's own font. The tokenizer mode keeps
    // empty lines as tokens, which simply measure as zero.
    for (wxStaticText* text : texts)
        for (const wxString& line : wxStringTokenize(text->GetLabel(), "\n", wxTOKEN_RET_EMPTY_ALL)) {
            int width = 0;
            text->GetTextExtent(line, &width, nullptr);
            EXPECT_LE(width, 525) << line;
        }
    for (size_t i = 0; i < 3; ++i) {
        wxButton* goTo = Probe().goToButtons()[i];
        ASSERT_NE(goTo, nullptr);
        const wxRect line = Probe().errorLineTexts()[i]->GetRect();
        // From the left edge of the text to the right edge of its button at most 541 pixels, that
        // is 525 with 16 to spare.
        EXPECT_LE(goTo->GetRect().GetRight() - line.GetLeft(), 525 + 16) << i;
        EXPECT_GT(goTo->GetRect().GetLeft(), line.GetRight()) << "the button after its line";
    }
}

// On screen: the caption of a marked field is drawn in the mark's red, and once the value is
// fixed in the theme's own colour again, with no colour of its own left behind.
TEST_F(ValidationTest, AFixedFieldsCaptionLooksAsIfNeverMarked)
{
    wxStaticText* caption = Probe().smtpPasswordLabel();
    // Looks at the pixels really drawn, not at the colour set on the control. A pixel counts as
    // red when its red exceeds both green and blue by more than 80: (200, 0, 0) does, while black,
    // white and greys, with their equal channels, do not.
    auto captionShowsRed = [caption] {
        const wxImage shot = GrabScreen(caption->GetScreenRect());
        // A grab that fails counts as no red, so only a picture really taken can show the mark.
        if (!shot.IsOk())
            return false;
        for (int y = 0; y < shot.GetHeight(); ++y)
            for (int x = 0; x < shot.GetWidth(); ++x)
                if (shot.GetRed(x, y) > shot.GetGreen(x, y) + 80 && shot.GetRed(x, y) > shot.GetBlue(x, y) + 80)
                    return true;
        return false;
    };
    // The caption has to be visible on screen before its pixels mean anything, hence the page
    // change and the wait.
    Wizard().ShowPage(SmtpServerPage);
    ASSERT_TRUE(YieldUntil([caption] { return caption->IsShownOnScreen(); }));
    // Without this starting point, red from the theme itself could pass for the mark later on.
    ASSERT_TRUE(YieldUntil([&] { return !captionShowsRed(); })) << "before any check";

    Type(Probe().smtpPasswordText(), "");
    ASSERT_FALSE(Wizard().Validate());
    ASSERT_TRUE(IsMarked(caption));
    // Kept for the last check: fixing the field and passing the checks must not rewrite the
    // report.
    const wxString firstReport = Probe().errorsPageText();
    EXPECT_TRUE(YieldUntil(captionShowsRed, 2000)) << "the mark does not show";

    Type(Probe().smtpPasswordText(), "secret");
    // Tested before Validate runs again, so it is the typing itself that takes the mark away.
    EXPECT_FALSE(IsMarked(caption)) << "the mark goes as the field is fixed";
    EXPECT_TRUE(Wizard().Validate());
    // These ask whether a colour was set on the control at all. A caption given a fixed colour
    // equal to the theme's would look right on screen and still fail here.
    EXPECT_FALSE(caption->UseBgCol()) << "the caption keeps a colour of its own";
    EXPECT_FALSE(caption->UseForegroundColour()) << "the caption keeps a colour of its own";
    // Polled, because the repaint comes with later events and not at the moment the colour is
    // reset.
    EXPECT_TRUE(YieldUntil([&] { return !captionShowsRed(); })) << "the red is left on the caption";
    EXPECT_EQ(Probe().errorsPageText(), firstReport);  // kept until the next failure
}

TEST_F(ValidationTest, TheMmsRouteChecksNoSmtpFieldAndLeavesTheirCaptions)
{
    // First a failure on the e-mail route, to leave a mark that the MMS check must not touch.
    Type(Probe().smtpServerText(), "");
    ASSERT_FALSE(Wizard().Validate());
    ASSERT_TRUE(IsMarked(Probe().smtpServerLabel()));

    Probe().mmsRadio()->SetValue(true);
    Type(Probe().smtpPortText(), "");
    // The highest port that is accepted, so the check runs on a real value and passes at the edge
    // of its range.
    Type(Probe().mmsProxyPortText(), "65535");
    EXPECT_TRUE(Wizard().Validate());
    // The mark stays although the check passed: the MMS route neither sets nor resets the captions
    // of SMTP fields. This is why ClearMarks validates on both routes.
    EXPECT_TRUE(IsMarked(Probe().smtpServerLabel()));
    EXPECT_FALSE(IsMarked(Probe().mmsProxyPortLabel()));
}

// A value the field's filter would refuse (one a loaded record brought) is a line of the
// report like any other, never a box of the toolkit's that names no field.
TEST_F(ValidationTest, AFieldsFilterIsCheckedAsPartOfTheReport)
{
    // Four characters, so the length is fine and it is the letter that fails. The report uses the
    // same line as for a PIN that is too short.
    Put(Probe().pinText(), "12a4");
    Type(Probe().apnText(), "");
    EXPECT_FALSE(Wizard().Validate());
    EXPECT_EQ(Probe().validationErrors(), kApnLine + kPinLine);

    Type(Probe().apnText(), "vzwinternet");
    // The user name may be empty, but one that is present must pass its filter. The u with umlaut
    // is outside the characters allowed there.
    Put(Probe().smtpUserText(), wxString::FromUTF8("j\xC3\xBCrgen"));
    EXPECT_FALSE(Wizard().Validate());
    EXPECT_EQ(Probe().validationErrors(), kPinLine +
                                              "\r\n- SMTP account user name can only hold English letters, digits and "
                                              "the usual symbols");
    EXPECT_EQ(MarkedCaptions(), (std::set<wxStaticText*>{Probe().pinLabel(), Probe().smtpUserLabel()}));
}

TEST_F(ValidationTest, NextAfterTheLastDeliveryPageShowsTheReportOrTheSavePage)
{
    const WizardProbe w = Probe();
    // The only answer spoiled, so the report at the end has exactly one line.
    Type(w.recipientEmail1Text(), "");
    Choose(w.countryRadios()[0]);  // country "Other": straight to the APN page
    // With "Other" chosen, three presses lead to the APN page; with country 3 the same three lead
    // to the carrier page, as the last test shows.
    for (int i = 0; i < 3; ++i)
        Next();
    ASSERT_EQ(Page(), ApnSettingsPage);
    Type(w.apnText(), "internet");
    for (int i = 0; i < 4; ++i)
        Next();
    ASSERT_EQ(Page(), RecipientsPage);

    Next();
    EXPECT_EQ(Page(), ErrorsPage);
    EXPECT_EQ(Unwrapped(w.errorsPageText()), kHeader + kRecipientLine);
    EXPECT_TRUE(IsMarked(w.recipientEmail1Label()));
    // There is no going on from the errors page with Next, so the way out taken here is Back.
    EXPECT_FALSE(w.nextButton()->IsEnabled());

    Back();
    ASSERT_EQ(Page(), RecipientsPage);
    // The first address stays empty on purpose: one recipient in either field satisfies the check,
    // and the mark on the first caption has to go as well.
    Type(w.recipientEmail2Text(), "you@example.com");
    Next();
    EXPECT_EQ(Page(), SavePage);
    EXPECT_FALSE(IsMarked(w.recipientEmail1Label()));
}

TEST_F(ValidationTest, TheSummaryShowsACarriersSettingsOrBlank)
{
    const WizardProbe w = Probe();
    struct Case
    {
        int row;
        const char* apn;
    };
    // Rows are the positions of the carrier radios. Row 0 has no settings and shows blanks, while
    // rows 5 and 2 have an APN but neither user name nor password, which also read as blank.
    for (const Case& c : {Case{0, "APN: <blank>"}, Case{5, "APN: vzwinternet"}, Case{2, "APN: Broadband"}}) {
        // Called directly, so the summary is tested without any page or radio being involved.
        Wizard().ShowPresetSummary(c.row);
        EXPECT_EQ(w.suggestedApnLabel()->GetLabel(), c.apn);
        EXPECT_EQ(w.suggestedUserLabel()->GetLabel(), "User name: <blank>");
        EXPECT_EQ(w.suggestedPasswordLabel()->GetLabel(), "Password: <blank>");
    }

    // Choosing a carrier on its page shows its summary.
    Choose(w.countryRadios()[3]);
    Next();
    Next();
    Next();
    ASSERT_EQ(Page(), CarrierPage);
    // Here the radio's own handler has to fill the summary, because nothing calls
    // ShowPresetSummary for it.
    Choose(w.carrierRadios()[3]);
    EXPECT_EQ(w.suggestedApnLabel()->GetLabel(), "APN: h2g2");
}
}  // namespace
