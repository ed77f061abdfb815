// The wizard's route: every row of the Next and Back rules, the button row by page, and the
// page sequences a user walks.
#include "answers/PageRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Which answer a rule row depends on; every other answer must not matter.
enum class Answer
{
    // Rows whose outcome no answer changes. AnswersWith then returns the full 16 combinations and
    // ignores the row's `value`.
    None,
    SimIncluded,
    CountryOther,
    SuggestedYes,
    Smtp,
};

// Maps an Answer to the member it stands for. The result is a reference into `a`, so it is valid
// only as long as `a` is.
bool& Field(RouteAnswers& a, Answer which)
{
    switch (which) {
    case Answer::SimIncluded:
        return a.simIncluded;
    case Answer::CountryOther:
        return a.countryOther;
    case Answer::SuggestedYes:
        return a.suggestedYes;
    case Answer::Smtp:
        return a.smtp;
    case Answer::None:
        break;
    }
    // None has no member to refer to, yet the function must return a reference that outlives the
    // call, hence a static. AnswersWith tests for None before it calls here, so this object never
    // takes part in a rule.
    static bool unused;
    return unused;
}

// Every combination of the four answers in which `which` has `value`.
std::vector<RouteAnswers> AnswersWith(Answer which, bool value)
{
    std::vector<RouteAnswers> all;
    // Each bit of the counter is one answer, so 0 to 15 covers the 16 combinations: 5 (binary
    // 0101) gives simIncluded and suggestedYes true, the other two false. A named answer keeps 8
    // of them, None keeps 16.
    for (int bits = 0; bits < 16; ++bits) {
        // Filled by position, so this depends on the member order of RouteAnswers: simIncluded,
        // countryOther, suggestedYes, smtp. If members are reordered there, this line and the
        // RouteCase rows must follow.
        RouteAnswers a{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
        // The test for None has to come first: the short circuit keeps Field from being asked for
        // an answer that does not exist.
        if (which == Answer::None || Field(a, which) == value)
            all.push_back(a);
    }
    return all;
}

// Names the combination in a failure message, each answer as 0 or 1, because one table row is run
// with up to 16 of them.
std::string Describe(const RouteAnswers& a)
{
    return "simIncluded=" + std::to_string(a.simIncluded) + " countryOther=" + std::to_string(a.countryOther) +
           " suggestedYes=" + std::to_string(a.suggestedYes) + " smtp=" + std::to_string(a.smtp);
}

// Negative, so it cannot be mistaken for a page number, which is unsigned. That is also why
// `expected` is an int and not a std::uint16_t.
constexpr int kValidate = -1;

struct RuleCase
{
    std::uint16_t page;
    Answer which;
    // Meaningless when `which` is None; those rows carry false as a filler.
    bool value;
    int expected;  // a page, or kValidate for Next
};

// clang-format off
const RuleCase kNextCases[] = {
    {0,  Answer::None,         false, 1},
    {1,  Answer::SimIncluded,  true,  15},
    {1,  Answer::SimIncluded,  false, 2},
    {2,  Answer::CountryOther, true,  5},
    {2,  Answer::CountryOther, false, 3},
    {3,  Answer::SuggestedYes, true,  4},
    {3,  Answer::SuggestedYes, false, 5},
    {4,  Answer::SuggestedYes, true,  6},
    {4,  Answer::SuggestedYes, false, 5},
    {5,  Answer::None,         false, 6},
    {6,  Answer::None,         false, 7},
    {7,  Answer::Smtp,         true,  8},
    {7,  Answer::Smtp,         false, 10},
    {8,  Answer::None,         false, 9},
    {9,  Answer::None,         false, kValidate},
    {10, Answer::None,         false, kValidate},
    // Next is never offered here: pressing it anyway stays put.
    {11, Answer::None,         false, 11},
    {12, Answer::None,         false, 12},
    {15, Answer::None,         false, 15},
};

// previousPage returns a plain page, so kValidate has no place here. Where a row names one answer,
// Back must depend on that answer alone: from page 6 it goes by suggestedYes and not by
// countryOther, even if the user came by the country's short cut.
const RuleCase kBackCases[] = {
    {11, Answer::Smtp,         true,  9},
    {11, Answer::Smtp,         false, 10},
    {12, Answer::Smtp,         true,  9},
    {12, Answer::Smtp,         false, 10},
    {10, Answer::None,         false, 7},
    {9,  Answer::None,         false, 8},
    {8,  Answer::None,         false, 7},
    {7,  Answer::None,         false, 6},
    {6,  Answer::SuggestedYes, false, 5},
    {6,  Answer::SuggestedYes, true,  4},
    {5,  Answer::CountryOther, true,  2},
    {5,  Answer::CountryOther, false, 3},
    {4,  Answer::None,         false, 3},
    {3,  Answer::None,         false, 2},
    {2,  Answer::None,         false, 1},
    {15, Answer::None,         false, 1},
    {1,  Answer::None,         false, 0},
    // Back is hidden on the welcome page: pressing it anyway stays put.
    {0,  Answer::None,         false, 0},
};
// clang-format on

TEST(PageRulesTest, NextFollowsEveryRowWhateverTheOtherAnswers)
{
    // A row that names an answer runs with the 8 combinations that fit it. A rule that wrongly
    // looked at a second answer would fail for some of them.
    for (const RuleCase& c : kNextCases)
        for (const RouteAnswers& a : AnswersWith(c.which, c.value)) {
            const NextStep step = nextPage(c.page, a);
            // The whole NextStep is compared, page included. When validation is asked for, the
            // page must still be the current one: from page 9 the wanted step is {true, 9}.
            const NextStep want = c.expected == kValidate ? NextStep{true, c.page}
                                                          : NextStep{false, static_cast<std::uint16_t>(c.expected)};
            EXPECT_EQ(step, want) << "Next from " << c.page << " with " << Describe(a) << " gave "
                                  << (step.validate ? "validate" : std::to_string(step.page));
        }
}

TEST(PageRulesTest, BackFollowsEveryRowWhateverTheOtherAnswers)
{
    for (const RuleCase& c : kBackCases)
        for (const RouteAnswers& a : AnswersWith(c.which, c.value))
            EXPECT_EQ(previousPage(c.page, a), c.expected) << "Back from " << c.page << " with " << Describe(a);
}

TEST(PageRulesTest, ValidationEndsOnTheSaveOrTheErrorsPage)
{
    // Completes the two kValidate rows: nextPage only asks for validation, and the result picks
    // the page here.
    EXPECT_EQ(pageAfterValidation(true), SavePage);
    EXPECT_EQ(pageAfterValidation(false), ErrorsPage);
}

// One page's expected button row. nextShown and nextEnabled are separate because page 11 shows a
// Next button that cannot be pressed.
struct ButtonCase
{
    std::uint16_t page;
    bool back, next, nextEnabled, ok;
    std::string cancel;
};

// The first eleven rows show Back, Next and Cancel alike, except that page 0 has no Back. The
// differences that matter are at the ends of the route: 11 greys Next, 12 trades it for OK, and 15
// offers neither and calls the last button Close.
TEST(PageRulesTest, ButtonRowByPage)
{
    // clang-format off
    const ButtonCase cases[] = {
        {0,  false, true,  true,  false, "Cancel"},
        {1,  true,  true,  true,  false, "Cancel"},
        {2,  true,  true,  true,  false, "Cancel"},
        {3,  true,  true,  true,  false, "Cancel"},
        {4,  true,  true,  true,  false, "Cancel"},
        {5,  true,  true,  true,  false, "Cancel"},
        {6,  true,  true,  true,  false, "Cancel"},
        {7,  true,  true,  true,  false, "Cancel"},
        {8,  true,  true,  true,  false, "Cancel"},
        {9,  true,  true,  true,  false, "Cancel"},
        {10, true,  true,  true,  false, "Cancel"},
        {11, true,  true,  false, false, "Cancel"},
        {12, true,  false, false, true,  "Cancel"},
        {15, true,  false, false, false, "Close"},
    };
    // clang-format on
    for (const ButtonCase& c : cases) {
        const PageButtons& b = buttonsForPage(c.page);
        EXPECT_EQ(b.backShown, c.back) << "page " << c.page;
        EXPECT_EQ(b.nextShown, c.next) << "page " << c.page;
        EXPECT_EQ(b.nextEnabled, c.nextEnabled) << "page " << c.page;
        EXPECT_EQ(b.okShown, c.ok) << "page " << c.page;
        EXPECT_EQ(b.cancelLabel, c.cancel) << "page " << c.page;
    }
}

TEST(PageRulesTest, PictureSwapAndMmsGroupByPage)
{
    // The page numbers jump from 12 to 15, so the list is written out instead of counted through.
    for (std::uint16_t page : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15}) {
        EXPECT_EQ(showsConnectAppPicture(page), page == 15) << "page " << page;
        // The second argument is the choice of e-mail with SMTP, the third the choice of MMS. With
        // MMS chosen alone, the group may appear on page 10 and on no other page.
        EXPECT_EQ(showsMmsGroup(page, false, true), page == 10) << "page " << page;
    }
    EXPECT_FALSE(showsMmsGroup(10, true, true));  // "Email with SMTP" wins
    EXPECT_FALSE(showsMmsGroup(10, true, false));
    EXPECT_FALSE(showsMmsGroup(10, false, false));  // neither delivery radio chosen
}

