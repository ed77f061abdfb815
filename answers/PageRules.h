#pragma once
// The wizard's route and button row as data: which page follows which, decided only by the
// page shown and the few answers that steer the route, and what each page offers.

#include "answers/WizardPage.h"

#include <cstdint>

// The answers that decide which pages are skipped; nothing else steers the route.
struct RouteAnswers
{
    bool simIncluded = false;  // "Included with the camera from Brantel"
    bool countryOther = true;  // country "Other": no carrier to suggest settings for
    bool suggestedYes = true;  // the suggested carrier settings are accepted
    bool smtp = true;          // "Email with SMTP"; otherwise the MMS route of a loaded record
};

// Where Next leads: a page, or the checks that choose between SavePage and ErrorsPage.
struct NextStep
{
    bool validate = false;
    std::uint16_t page = WelcomePage;  // the next page; with validate, the page the checks run from

    bool operator==(const NextStep& o) const { return validate == o.validate && page == o.page; }
};

// Next from `page`. A page where Next is never offered (11, 12, 15) leads to itself.
NextStep nextPage(std::uint16_t page, const RouteAnswers& answers);
// The page that ends the route: SavePage when the checks passed, else ErrorsPage.
std::uint16_t pageAfterValidation(bool passed);
// Back from `page`. WelcomePage, where Back is hidden, leads to itself.
std::uint16_t previousPage(std::uint16_t page, const RouteAnswers& answers);

// What the button row shows on one page; Cancel is shown on every page.
struct PageButtons
{
    bool backShown;
    bool nextShown;
    bool nextEnabled;
    bool okShown;  // OK's enabled state is the run's, not the page's
    const char* cancelLabel;
};

const PageButtons& buttonsForPage(std::uint16_t page);

// The companion app picture replaces the camera photo on ConnectAppPage only.
bool showsConnectAppPicture(std::uint16_t page);
// The "MMS Settings" group: on OtherDeliveryPage when the loaded record asked for MMS.
bool showsMmsGroup(std::uint16_t page, bool smtpSelected, bool mmsSelected);

// Whether leaving (Cancel, Escape, the close box) asks before throwing answers away: only
// where OK could still save them. A read-only run saves nothing, and the road of a SIM from
// Brantel ends on ConnectAppPage, which has no OK.
bool leavingAsksFirst(std::uint16_t page, bool editableRun, bool answersChanged);
