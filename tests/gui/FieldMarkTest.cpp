// Mistakes shown where they are made, through the real window: the errors page's lines lead
// to their fields, a refused field is marked beside itself with its reason as tooltip and as
// what a screen reader hears, the mark goes once the value is fixed, and leaving a field whose
// value can never work says why at once. The contrast of the caption red is measured against
// the page as drawn (run in the light and the dark theme by the WizardScreen tests).
#include "FieldInput.h"
#include "PlatformView.h"
#include "ScreenGrab.h"
#include "TransferFixture.h"

#include "colour/Contrast.h"

#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

namespace
{
const char* const kPinReason = "The SIM PIN must be 4 to 8 digits";
const char* const kPortReason = "The SMTP server port must be a whole number from 1 to 65535";

class FieldMarkTest : public FieldInputTest
{
protected:
    // Valid e-mail answers but for a missing APN, no sender nor user name, a recipient that is
    // no address and a PIN too short: four lines, on four pages.
    void StartWithMistakes()
    {
        CellConfig record = ValidRecord();
        record.carrierApn[0] = '\0';
        record.senderEmail[0] = '\0';
        std::strcpy(record.recipientEmail1, "me@example");
        std::strcpy(record.simPin, "12");
        UseWorkingCopy(record);
        StartEditable();
        RestPointerOnPictures();
    }

    // The errors page, reached as the user does: Next from the last delivery page.
    void ShowErrorsPage()
    {
        wizard_->ShowPage(RecipientsPage);
        WaitFitted();
        Next();
        ASSERT_EQ(Page(), ErrorsPage);
    }

    bool MarkShown(Answer answer) const
    {
        CFieldMark* mark = probe_->mark(answer);
        return mark->IsSet() && mark->Icon()->IsShown();
    }

