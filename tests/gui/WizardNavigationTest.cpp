// Page navigation through the frame's own buttons: the routes the answers choose, the button
// row and pictures by page, the carriers offered per country, pre-filled carrier settings,
// the MMS route of a loaded record, the read-only run and the focus after a page change.
#include "WizardFixture.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <map>
#include <vector>

namespace
{
using Pages = std::vector<int>;

// Helpers shared by the navigation tests. They press the frame's buttons through the fixture and
// read the result from the live controls, so a test sees the page number, the button row and the
// panels as a user would. The fixture's probe_ can be used once StartEditable() or StartReadOnly()
// has run.
class WizardNavigationTest : public WizardTest
{
protected:
    // Walks Next from the current page, doing each page's action first; returns the pages
    // seen until Next is no longer offered.
    Pages WalkNext(const std::map<int, std::function<void()>>& onPage)
    {
        // The start page is recorded before the first step, so a walk of n clicks gives n + 1
        // entries. Next has to be both shown and enabled to go on: the save page hides it, while
        // the errors page shows it disabled, and the walk ends on either. The bound of 14 clicks
        // stops a route that has turned into a loop; the wrong list then fails the comparison
        // instead of hanging the run.
        Pages seen{Page()};
        for (int i = 0; i < 14 && probe_->nextButton()->IsShown() && probe_->nextButton()->IsEnabled(); ++i) {
            // Looked up by the page being left, so an answer is given just before Next acts on it.
            // Actions for pages that the route never reaches, or for its last page, do not run.
            if (auto action = onPage.find(Page()); action != onPage.end())
                action->second();
            Next();
            seen.push_back(Page());
        }
        return seen;
    }

    Pages WalkBack()
    {
        // Back being hidden is the one end condition, which the welcome page meets. No answers are
        // changed on the way, so the list shows how the present answers alone steer Back.
        Pages seen{Page()};
        for (int i = 0; i < 14 && probe_->backButton()->IsShown(); ++i) {
            Back();
            seen.push_back(Page());
        }
        return seen;
    }

    void FillSmtpAnswers()
    {
        // ChangeValue sends no text event, unlike SetValue. The routes that use these answers
        // therefore reach the save page only if the wizard takes the values from the fields
        // themselves.
        probe_->smtpServerText()->ChangeValue("smtp.example.com");
        probe_->senderEmailText()->ChangeValue("camera@example.com");
        probe_->smtpPasswordText()->ChangeValue("secret");
        probe_->smtpPortText()->ChangeValue("465");
    }

    void ExpectButtons(bool back, bool next, bool nextEnabled, bool ok, const wxString& cancel)
    {
        // Cancel has no flag of its own because it must be visible on the tested pages; only its
        // label varies, "Close" on the app page and "Cancel" elsewhere. The enabled state of Next
        // is compared even while it is hidden, so callers pass false for it on the app and save
        // pages.
        EXPECT_EQ(probe_->backButton()->IsShown(), back) << "page " << Page();
        EXPECT_EQ(probe_->nextButton()->IsShown(), next) << "page " << Page();
        EXPECT_EQ(probe_->nextButton()->IsEnabled(), nextEnabled) << "page " << Page();
        EXPECT_EQ(probe_->okButton()->IsShown(), ok) << "page " << Page();
        EXPECT_TRUE(probe_->cancelButton()->IsShown()) << "page " << Page();
        EXPECT_EQ(probe_->cancelButton()->GetLabelText(), cancel) << "page " << Page();
    }

