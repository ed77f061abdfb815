// Typed input through real keystrokes: every field stops at its record field's width and
// refuses what its filter does not admit.
#include "Keyboard.h"
#include "WizardFixture.h"

#include <wx/textctrl.h>
#include <wx/utils.h>

#include <functional>
#include <string>

namespace
{
// Types text into the wizard's fields key by key and compares what stays in each with the text
// expected. A table gives every field's name, its accessor on the probe, its page, the keys to
// send and the expected result, and all three tests walk that table. For the two typing tests the
// fixture starts the wizard once, then shows a row's page, empties the field, waits for focus and
// sends the keys. The third test reads the window style and types nothing.
struct TypingCase
{
    const char* field;
    // Holds a pointer to a member function of the probe, so the table can be built before a probe
    // exists; the control is looked up when a test calls this with its own probe.
    std::function<wxTextCtrl*(const WizardProbe&)> control;
    int page;
    std::string typed;  // UTF-8
    // What must be left after both filter and length limit. For "4x6+5 87" the letter, plus sign
    // and space go, leaving 46587; for 31 letters in a 30-character field the last one goes.
    std::string expected;
};

// The count must not be negative: the cast would turn it into a huge size. Most rows pass one more
// than the field holds, such as 31 typed and 30 kept.
std::string Repeat(char c, int n)
{
    return std::string(static_cast<std::size_t>(n), c);
}

// clang-format off
const TypingCase kCases[] = {
    {"APN",                  &WizardProbe::apnText,                 5,  Repeat('a', 31), Repeat('a', 30)},
    {"APN user name",        &WizardProbe::apnUserText,             5,  Repeat('u', 21), Repeat('u', 20)},
    {"APN password",         &WizardProbe::apnPasswordText,         5,  "Pass word+1" + Repeat('p', 10), "Pass word+1" + Repeat('p', 9)},
    {"PIN",                  &WizardProbe::pinText,                 6,  "12a3b4+5678", "12345678"},
    {"SMTP server",          &WizardProbe::smtpServerText,          8,  Repeat('s', 65), Repeat('s', 64)},
    {"SMTP port",            &WizardProbe::smtpPortText,            8,  "4x6+5 87", "46587"},
    {"sender address",       &WizardProbe::senderEmailText,         8,  Repeat('e', 37), Repeat('e', 36)},
    {"account user name",    &WizardProbe::smtpUserText,            8,  "Me@Example.com", "Me@Example.com"},
    {"SMTP password",        &WizardProbe::smtpPasswordText,        8,  Repeat('w', 37), Repeat('w', 36)},
    {"recipient #1",         &WizardProbe::recipientEmail1Text,     9,  Repeat('r', 37), Repeat('r', 36)},
    {"recipient #2",         &WizardProbe::recipientEmail2Text,     9,  Repeat('t', 37), Repeat('t', 36)},
    {"MMS APN",              &WizardProbe::mmsApnText,              10, Repeat('m', 31), Repeat('m', 30)},
    {"MMS user name",        &WizardProbe::mmsUserText,             10, Repeat('n', 21), Repeat('n', 20)},
    {"MMS password",         &WizardProbe::mmsPasswordText,         10, Repeat('o', 21), Repeat('o', 20)},
    {"MMSC",                 &WizardProbe::mmscText,                10, Repeat('c', 65), Repeat('c', 64)},
    {"MMS proxy address",    &WizardProbe::mmsProxyAddressText,     10, Repeat('x', 65), Repeat('x', 64)},
    {"MMS proxy port",       &WizardProbe::mmsProxyPortText,        10, "80a8+0", "8080"},
    {"MMS recipient #1",     &WizardProbe::mmsRecipientEmail1Text,  10, Repeat('y', 37), Repeat('y', 36)},
    {"MMS recipient #2",     &WizardProbe::mmsRecipientEmail2Text,  10, Repeat('z', 37), Repeat('z', 36)},
    {"MMS mobile #1",        &WizardProbe::mmsRecipientMobile1Text, 10, "+1 (555) 010-0000x", "+1 (555) 010-000"},
    {"MMS mobile #2",        &WizardProbe::mmsRecipientMobile2Text, 10, "+1 (555) 010-0000 x 12345", "+155501000001234"},
};
// clang-format on

class WizardTypingTest : public WizardTest
{
protected:
    // Types into the field as keystrokes, letting it react to each.
    void Type(wxTextCtrl* field, const wxString& text)
    {
        RestPointerOnPictures();
        field->SetFocus();
        // Keystrokes go to whichever window has the focus, so none are sent before the field has
        // it. A failed assertion leaves just this helper; the calling test goes on to its
        // comparison.
        ASSERT_TRUE(YieldUntil([field] { return wxWindow::FindFocus() == field; }));
        TypeKeystrokes(text);
    }

    void StartWithMmsGroup()
    {
        // The record has to be complete before it becomes the working copy, and that must be in
        // place before the wizard starts.
        CellConfig record = ValidRecord();
        record.deliveryFlags = kDeliveryMmsBit;  // so that page 10 shows the MMS group
        UseWorkingCopy(record);
        StartEditable();
    }

    wxTextCtrl* Show(const TypingCase& c)
    {
        // Jumps straight to the row's page instead of pressing Next through those before it, so
        // rows can be in any page order.
        wizard_->ShowPage(static_cast<std::uint16_t>(c.page));
        WaitFitted();
        wxTextCtrl* field = c.control(*probe_);
        // Unlike SetValue, ChangeValue sends no text event. Starting empty matters because text
        // left from the record would count towards the length limit.
        field->ChangeValue(wxString());
        return field;
    }
};

TEST_F(WizardTypingTest, FieldsKeepToTheirLengthAndFilter)
{
    StartWithMmsGroup();
    for (const TypingCase& c : kCases) {
        SCOPED_TRACE(c.field);
        wxTextCtrl* field = Show(c);
        Type(field, wxString::FromUTF8(c.typed));
        const wxString expected = wxString::FromUTF8(c.expected);
        // The keys are handled as events, so the text may lag behind the typing. The result of the
        // wait is ignored because the comparison after it fails with the actual text.
        YieldUntil([&] { return field->GetValue() == expected; }, 1000);
        EXPECT_EQ(field->GetValue(), expected);
    }
}
// A character above code 127 is refused wherever it is typed; the keys around it are not.
TEST_F(WizardTypingTest, EveryFieldRefusesCharactersBeyondAscii)
{
    StartWithMmsGroup();
    for (const TypingCase& c : kCases) {
        SCOPED_TRACE(c.field);
        wxTextCtrl* field = Show(c);
        // The literal is split because a hex escape takes every hex digit after it: \xAC followed
        // directly by 2 would be read as one escape. Digits surround the two refused characters
        // since the number fields admit them too, so one expected text, 12, serves all rows.
        Type(field, wxString::FromUTF8("1\xC3\xA9\xE2\x82\xAC"
                                       "2"));  // 1, e acute, euro sign, 2
        YieldUntil([&] { return field->GetValue() == "12"; }, 1000);
        EXPECT_EQ(field->GetValue(), "12");
    }
}

// Both sides are compared for each row, so the test also fails if the APN or MMS password becomes
// masked, not just if the SMTP password loses its mask.
TEST_F(WizardTypingTest, OnlyTheSmtpPasswordIsMasked)
{
    StartWithMmsGroup();
    for (const TypingCase& c : kCases)
        EXPECT_EQ(c.control(*probe_)->HasFlag(wxTE_PASSWORD), c.control(*probe_) == probe_->smtpPasswordText())
            << c.field;
}
}  // namespace