    // A real click in the middle of the window.
    static void Click(wxWindow* window)
    {
        ASSERT_TRUE(YieldUntil([window] { return window->IsShownOnScreen(); }));
        wxUIActionSimulator sim;
        const wxRect r = window->GetScreenRect();
        const wxPoint target = r.GetPosition() + r.GetSize() / 2;
        sim.MouseMove(target);
        ASSERT_TRUE(YieldUntil([target] { return wxGetMousePosition() == target; }));
        Settle();
        sim.MouseClick();
        Settle();
    }
};

struct LineCase
{
    const char* line;
    Answer field;
    int page;
    const char* name;  // the "Go to" button's name for screen readers
};

const LineCase kLines[] = {
    {"- Missing a valid APN for your cellular account", Answer::Apn, ApnSettingsPage, "Go to APN"},
    {"- Missing the SMTP sender email address and user name. Must include at least one.", Answer::SenderEmail,
     SmtpServerPage, "Go to Sender email address"},
    {"- The SIM PIN must be 4 to 8 digits", Answer::Pin, SimPinPage, "Go to PIN"},
    {"- Email address #1 is not a valid email address", Answer::RecipientEmail1, RecipientsPage,
     "Go to Email address #1"},
};

TEST_F(FieldMarkTest, EachLineOfTheErrorsPageLeadsToItsField)
{
    StartWithMistakes();
    ShowErrorsPage();
    ASSERT_EQ(probe_->errorLineTexts().size(), std::size(kLines));
    for (size_t i = 0; i < std::size(kLines); ++i) {
        const LineCase& c = kLines[i];
        SCOPED_TRACE(c.line);
        if (i > 0)
            ShowErrorsPage();
        EXPECT_EQ(Unwrapped(probe_->errorLineTexts()[i]->GetLabel()), c.line);
        wxButton* goTo = probe_->goToButtons()[i];
        ASSERT_NE(goTo, nullptr);
        EXPECT_EQ(AccessibleNameOf(goTo), c.name);
        EXPECT_EQ(AccessibleDescriptionOf(goTo), wxString(c.line).Mid(2));

        Click(goTo);
        EXPECT_TRUE(YieldUntil([&] { return Page() == c.page; })) << "on page " << Page();
        wxTextCtrl* field = probe_->field(c.field);
        EXPECT_TRUE(YieldUntil([field] { return HoldsKeyboardFocus(field); })) << "the field has no keyboard focus";
        // Back from the field's page goes where Back always goes from there.
        Back();
        EXPECT_NE(Page(), ErrorsPage);
    }
}

// Without the mouse: the page starts on the first line's button, Tab goes down the lines,
// and Space on a button goes to its field.
TEST_F(FieldMarkTest, TheLinesAreReachedAndFollowedByKeyboard)
{
    StartWithMistakes();
    ShowErrorsPage();
    ASSERT_TRUE(YieldUntil([this] { return HoldsKeyboardFocus(probe_->goToButtons()[0]); }));
    wxUIActionSimulator sim;
    for (size_t next : {1, 2}) {
        sim.Char(WXK_TAB);
        Settle();
        ASSERT_TRUE(YieldUntil([&] { return HoldsKeyboardFocus(probe_->goToButtons()[next]); }))
            << "Tab did not go to line " << next;
    }
    sim.Char(' ');
    EXPECT_TRUE(YieldUntil([this] { return Page() == SimPinPage; }));
    EXPECT_TRUE(YieldUntil([this] { return HoldsKeyboardFocus(probe_->pinText()); }));
}

// The mark on the field: an icon right beside it, the report line as the icon's and the
// field's tooltip and as the field's description; typing a value that passes takes it away.
TEST_F(FieldMarkTest, ARefusedFieldIsMarkedOnItselfUntilItsValueIsFixed)
{
    StartWithMistakes();
    ShowErrorsPage();
    struct Case
    {
        Answer field;
        int page;
        const char* why;
        const char* fix;     // typed, key by key
        const char* ownTip;  // the field's tooltip when unmarked
    };
    const Case cases[] = {
        {Answer::Pin, SimPinPage, kPinReason, "1234", "e.g. 1234"},
        {Answer::RecipientEmail1, RecipientsPage, "Email address #1 is not a valid email address", "me@example.com",
         "e.g. me@example.com"},
        {Answer::Apn, ApnSettingsPage, "Missing a valid APN for your cellular account", "internet", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        wizard_->ShowPage(static_cast<std::uint16_t>(c.page));
        WaitFitted();
        wxTextCtrl* field = probe_->field(c.field);
        wxStaticBitmap* icon = probe_->mark(c.field)->Icon();
        ASSERT_TRUE(YieldUntil([icon] { return icon->IsShownOnScreen(); })) << "no icon";
        EXPECT_TRUE(IsMarked(probe_->caption(c.field)));
        const wxRect f = field->GetScreenRect();
        const wxRect i = icon->GetScreenRect();
        EXPECT_GT(i.GetLeft(), f.GetRight());
        EXPECT_LT(i.GetLeft() - f.GetRight(), 20) << "the icon is beside the field";
        EXPECT_TRUE(i.GetTop() >= f.GetTop() - 4 && i.GetBottom() <= f.GetBottom() + 4);
        EXPECT_GE(i.GetHeight(), 16 * icon->GetContentScaleFactor() - 1) << "sized for the screen";
        // The icon in the caption's red, with its sign in another colour: an error mark in
        // more than the caption's colour, alike on every desktop.
        const wxImage drawn = icon->GetBitmap().ConvertToImage();
        const auto at = [&drawn](int x, int y) {
            return wxColour(drawn.GetRed(x, y), drawn.GetGreen(x, y), drawn.GetBlue(x, y));
        };
        const wxColour red = probe_->caption(c.field)->GetForegroundColour();
        const int w = drawn.GetWidth();
        EXPECT_EQ(at(w / 4, w / 2), red) << "the disc";
        EXPECT_NE(at(w / 2, w / 2), red) << "the exclamation mark";
        EXPECT_EQ(icon->GetToolTipText(), c.why);
        EXPECT_TRUE(field->GetToolTipText().StartsWith(c.why)) << field->GetToolTipText();
        EXPECT_EQ(AccessibleDescriptionOf(field), c.why);

        field->SetValue(wxString());
        field->SetFocus();
        ASSERT_TRUE(YieldUntil([field] { return HoldsKeyboardFocus(field); }));
        TypeKeys(c.fix);
        EXPECT_TRUE(YieldUntil([&] { return !icon->IsShown(); })) << "the mark stays";
        EXPECT_FALSE(IsMarked(probe_->caption(c.field)));
        EXPECT_EQ(field->GetToolTipText(), c.ownTip);
        EXPECT_EQ(AccessibleDescriptionOf(field), "");
    }
    // A mark shared by two fields goes from both when either makes the check pass.
    ASSERT_TRUE(MarkShown(Answer::SenderEmail));
    ASSERT_TRUE(MarkShown(Answer::SmtpUser));
    wizard_->ShowPage(SmtpServerPage);
    WaitFitted();
    wxTextCtrl* user = probe_->smtpUserText();
    user->SetFocus();
    ASSERT_TRUE(YieldUntil([user] { return HoldsKeyboardFocus(user); }));
    TypeKeys("camera");
    EXPECT_FALSE(MarkShown(Answer::SenderEmail));
    EXPECT_FALSE(MarkShown(Answer::SmtpUser));

    // Back to the errors page the way the user goes: every line fixed, the save page shows.
    wizard_->ShowPage(RecipientsPage);
    WaitFitted();
    Next();
    EXPECT_EQ(Page(), SavePage) << probe_->errorsPageText();
}

// Only the lines that still hold: a fixed field's line is gone when the user comes back.
TEST_F(FieldMarkTest, TheErrorsPageListsOnlyWhatStillHolds)
{
    StartWithMistakes();
    ShowErrorsPage();
    Click(probe_->goToButtons()[2]);  // the PIN
    ASSERT_TRUE(YieldUntil([this] { return HoldsKeyboardFocus(probe_->pinText()); }));
    probe_->pinText()->SelectAll();
    TypeKeys("1234");
    ShowErrorsPage();
    EXPECT_EQ(Unwrapped(probe_->errorsPageText()),
              "There are configuration errors that need be corrected before the file can be saved.\r\n"
              "Go back and fix these errors:\r\n"
              "\r\n- Missing a valid APN for your cellular account"
              "\r\n- Missing the SMTP sender email address and user name. Must include at least one."
              "\r\n- Email address #1 is not a valid email address");
    EXPECT_EQ(probe_->goToButtons().size(), 3u);
}

// Tab out of a field with a value that can never work: the field is marked and its reason
// shows beside it at once, while the keyboard goes on to the next field; no box stops the
// user (an unexpected dialog fails the test). A field left blank may still be filled in.
TEST_F(FieldMarkTest, LeavingAFieldWhoseValueCanNeverWorkSaysWhyAtOnce)
{
    CellConfig record = ValidRecord();
    UseWorkingCopy(record);
    StartEditable();
    RestPointerOnPictures();
    struct Case
    {
        FieldOnPage field;
        Answer answer;
        const char* typed;
        const char* reason;  // empty: nothing is said
    };
    const Case cases[] = {
        {{"sender", &WizardProbe::senderEmailText, SmtpServerPage},
         Answer::SenderEmail,
         "camera.example.com",
         "Sender email address is not a valid email address"},
        {{"port", &WizardProbe::smtpPortText, SmtpServerPage}, Answer::SmtpPort, "0", kPortReason},
        {{"PIN", &WizardProbe::pinText, SimPinPage}, Answer::Pin, "123", kPinReason},
        {{"recipient", &WizardProbe::recipientEmail1Text, RecipientsPage},
         Answer::RecipientEmail1,
         "me@example.com",
         ""},
        {{"server left blank", &WizardProbe::smtpServerText, SmtpServerPage}, Answer::SmtpServer, "", ""},
        // Marked, though the checks before saving let them pass as they always have
        {{"APN", &WizardProbe::apnText, ApnSettingsPage},
         Answer::Apn,
         "internet ~!x",
         "The APN is no name the camera can use: labels of letters, digits and hyphens, separated by dots"},
        {{"server", &WizardProbe::smtpServerText, SmtpServerPage},
         Answer::SmtpServer,
         "smtp server,example",
         "The SMTP server address is neither a host name nor an IP address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.name);
        wxTextCtrl* field = Focus(c.field);
        TypeKeys(c.typed);
        EXPECT_FALSE(MarkShown(c.answer)) << "marked while typing";
        wxUIActionSimulator().Char(WXK_TAB);
        ASSERT_TRUE(YieldUntil([field] { return !HoldsKeyboardFocus(field); }));
        Settle();
        if (*c.reason) {
            EXPECT_TRUE(YieldUntil([&] { return HintAt(field) == c.reason; }))
                << "the hint says \"" << HintAt(field) << "\"";
            EXPECT_TRUE(MarkShown(c.answer));
            EXPECT_EQ(probe_->mark(c.answer)->Icon()->GetToolTipText(), c.reason);
            EXPECT_EQ(AccessibleDescriptionOf(field), c.reason);
            EXPECT_TRUE(IsMarked(probe_->caption(c.answer)));
        } else {
            EXPECT_FALSE(MarkShown(c.answer));
            EXPECT_EQ(HintAt(field), "");
        }
        EXPECT_EQ(Page(), c.field.page) << "the user is not stopped";
    }
    // The checks at the end are those of before: the port left at 0 is still reported missing.
    wizard_->ShowPage(RecipientsPage);
    WaitFitted();
    Next();
    ASSERT_EQ(Page(), ErrorsPage);
    EXPECT_TRUE(probe_->errorsPageText().Contains("Missing the SMTP server port"));
    EXPECT_FALSE(probe_->errorsPageText().Contains("APN is no name")) << probe_->errorsPageText();
    EXPECT_FALSE(probe_->errorsPageText().Contains("host name")) << probe_->errorsPageText();
}

// The caption red against the page as drawn, in the theme the tests run in: 4.5:1 at least,
// and that red is what the caption's letters show.
TEST_F(FieldMarkTest, TheCaptionRedReadsAtLeast45To1OnThePage)
{
    CellConfig record = ValidRecord();
    record.carrierApn[0] = '\0';
    record.smtpServer[0] = '\0';
    UseWorkingCopy(record);
    StartEditable();
    RestPointerOnPictures();
    ASSERT_FALSE(wizard_->Validate());
    for (Answer answer : {Answer::Apn, Answer::SmtpServer}) {
        wxStaticText* caption = probe_->caption(answer);
        wizard_->ShowPage(RowOf(answer).page);
        WaitFitted();
        ASSERT_TRUE(YieldUntil([caption] { return caption->IsShownOnScreen(); }));
        Settle();
        const wxColour red = caption->GetForegroundColour();
        const Rgb mark{red.Red(), red.Green(), red.Blue()};
        // The page just left of the caption, and the caption's letters, in the screen's pixels
        const double scale = caption->GetContentScaleFactor();
        const wxRect logical = caption->GetScreenRect();
        const wxRect r(wxRound(logical.x * scale), wxRound(logical.y * scale), wxRound(logical.width * scale),
                       wxRound(logical.height * scale));
        const wxImage page = GrabScreen(wxRect(r.GetLeft() - 4, r.GetTop() + r.GetHeight() / 2, 1, 1));
        ASSERT_TRUE(page.IsOk());
        const Rgb background{page.GetRed(0, 0), page.GetGreen(0, 0), page.GetBlue(0, 0)};
        const double ratio = ContrastRatio(mark, background);
        std::cout << "[ contrast ] " << RowOf(answer).key << ": caption " << red.GetAsString(wxC2S_HTML_SYNTAX)
                  << " on page "
                  << wxColour(background.red, background.green, background.blue).GetAsString(wxC2S_HTML_SYNTAX) << ": "
                  << ratio << ":1\n";
        EXPECT_GE(ratio, kReadableContrast);
        bool drawn = false;
        EXPECT_TRUE(YieldUntil([&] {
            const wxImage letters = GrabScreen(r);
            for (int y = 0; y < letters.GetHeight() && !drawn; ++y)
                for (int x = 0; x < letters.GetWidth() && !drawn; ++x)
                    drawn = std::abs(letters.GetRed(x, y) - mark.red) <= 8 &&
                            std::abs(letters.GetGreen(x, y) - mark.green) <= 8 &&
                            std::abs(letters.GetBlue(x, y) - mark.blue) <= 8;
            return drawn;
        })) << "the caption is not drawn in its red";
    }
}
}  // namespace