    // Exactly one page panel is shown, the current one (page 10 has no panel).
    void ExpectOnlyCurrentPageShown()
    {
        // Slots without a panel are null and skipped. IsShown() reads the panel's own flag, so a
        // second panel left visible underneath the current one is caught too.
        for (int n = 0; n < kWizardPageSlots; ++n)
            if (wxPanel* page = probe_->pages()[n]) {
                EXPECT_EQ(page->IsShown(), n == Page()) << "panel " << n << " on page " << Page();
            }
        // Page 10 is drawn by the MMS group instead of a panel, so the loop above cannot cover it.
        // The group must be hidden on the other pages.
        EXPECT_EQ(probe_->mmsGroup()->IsShown(), Page() == OtherDeliveryPage);
    }
};

TEST_F(WizardNavigationTest, WelcomePageOffersOnlyNextAndFocusesIt)
{
    StartEditable();
    EXPECT_EQ(Page(), WelcomePage);
    ExpectButtons(false, true, true, false, "Cancel");
    ExpectOnlyCurrentPageShown();
    // Focus may arrive only after pending events have been handled, so it is waited for rather
    // than read once.
    EXPECT_TRUE(YieldUntil([this] { return wxWindow::FindFocus() == probe_->nextButton(); }));
    EXPECT_TRUE(probe_->logoPicture()->IsShown());
    EXPECT_TRUE(probe_->cameraPicture()->IsShown());
    EXPECT_FALSE(probe_->connectPicture()->IsShown());
}

TEST_F(WizardNavigationTest, SimFromBrantelLeadsToTheAppPageAndBack)
{
    StartEditable();
    Next();
    ClickRadio(probe_->simIncludedRadio());
    Next();
    ASSERT_EQ(Page(), ConnectAppPage);
    // This page is a dead end: neither Next nor OK is offered, Cancel reads "Close", and the focus
    // falls to Back as the way on.
    ExpectButtons(true, false, false, false, "Close");
    ExpectOnlyCurrentPageShown();
    EXPECT_FALSE(probe_->cameraPicture()->IsShown());
    EXPECT_TRUE(probe_->connectPicture()->IsShown());
    EXPECT_TRUE(probe_->logoPicture()->IsShown());
    EXPECT_TRUE(YieldUntil([this] { return wxWindow::FindFocus() == probe_->backButton(); }));

    // Going back has to undo what the app page changed: Next returns, the label is "Cancel" again
    // and the camera picture replaces the connect picture.
    Back();
    EXPECT_EQ(Page(), SimSourcePage);
    ExpectButtons(true, true, true, false, "Cancel");
    EXPECT_TRUE(probe_->cameraPicture()->IsShown());
    EXPECT_FALSE(probe_->connectPicture()->IsShown());
}

// Each route of the answers, forward to its end with Next and back to the start with Back.
TEST_F(WizardNavigationTest, EveryRouteForwardAndBack)
{
    // One walk through the wizard: the answers to give, keyed by the page they are given on, and
    // the pages expected in both directions. The back list can differ from the reversed forward
    // list, as a declined suggestion shows.
    struct Route
    {
        const char* name;
        std::map<int, std::function<void()>> actions;
        Pages forward;
        Pages back;
    };
    // The order of the routes matters, since they run in one wizard and answers stay between them.
    // The first needs the untouched defaults. The second fills in the SMTP and recipient answers,
    // which the third relies on to end at page 12 rather than 11. The third goes forward over 4
    // and 5 but back from 5 straight to 3. The fourth clicks no carrier, because choosing a new
    // country already selects Other.
    const Route routes[] = {
        {"country Other: carrier pages skipped, checks fail on the empty APN",
         {},
         {0, 1, 2, 5, 6, 7, 8, 9, 11},
         {11, 9, 8, 7, 6, 5, 2, 1, 0}},
        {"listed carrier, suggestion accepted, every answer given",
         {{2, [this] { ClickRadio(probe_->countryRadios()[2]); }},
          {3, [this] { ClickRadio(probe_->carrierRadios()[10]); }},
          {8, [this] { FillSmtpAnswers(); }},
          {9, [this] { probe_->recipientEmail1Text()->ChangeValue("me@example.com"); }}},
         {0, 1, 2, 3, 4, 6, 7, 8, 9, 12},
         {12, 9, 8, 7, 6, 4, 3, 2, 1, 0}},
        {"listed carrier, suggestion declined on its page (e-mail answers kept)",
         {{2, [this] { ClickRadio(probe_->countryRadios()[1]); }},
          {3, [this] { ClickRadio(probe_->carrierRadios()[6]); }},
          {4, [this] { ClickRadio(probe_->suggestedNoRadio()); }}},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12},
         {12, 9, 8, 7, 6, 5, 3, 2, 1, 0}},
        {"carrier Other of a listed country",
         {{2, [this] { ClickRadio(probe_->countryRadios()[3]); }}},
         {0, 1, 2, 3, 5, 6, 7, 8, 9, 11},
         {11, 9, 8, 7, 6, 5, 3, 2, 1, 0}},
    };
    // Started once for all routes. Each walk back ends on page 0, which is where the next walk
    // forward begins.
    StartEditable();
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        EXPECT_EQ(WalkNext(route.actions), route.forward);
        ExpectOnlyCurrentPageShown();
        EXPECT_EQ(WalkBack(), route.back);
    }
}