// Leaving asks first only where OK could save what changed: not in a read-only run, not on
// the last page of the Brantel SIM's road, and not when nothing changed.
TEST(PageRulesTest, LeavingAsksOnlyWhereOkCouldSave)
{
    for (std::uint16_t page : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15}) {
        // The second argument is whether the run may save, the third whether something changed.
        // With both true the question is asked on each listed page but ConnectAppPage; the next
        // two checks turn one off at a time, and then no page may ask.
        EXPECT_EQ(leavingAsksFirst(page, true, true), page != ConnectAppPage) << "page " << page;
        EXPECT_FALSE(leavingAsksFirst(page, false, true)) << "read-only, page " << page;
        EXPECT_FALSE(leavingAsksFirst(page, true, false)) << "unchanged, page " << page;
    }
}

// Walks Next from the welcome page until the route ends, validation giving `valid`.
std::vector<int> WalkForward(const RouteAnswers& a, bool valid)
{
    std::vector<int> seen{WelcomePage};
    // Bounds the walk, so that a rule that led in a circle would fail the comparison with a wrong
    // list and not hang the test. The longest route in the table has 10 pages.
    for (int guard = 0; guard < 20; ++guard) {
        const std::uint16_t page = static_cast<std::uint16_t>(seen.back());
        // nextPage answers these pages with the page itself, so without this stop the last page
        // would be added again and again until the guard ran out.
        if (page == ErrorsPage || page == SavePage || page == ConnectAppPage)
            break;
        const NextStep step = nextPage(page, a);
        // When a step asks for validation its page is still the current one, so the next page must
        // come from pageAfterValidation.
        seen.push_back(step.validate ? pageAfterValidation(valid) : step.page);
    }
    return seen;
}

