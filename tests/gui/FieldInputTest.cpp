// What the user types or pastes into a field goes through the field's filter; a refused
// character leaves the field as it was, and the user is told why at the field.
#include "FieldInput.h"

#include <wx/popupwin.h>

#include <cstdlib>
#include <cstring>

namespace
{
// The hint's own popup, where the platform shows no note of its own.
wxPopupWindow* HintPopupOf(wxTextCtrl* field)
{
    for (wxWindow* child : field->GetChildren())
        if (auto* popup = dynamic_cast<wxPopupWindow*>(child); popup && popup->IsShown())
            return popup;
    return nullptr;
}

struct InputCase
{
    FieldOnPage field;
    std::string input;  // UTF-8
    std::string expected;
    const char* hint;  // null: nothing refused, no hint
};

// clang-format off
// Each ends on the refused character, so that its hint is still up.
const InputCase kTyped[] = {
    {{"masked SMTP password", &WizardProbe::smtpPasswordText, 8}, "p\xC3\xA4",  "p",    kAsciiHint},
    {{"APN",                  &WizardProbe::apnText, 5},          "caf\xC3\xA9", "caf", kAsciiHint},
    {{"PIN",                  &WizardProbe::pinText, 6},          "12a",        "12",   kDigitsHint},
    {{"SMTP port",            &WizardProbe::smtpPortText, 8},     "65536",      "6553", kPortHint},
    {{"MMS proxy port",       &WizardProbe::mmsProxyPortText, 10}, "8-",        "8",    kDigitsHint},
    {{"recipient mobile #2",  &WizardProbe::mmsRecipientMobile2Text, 10}, "+61-", "+61", kPhoneHint},
};

const InputCase kPasted[] = {
    {{"APN",                  &WizardProbe::apnText, 5},          "caf\xC3\xA9.example", "caf.example", kAsciiHint},
    {{"sender address",       &WizardProbe::senderEmailText, 8},  "me@example.com", "me@example.com", nullptr},
    {{"masked SMTP password", &WizardProbe::smtpPasswordText, 8}, "p\xC3\xA4ss\twort", "psswort", kAsciiHint},
    {{"PIN",                  &WizardProbe::pinText, 6},          "12-34",      "1234",     kDigitsHint},
    {{"PIN, past its length", &WizardProbe::pinText, 6},          "123456789",  "12345678", nullptr},
    {{"SMTP port",            &WizardProbe::smtpPortText, 8},     "-1",         "1",        kDigitsHint},
    {{"MMS proxy port",       &WizardProbe::mmsProxyPortText, 10}, "99999",     "9999",     kPortHint},
    {{"recipient mobile #1",  &WizardProbe::mmsRecipientMobile1Text, 10}, "+1 555-0100", "+1 555-0100", nullptr},
    {{"recipient mobile #2",  &WizardProbe::mmsRecipientMobile2Text, 10}, "+1 555-0100", "+15550100", kPhoneHint},
};
// clang-format on

TEST_F(FieldInputTest, ARefusedKeyLeavesTheFieldAsItWasAndSaysWhyThere)
{
    StartWithMmsGroup();
    for (const InputCase& c : kTyped) {
        SCOPED_TRACE(c.field.name);
        wxTextCtrl* field = Focus(c.field);
        const wxString input = wxString::FromUTF8(c.input);
        TypeKeys(input);
        // The first keystroke of a character the keyboard map lacks can be lost while the X
        // server maps a key for it: the refused key is pressed again until it arrives.
        for (int again = 0; again < 5 && !YieldUntil([&] { return HintAt(field) == c.hint; }, 1500); ++again)
            TypeKeys(input.Last());
        EXPECT_EQ(HintAt(field), c.hint);
        const wxString expected = wxString::FromUTF8(c.expected);
        EXPECT_TRUE(YieldUntil([&] { return field->GetValue() == expected; }, 1000)) << field->GetValue();

        // Nothing else changes: the focus, the caret and the page stay; the next key goes on.
        EXPECT_EQ(wxWindow::FindFocus(), field);
        EXPECT_EQ(field->GetInsertionPoint(), field->GetLastPosition());
        EXPECT_EQ(Page(), c.field.page);
        if (wxPopupWindow* popup = HintPopupOf(field)) {
            // Our own note sits right below the field (or right above it near the bottom),
            // and follows it should the page still settle.
            auto beside = [field, popup] {
                const wxRect f = field->GetScreenRect();
                const wxRect p = popup->GetScreenRect();
                const int below = p.GetTop() - f.GetBottom();
                const int above = f.GetTop() - p.GetBottom();
                return ((below >= 1 && below <= 4) || (above >= 1 && above <= 4)) &&
                       std::abs(p.GetLeft() - f.GetLeft()) <= 2;
            };
            EXPECT_TRUE(popup->IsShownOnScreen());
            EXPECT_TRUE(YieldUntil(beside, 1000))
                << "hint at " << popup->GetScreenRect().GetTop() << ", field " << field->GetScreenRect().GetTop() << "-"
                << field->GetScreenRect().GetBottom();
        }
        TypeKeys("1");
        EXPECT_TRUE(YieldUntil([&] { return field->GetValue() == expected + "1"; }, 1000)) << field->GetValue();
        EXPECT_EQ(HintAt(field), "") << "the hint goes with the next accepted key";
    }
}

TEST_F(FieldInputTest, PastedTextGoesThroughTheSameFilterAsTypedText)
{
    StartWithMmsGroup();
    for (const InputCase& c : kPasted) {
        SCOPED_TRACE(c.field.name);
        wxTextCtrl* field = Focus(c.field);
        PasteKeys(wxString::FromUTF8(c.input));
        const wxString expected = wxString::FromUTF8(c.expected);
        EXPECT_TRUE(YieldUntil([&] { return field->GetValue() == expected; }, 2000)) << field->GetValue();
        const wxString hint = c.hint ? c.hint : "";
        EXPECT_TRUE(YieldUntil([&] { return HintAt(field) == hint; }, 1000)) << HintAt(field);
        EXPECT_EQ(wxWindow::FindFocus(), field);
    }
}

// A paste replaces the selection, as typing does; a paste refused as a whole leaves it.
TEST_F(FieldInputTest, APasteReplacesTheSelectionOnlyWithWhatTheFieldTakes)
{
    StartWithMmsGroup();
    wxTextCtrl* pin = Focus({"PIN", &WizardProbe::pinText, 6});
    TypeKeys("1234");
    pin->SetSelection(1, 3);
    PasteKeys("ab");
    Settle();
    EXPECT_EQ(pin->GetValue(), "1234");
    EXPECT_TRUE(YieldUntil([&] { return HintAt(pin) == kDigitsHint; }, 1000));

    pin->SetSelection(1, 3);
    PasteKeys("x9x");
    EXPECT_TRUE(YieldUntil([&] { return pin->GetValue() == "194"; }, 2000)) << pin->GetValue();
}

// Text the field takes in by itself (a drop, or X11's middle-click paste) shows only as a
// change: the refused characters are taken out again, the user is told, the rest stays.
// (Xvfb's GTK would not paste on a simulated middle click; the field's own insertion stands in.)
TEST_F(FieldInputTest, TextTheFieldTakesInByItselfIsFilteredAfterwards)
{
    StartWithMmsGroup();
    wxTextCtrl* mobile = Focus({"recipient mobile #2", &WizardProbe::mmsRecipientMobile2Text, 10});
    TypeKeys("555");
    ASSERT_TRUE(YieldUntil([mobile] { return mobile->GetValue() == "555"; }, 1000));
    mobile->SetInsertionPointEnd();
    mobile->WriteText("-0100 x");
    EXPECT_TRUE(YieldUntil([mobile] { return mobile->GetValue() == "5550100"; }, 2000)) << mobile->GetValue();
    EXPECT_TRUE(YieldUntil([mobile] { return HintAt(mobile) == kPhoneHint; }, 1000)) << HintAt(mobile);
    EXPECT_EQ(mobile->GetInsertionPoint(), 7);
}

// A value a loaded record put in a field is not filtered, and typing beside it keeps it.
TEST_F(FieldInputTest, ALoadedValueIsKeptWhenTheUserTypesBesideIt)
{
    CellConfig record = ValidRecord();
    record.deliveryFlags = kDeliveryMmsBit;
    std::strcpy(record.recipientMobile2, "555-1234");
    UseWorkingCopy(record);
    StartEditable();
    wizard_->ShowPage(OtherDeliveryPage);
    WaitFitted();
    wxTextCtrl* mobile = probe_->mmsRecipientMobile2Text();
    ASSERT_EQ(mobile->GetValue(), "555-1234");
    mobile->SetFocus();
    ASSERT_TRUE(YieldUntil([mobile] { return wxWindow::FindFocus() == mobile; }));
    mobile->SetInsertionPointEnd();
    TypeKeys("5");
    EXPECT_TRUE(YieldUntil([&] { return mobile->GetValue() == "555-12345"; }, 1000)) << mobile->GetValue();
    EXPECT_EQ(HintAt(mobile), "");
}
}  // namespace