TEST_F(WizardNavigationTest, CarrierPageOffersTheChosenCountrysCarriers)
{
    // A country's radio index with the indexes of the carriers it should offer, in ascending order
    // because they are collected that way. Index 0, Other, belongs to each list.
    struct Case
    {
        int country;
        std::vector<int> carriers;
    };
    const Case cases[] = {
        {2, {0, 8, 9, 10, 11, 12}},  // Canada
        {3, {0, 1, 2, 3, 4, 5}},     // United States
        {1, {0, 6, 7}},              // Australia
    };
    StartEditable();
    // Two steps lead from the welcome page over the SIM source page to the country page, where the
    // loop expects to start.
    Next();
    Next();
    for (const Case& c : cases) {
        ClickRadio(probe_->countryRadios()[c.country]);
        Next();
        ASSERT_EQ(Page(), CarrierPage);
        std::vector<int> shown;
        // Goes through all carriers, not just the expected ones, so one left visible from the
        // previous country also fails the comparison.
        for (int j = 0; j < kCarrierCount; ++j)
            if (probe_->carrierRadios()[j]->IsShown())
                shown.push_back(j);
        EXPECT_EQ(shown, c.carriers) << "country " << c.country;
        EXPECT_TRUE(probe_->carrierRadios()[0]->GetValue()) << "a new country starts at Other";
        // Leaves a carrier other than Other selected before the country changes. Without it the
        // check for Other in the next round would pass even if nothing were reset: after Canada
        // carrier 12 is selected, and the United States must still open at 0.
        ClickRadio(probe_->carrierRadios()[c.carriers.back()]);
        Back();
    }
}

TEST_F(WizardNavigationTest, VerizonPrefillsItsSettingsAndSkipsTheCarrierSettingsPage)
{
    StartEditable();
    NextUntil(CountryPage);
    ClickRadio(probe_->countryRadios()[3]);
    Next();
    ClickRadio(probe_->carrierRadios()[5]);
    // The click alone has to fill the fields. They belong to page 5, which is not shown at this
    // point and is skipped afterwards, so no visit to that page could fill them.
    EXPECT_EQ(probe_->apnText()->GetValue(), "vzwinternet");
    EXPECT_EQ(probe_->apnUserText()->GetValue(), "");
    EXPECT_EQ(probe_->apnPasswordText()->GetValue(), "");
    EXPECT_TRUE(probe_->suggestedYesRadio()->GetValue());
    Next();
    ASSERT_EQ(Page(), SuggestedSettingsPage);
    EXPECT_EQ(probe_->suggestedApnLabel()->GetLabel(), "APN: vzwinternet");
    // With the suggestion accepted, Next goes from page 4 to 6 and passes over the settings page.
    Next();
    EXPECT_EQ(Page(), SimPinPage);
}

TEST_F(WizardNavigationTest, CountryOtherEmptiesTheCarrierSettingsAndSkipsToThem)
{
    StartEditable();
    NextUntil(CountryPage);
    ClickRadio(probe_->countryRadios()[3]);
    Next();
    ClickRadio(probe_->carrierRadios()[4]);  // T-Mobile fills the APN
    // Asserted so that the empty fields checked further down prove a reset and not merely a field
    // that was never filled.
    ASSERT_EQ(probe_->apnText()->GetValue(), "fast.t-mobile.com");
    Back();
    // Choosing Other must at once reset the two later answers: the carrier to Other and the
    // suggestion to No. That is why Next then goes from page 2 straight to 5.
    ClickRadio(probe_->countryRadios()[0]);
    EXPECT_TRUE(probe_->carrierRadios()[0]->GetValue());
    EXPECT_TRUE(probe_->suggestedNoRadio()->GetValue());
    Next();
    ASSERT_EQ(Page(), ApnSettingsPage);
    EXPECT_EQ(probe_->apnText()->GetValue(), "");
    EXPECT_EQ(probe_->apnUserText()->GetValue(), "");
    EXPECT_EQ(probe_->apnPasswordText()->GetValue(), "");
    EXPECT_TRUE(probe_->apnIntroText()->IsShown());
    EXPECT_TRUE(probe_->apnText()->IsEnabled());
    // Back has to skip the carrier and suggestion pages as well, since neither applies without a
    // listed country.
    Back();
    EXPECT_EQ(Page(), CountryPage);
}

