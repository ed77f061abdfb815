// Linux only: X11 pastes the primary selection on a middle click. The field inserts that
// text by itself, as it does a dropped text, and the filter cleans up after it.
#include "FieldInput.h"

namespace
{
TEST_F(FieldInputTest, AMiddleClickPasteGoesThroughTheFilterToo)
{
    StartWithMmsGroup();
    wxTextCtrl* mobile = Focus({"recipient mobile #2", &WizardProbe::mmsRecipientMobile2Text, 10});
    TypeKeys("555");
    ASSERT_TRUE(YieldUntil([mobile] { return mobile->GetValue() == "555"; }, 1000));

    wxTheClipboard->UsePrimarySelection(true);
    {
        wxClipboardLocker open;
        ASSERT_FALSE(!open);
        ASSERT_TRUE(wxTheClipboard->SetData(new wxTextDataObject("-0100 x")));
    }
    wxTheClipboard->UsePrimarySelection(false);

    // Inside the field, right of its text: the text goes in at its end.
    const wxRect r = mobile->GetScreenRect();
    const wxPoint target(r.GetRight() - 8, r.GetTop() + r.GetHeight() / 2);
    wxUIActionSimulator sim;
    sim.MouseMove(target);
    ASSERT_TRUE(YieldUntil([target] { return wxGetMousePosition() == target; }));
    sim.MouseClick(wxMOUSE_BTN_MIDDLE);

    EXPECT_TRUE(YieldUntil([mobile] { return mobile->GetValue() == "5550100"; }, 2000))
        << mobile->GetValue();
    EXPECT_TRUE(YieldUntil([mobile] { return HintAt(mobile) == kPhoneHint; }, 1000))
        << HintAt(mobile);
    EXPECT_EQ(mobile->GetInsertionPoint(), 7);
}
}  // namespace
