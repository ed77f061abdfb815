// "Eject the card after saving": checked at first, remembered between runs, greyed in a
// read-only run; the notice after saving says when the card can be removed. On simulated
// cards, a card folder that is there ejects.
#include "CardEjectTest.h"

namespace
{
TEST_F(CardEjectTest, TheSavePageOffersToEjectCheckedAtFirst)
{
    UseWorkingCopy(ValidRecord());
    StartEditable();
    wxCheckBox* check = ShowSavePage();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetLabel(), "Eject the card after saving");
    EXPECT_TRUE(check->GetValue());
    EXPECT_TRUE(check->IsEnabled());
    ASSERT_TRUE(YieldUntil([check] { return check->IsShownOnScreen(); }));
    EXPECT_GT(check->GetPosition().y, probe_->saveText()->GetRect().GetBottom()) << "below the text";
    EXPECT_TRUE(check->GetParent()->GetClientRect().Contains(check->GetRect())) << "not cut off";

    SaveExpecting(kNoticeText + kEjectedLine);
    EXPECT_TRUE(wxFileExists(card_ + "/BRANTEL/LP2CEL.CFG"));
}

TEST_F(CardEjectTest, UncheckedTheCardIsLeftInAndTheNextRunRemembers)
{
    UseWorkingCopy(ValidRecord());
    StartEditable();
    wxCheckBox* check = ShowSavePage();
    ClickMark(check);
    ASSERT_TRUE(YieldUntil([check] { return !check->GetValue(); })) << "a click unchecks it";
    SaveExpecting(kNoticeText);
    EXPECT_TRUE(wxFileExists(card_ + "/BRANTEL/LP2CEL.CFG"));

    StartEditable();
    EXPECT_FALSE(ShowSavePage()->GetValue());
    bool eject = true;
    EXPECT_TRUE(probe_->config()->Read("eject", &eject));
    EXPECT_FALSE(eject);

    // Checked again, the next save ejects and the choice flips back.
    ClickMark(probe_->ejectCheck());
    ASSERT_TRUE(YieldUntil([this] { return probe_->ejectCheck()->GetValue(); }));
    SaveExpecting(kNoticeText + kEjectedLine);
    StartEditable();
    EXPECT_TRUE(ShowSavePage()->GetValue());
}

TEST_F(CardEjectTest, AReadOnlyRunCannotAskForIt)
{
    StartReadOnly();
    wxCheckBox* check = ShowSavePage();
    EXPECT_TRUE(check->GetValue());
    EXPECT_FALSE(check->IsEnabled());
}
}  // namespace