TEST_F(WizardNavigationTest, DecliningTheSuggestionLeadsToTheSettingsAndBackToTheCarrier)
{
    StartEditable();
    NextUntil(CountryPage);
    ClickRadio(probe_->countryRadios()[2]);
    Next();
    ClickRadio(probe_->carrierRadios()[10]);
    Next();
    ASSERT_EQ(Page(), SuggestedSettingsPage);
    ClickRadio(probe_->suggestedNoRadio());
    Next();
    ASSERT_EQ(Page(), ApnSettingsPage);
    EXPECT_TRUE(probe_->apnIntroText()->IsShown());
    // Declining keeps the carrier's values in the fields, so the user corrects the suggestion
    // instead of starting from nothing.
    EXPECT_EQ(probe_->apnText()->GetValue(), "ltemobile.apn");
    // Back passes over the suggestion page and returns to page 3, although the way forward went
    // through page 4.
    Back();
    EXPECT_EQ(Page(), CarrierPage);
}

// The loaded record asks for MMS: the hidden MMS radio steers page 7 to the MMS group.
TEST_F(WizardNavigationTest, MmsRecordRoutesThroughTheMmsGroup)
{
    CellConfig record = ValidRecord();
    // Assigned rather than added, so MMS is the record's sole delivery flag. The record has to be
    // in place before StartEditable(), which is when the radios take their values from it.
    record.deliveryFlags = kDeliveryMmsBit;
    UseWorkingCopy(record);
    StartEditable();
    ASSERT_TRUE(probe_->mmsRadio()->GetValue());

    NextUntil(DeliveryPage);
    // The user sees the e-mail radio unselected with no visible alternative; the selected MMS
    // radio stays hidden and still decides the route.
    EXPECT_TRUE(probe_->smtpRadio()->IsShown());
    EXPECT_FALSE(probe_->smtpRadio()->GetValue());
    EXPECT_FALSE(probe_->mmsRadio()->IsShown());
    Next();
    ASSERT_EQ(Page(), OtherDeliveryPage);
    ExpectOnlyCurrentPageShown();
    ExpectButtons(true, true, true, false, "Cancel");
    for (int r = 0; r < kMmsRowCount; ++r) {
        EXPECT_TRUE(probe_->mmsLabels()[r]->IsShown()) << "row " << r;
        EXPECT_TRUE(probe_->mmsFields()[r]->IsShown()) << "row " << r;
    }
    // Leaving page 10 must hide the group too, because it is not part of a page panel that would
    // disappear with the page.
    Back();
    EXPECT_EQ(Page(), DeliveryPage);
    EXPECT_FALSE(probe_->mmsGroup()->IsShown());
    Next();
    Next();
    EXPECT_EQ(Page(), SavePage);  // the APN is all that is checked for MMS
    Back();
    EXPECT_EQ(Page(), OtherDeliveryPage);
}

TEST_F(WizardNavigationTest, ChoosingEmailOnTheDeliveryPageLeavesTheMmsRoute)
{
    CellConfig record = ValidRecord();
    record.deliveryFlags = kDeliveryMmsBit;
    UseWorkingCopy(record);
    StartEditable();
    NextUntil(DeliveryPage);
    // Selecting e-mail clears the hidden MMS radio of the same group, so Next leads to page 8
    // instead of 10.
    ClickRadio(probe_->smtpRadio());
    Next();
    EXPECT_EQ(Page(), SmtpServerPage);
    // Two steps, over the recipients page to the save page, without typing anything: the e-mail
    // answers of ValidRecord() pass the checks as they are.
    Next();
    Next();
    EXPECT_EQ(Page(), SavePage);
    // Back has to follow the new route to page 9, not the MMS group that the loaded record asked
    // for.
    Back();
    EXPECT_EQ(Page(), RecipientsPage);
}

TEST_F(WizardNavigationTest, FailedChecksShowTheReportWithNextDisabled)
{
    // No record is supplied, so the wizard runs on its defaults, with country Other and an empty
    // APN, and the checks on leaving the recipients page fail.
    StartEditable();
    NextUntil(RecipientsPage);
    Next();
    ASSERT_EQ(Page(), ErrorsPage);
    ExpectButtons(true, true, false, false, "Cancel");
    EXPECT_TRUE(probe_->errorsPageText().Contains("Missing a valid APN"));
    // The keyboard starts on the first line's way to its field.
    ASSERT_FALSE(probe_->goToButtons().empty());
    EXPECT_TRUE(YieldUntil([this] { return wxWindow::FindFocus() == probe_->goToButtons()[0]; }));
    Back();
    EXPECT_EQ(Page(), RecipientsPage);
}