// Follows Back from `from` to the welcome page. The start is counted in the list, and the size
// limit does the work of the guard in WalkForward.
std::vector<int> WalkBack(std::uint16_t from, const RouteAnswers& a)
{
    std::vector<int> seen{from};
    while (seen.back() != WelcomePage && seen.size() < 20)
        seen.push_back(previousPage(static_cast<std::uint16_t>(seen.back()), a));
    return seen;
}

struct RouteCase
{
    const char* name;
    RouteAnswers answers;
    // Matters only for routes that reach page 9 or 10. The SIM route ends on 15 without any
    // validation.
    bool valid;
    std::vector<int> forward;
    std::vector<int> back;  // from the last page of `forward`
};

TEST(PageRulesTest, PageSequencesOfEveryRoute)
{
    // answers: simIncluded, countryOther, suggestedYes, smtp
    const RouteCase cases[] = {
        {"SIM from the camera's maker", {true, false, true, true}, true, {0, 1, 15}, {15, 1, 0}},
        {"country Other, e-mail, valid",
         {false, true, false, true},
         true,
         {0, 1, 2, 5, 6, 7, 8, 9, 12},
         {12, 9, 8, 7, 6, 5, 2, 1, 0}},
        {"listed carrier, suggestion accepted, e-mail, invalid",
         {false, false, true, true},
         false,
         {0, 1, 2, 3, 4, 6, 7, 8, 9, 11},
         {11, 9, 8, 7, 6, 4, 3, 2, 1, 0}},
        {"carrier Other (nothing to suggest), MMS",
         {false, false, false, false},
         true,
         {0, 1, 2, 3, 5, 6, 7, 10, 12},
         {12, 10, 7, 6, 5, 3, 2, 1, 0}},
        {"MMS from a loaded record, invalid",
         {false, true, true, false},
         false,
         {0, 1, 2, 5, 6, 7, 10, 11},
         {11, 10, 7, 6, 4, 3, 2, 1, 0}},
    };
    for (const RouteCase& c : cases) {
        // Traced for "country Other, e-mail, valid": countryOther takes 2 to 5, past 3 and 4; smtp
        // takes 7 to 8; page 9 asks for validation, which succeeds and gives 12.
        EXPECT_EQ(WalkForward(c.answers, c.valid), c.forward) << c.name;
        // Back has its own list because it need not mirror the way forward. In the last case the
        // user goes 2, 5, 6, but suggestedYes is true, so Back from 6 goes to 4, then 3 and 2.
        EXPECT_EQ(WalkBack(static_cast<std::uint16_t>(c.forward.back()), c.answers), c.back) << c.name;
    }
}

// Declining on page 4 (the suggestion was accepted on page 3) passes 4 then 5; Back from 5
// still skips 4 and returns to the carrier page.
TEST(PageRulesTest, DecliningOnTheSuggestedPageGoesToCarrierSettingsAndBackToTheCarrier)
{
    RouteAnswers a{false, false, true, true};
    // The parentheses around NextStep{...} are needed: the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    ASSERT_EQ(nextPage(CarrierPage, a), (NextStep{false, SuggestedSettingsPage}));
    // The same answers are changed in the middle of the route, as when the user goes back on the
    // choice. The rules keep no history, so the steps below follow from the new value alone.
    a.suggestedYes = false;
    EXPECT_EQ(nextPage(SuggestedSettingsPage, a), (NextStep{false, ApnSettingsPage}));
    EXPECT_EQ(previousPage(ApnSettingsPage, a), CarrierPage);
    EXPECT_EQ(previousPage(SimPinPage, a), ApnSettingsPage);
}
}  // namespace
