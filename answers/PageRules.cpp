/*
 * Looks up the wizard's route and buttons in constant tables. nextPage and previousPage scan their
 * table from the top through FirstMatch and take the first row whose page and condition both fit,
 * so a page's When::Always row has to come after its conditional ones. Where the questions end,
 * nextPage returns a request for the checks instead of a new page, and pageAfterValidation turns
 * their result into one.
 */
#include "answers/PageRules.h"

#include "host/Translate.h"

#include <iterator>

namespace
{
// The answer a rule looks at; the first rule of a page whose answer holds decides.
enum class When
{
    Always,
    SimIncluded,
    CountryOther,
    SuggestedYes,
    SuggestedNo,
    Smtp,
};

// Lies outside the 16-bit page numbers, which is why Rule::to is an int. It must be tested before
// the narrowing cast, which would turn it into page 65535.
constexpr int kValidate = -1;

struct Rule
{
    std::uint16_t from;
    When when;
    int to;  // a page, or kValidate
};

// clang-format off
constexpr Rule kNextRules[] = {
    {WelcomePage,           When::Always,       SimSourcePage},
    {SimSourcePage,         When::SimIncluded,  ConnectAppPage},
    {SimSourcePage,         When::Always,       CountryPage},
    {CountryPage,           When::CountryOther, ApnSettingsPage},
    {CountryPage,           When::Always,       CarrierPage},
    {CarrierPage,           When::SuggestedYes, SuggestedSettingsPage},
    {CarrierPage,           When::Always,       ApnSettingsPage},
    {SuggestedSettingsPage, When::SuggestedYes, SimPinPage},
    {SuggestedSettingsPage, When::Always,       ApnSettingsPage},
    {ApnSettingsPage,       When::Always,       SimPinPage},
    {SimPinPage,            When::Always,       DeliveryPage},
    {DeliveryPage,          When::Smtp,         SmtpServerPage},
    {DeliveryPage,          When::Always,       OtherDeliveryPage},
    {SmtpServerPage,        When::Always,       RecipientsPage},
    {RecipientsPage,        When::Always,       kValidate},
    {OtherDeliveryPage,     When::Always,       kValidate},
};

// Back from 5 always returns to the carrier page, also after the suggested settings.
constexpr Rule kBackRules[] = {
    {ErrorsPage,            When::Smtp,         RecipientsPage},
    {ErrorsPage,            When::Always,       OtherDeliveryPage},
    {SavePage,              When::Smtp,         RecipientsPage},
    {SavePage,              When::Always,       OtherDeliveryPage},
    {OtherDeliveryPage,     When::Always,       DeliveryPage},
    {RecipientsPage,        When::Always,       SmtpServerPage},
    {SmtpServerPage,        When::Always,       DeliveryPage},
    {DeliveryPage,          When::Always,       SimPinPage},
    {SimPinPage,            When::SuggestedNo,  ApnSettingsPage},
    {SimPinPage,            When::SuggestedYes, SuggestedSettingsPage},
    {ApnSettingsPage,       When::CountryOther, CountryPage},
    {ApnSettingsPage,       When::Always,       CarrierPage},
    {SuggestedSettingsPage, When::Always,       CarrierPage},
    {CarrierPage,           When::Always,       CountryPage},
    {CountryPage,           When::Always,       SimSourcePage},
    {ConnectAppPage,        When::Always,       SimSourcePage},
    {SimSourcePage,         When::Always,       WelcomePage},
};

// Covers the pages from `first` to `last`, both included; a single page is given twice. The ranges
// compare page numbers, so renumbering the pages can move one into another row.
struct ButtonRow
{
    std::uint16_t first, last;
    PageButtons buttons;
};

constexpr ButtonRow kButtonRows[] = {
    //                            back   next   next on  ok     cancel
    {WelcomePage,   WelcomePage,       {false, true,  true,  false, N_("Cancel")}},
    {SimSourcePage, OtherDeliveryPage, {true,  true,  true,  false, N_("Cancel")}},
    {ErrorsPage,    ErrorsPage,        {true,  true,  false, false, N_("Cancel")}},
    {SavePage,      SavePage,          {true,  false, false, true,  N_("Cancel")}},
    {ConnectAppPage, ConnectAppPage,   {true,  false, false, false, N_("Close")}},
};
// clang-format on

// Page numbers 13 and 14 are never used; should one appear, only Back and Cancel are offered.
constexpr PageButtons kNoPageButtons{true, false, false, false, N_("Cancel")};

// Each condition looks at one answer at most. A value without a case holds for no answers, so its
// rule is passed over.
bool Holds(When when, const RouteAnswers& a)
{
    switch (when) {
    case When::Always:
        return true;
    case When::SimIncluded:
        return a.simIncluded;
    case When::CountryOther:
        return a.countryOther;
    case When::SuggestedYes:
        return a.suggestedYes;
    case When::SuggestedNo:
        return !a.suggestedYes;
    case When::Smtp:
        return a.smtp;
    }
    return false;
}

// Table order is priority. From CarrierPage with suggestedYes set, the SuggestedYes row is met
// first and leads to SuggestedSettingsPage; without it the scan goes on to the Always row and
// ApnSettingsPage. The result points into the constant table, or is null when no row fits, and
// both callers then stay on the page.
template <std::size_t N>
const Rule* FirstMatch(const Rule (&rules)[N], std::uint16_t page, const RouteAnswers& a)
{
    for (const Rule& r : rules)
        if (r.from == page && Holds(r.when, a))
            return &r;
    return nullptr;
}
}  // namespace

NextStep nextPage(std::uint16_t page, const RouteAnswers& answers)
{
    const Rule* rule = FirstMatch(kNextRules, page, answers);
    if (!rule)
        return {false, page};
    // RecipientsPage and OtherDeliveryPage end up here. The page returned is still the current
    // one, since only the checks can tell which comes next.
    if (rule->to == kValidate)
        return {true, page};
    return {false, static_cast<std::uint16_t>(rule->to)};
}

std::uint16_t pageAfterValidation(bool passed)
{
    return passed ? SavePage : ErrorsPage;
}

std::uint16_t previousPage(std::uint16_t page, const RouteAnswers& answers)
{
    // The way back follows from the answers as they are now, not from the pages visited. From
    // SavePage it is RecipientsPage with smtp set and OtherDeliveryPage without, whichever of them
    // was shown before.
    const Rule* rule = FirstMatch(kBackRules, page, answers);
    return rule ? static_cast<std::uint16_t>(rule->to) : page;
}

const PageButtons& buttonsForPage(std::uint16_t page)
{
    // The first row whose range holds the page wins. The reference returned stays valid, as it
    // refers to a constant with static lifetime.
    for (const ButtonRow& row : kButtonRows)
        if (page >= row.first && page <= row.last)
            return row.buttons;
    return kNoPageButtons;
}

bool showsConnectAppPicture(std::uint16_t page)
{
    return page == ConnectAppPage;
}

bool showsMmsGroup(std::uint16_t page, bool smtpSelected, bool mmsSelected)
{
    // SMTP takes precedence: with both selected the group stays hidden.
    return page == OtherDeliveryPage && !smtpSelected && mmsSelected;
}

bool leavingAsksFirst(std::uint16_t page, bool editableRun, bool answersChanged)
{
    return editableRun && answersChanged && page != ConnectAppPage;
}