TEST_F(WizardNavigationTest, SavePageOffersOkAndFocusesIt)
{
    UseWorkingCopy(ValidRecord());
    StartEditable();
    NextUntil(SavePage);
    // OK takes the place of Next here, and the focus goes to it once it is enabled.
    ExpectButtons(true, false, false, true, "Cancel");
    EXPECT_TRUE(probe_->okButton()->IsEnabled());
    EXPECT_TRUE(YieldUntil([this] { return wxWindow::FindFocus() == probe_->okButton(); }));
}

// A read-only run shows the answers greyed, and only the answers; the pages can still be walked.
TEST_F(WizardNavigationTest, ReadOnlyRunGreysEveryAnswerButStillWalks)
{
    UseWorkingCopy(ValidRecord());
    StartReadOnly();
    // A sample of the input controls from the different pages, including some on pages that this
    // walk does not visit, such as the carrier settings and the MMS fields. They must be disabled
    // wherever the user is.
    const std::vector<wxWindow*> answers = {
        probe_->simFromCarrierRadio(), probe_->simIncludedRadio(),    probe_->countryRadios()[0],
        probe_->countryRadios()[3],    probe_->carrierRadios()[0],    probe_->carrierRadios()[5],
        probe_->suggestedYesRadio(),   probe_->suggestedNoRadio(),    probe_->apnText(),
        probe_->apnUserText(),         probe_->apnPasswordText(),     probe_->pinText(),
        probe_->smtpRadio(),           probe_->smtpServerText(),      probe_->smtpPortText(),
        probe_->smtpSecurityChoice(),  probe_->senderEmailText(),     probe_->smtpUserText(),
        probe_->smtpPasswordText(),    probe_->recipientEmail1Text(), probe_->recipientEmail2Text(),
        probe_->mmsApnText(),          probe_->mmsContextChoice(),    probe_->mmsRecipientMobile2Text(),
    };
    // Only the answers: titles, explanations and captions keep the look that reads.
    std::vector<wxWindow*> texts = {
        probe_->suggestedText(),   probe_->suggestedApnLabel(), probe_->apnIntroText(),
        probe_->apnLabel(),        probe_->apnUserLabel(),      probe_->pinIntroText(),
        probe_->pinLabel(),        probe_->smtpText(),          probe_->smtpIntroText(),
        probe_->serverInfoLabel(), probe_->logonInfoLabel(),    probe_->smtpServerLabel(),
        probe_->smtpPortLabel(),   probe_->smtpSecurityLabel(), probe_->recipientEmail1Label(),
        probe_->saveText(),
    };
    // Page slots without a title hold null and are left out.
    for (wxStaticText* title : probe_->titles())
        if (title)
            texts.push_back(title);
    EXPECT_FALSE(probe_->okButton()->IsEnabled());
    Pages seen{Page()};
    // The loop is written out instead of using WalkNext() because the whole set of controls is
    // checked again after each step: a page change must not enable an answer or grey a text.
    while (probe_->nextButton()->IsShown() && seen.size() < 14) {
        Next();
        seen.push_back(Page());
        for (wxWindow* w : answers)
            EXPECT_FALSE(w->IsEnabled()) << w->GetName() << " on page " << Page();
        // IsThisEnabled() reads the control's own state and ignores its parents, whereas
        // IsEnabled() above is also false when a parent is disabled.
        for (wxWindow* w : texts)
            EXPECT_TRUE(w->IsThisEnabled()) << w->GetLabel() << " greyed on page " << Page();
    }
    EXPECT_EQ(seen, (Pages{0, 1, 2, 3, 4, 6, 7, 8, 9, 12}));
    EXPECT_TRUE(probe_->okButton()->IsShown());
    // The save page shows OK as usual but leaves it disabled, so the focus goes to Back instead.
    EXPECT_FALSE(probe_->okButton()->IsEnabled());
    EXPECT_TRUE(YieldUntil([this] { return wxWindow::FindFocus() == probe_->backButton(); }));
    Back();
    EXPECT_EQ(Page(), RecipientsPage);
}
}  // namespace
