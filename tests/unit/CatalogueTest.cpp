/*
 * Pins the built-in carrier presets and the wizard's choice lists to exact values. A preset's
 * position is its identity: it equals presetId, and matching and defaults return it, with 0
 * serving both as manual entry and as "no match". Moving or inserting a row therefore changes the
 * expected numbers in several tests here and in the carrier offer tests.
 */
#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(Catalogue, RowsAreInPositionOrderWithDottedApnsWhereUnquoted)
{
    // Asserted, not just expected, because the checks below read fixed positions up to 12.
    ASSERT_EQ(presetCount, 13);
    for (int p = 0; p < presetCount; ++p)
        EXPECT_EQ(presetAt(p).presetId, p);
    EXPECT_STREQ(presetAt(0).displayName, "Other");
    EXPECT_TRUE(presetAt(0).manualEntry);
    EXPECT_STREQ(presetAt(5).displayName, "Verizon");
    EXPECT_EQ(presetAt(5).contextNumber, 3);
    for (int p : {4, 7, 8, 9, 10, 11, 12})
        EXPECT_NE(std::string(presetAt(p).apn).find('.'), std::string::npos) << p;
    for (int p = 0; p < presetCount; ++p) {
        // With these blank, a typed user name or password is enough to rule out a match, as the
        // "user" and "secret" cases below show.
        EXPECT_STREQ(presetAt(p).userName, "");
        EXPECT_STREQ(presetAt(p).password, "");
    }
}

TEST(Catalogue, FindMatchingPreset)
{
    struct Case
    {
        const char* apn;
        const char* user;
        const char* password;
        std::uint16_t plan;
        int expected;
    };
    // Text and plan must both fit: vzwinternet gives 5 on plan 4 but 0 on plan 1. A different case
    // or a trailing space also gives 0.
    const Case cases[] = {
        {"vzwinternet", "", "", 4, 5},     {"vzwinternet", "", "", 1, 0},       {"NXTGENPHONE", "", "", 1, 1},
        {"nxtgenphone", "", "", 1, 0},     {"NXTGENPHONE ", "", "", 1, 0},      {"", "", "", 1, 0},
        {"NXTGENPHONE", "user", "", 1, 0}, {"NXTGENPHONE", "", "secret", 1, 0}, {"isp.telus.com", "", "", 1, 12},
        {"connect", "", "", 2, 0},         {"connect", "", "", 3, 0},           {"connect", "", "", 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findMatchingPreset(c.apn, c.user, c.password, c.plan), c.expected) << c.apn << " plan " << c.plan;
}

TEST(Catalogue, DefaultPresetForPlan)
{
    // Of these plans just 4 has a preset of its own; the others, 0 included, fall back to manual
    // entry.
    const std::pair<std::uint16_t, int> cases[] = {{1, 0}, {4, 5}, {2, 0}, {3, 0}, {5, 0}, {0, 0}};
    for (auto [plan, expected] : cases)
        EXPECT_EQ(defaultPresetForPlan(plan), expected) << "plan " << plan;
}

TEST(Catalogue, CarriersShownPerCountry)
{
    // Position 0 is shown for each country here. Country 0 is not in the list, whose values run
    // from 1 to 4, and is treated like 1, Other.
    const std::pair<std::uint16_t, std::vector<int>> cases[] = {
        {1, {0}}, {2, {0, 6, 7}}, {3, {0, 8, 9, 10, 11, 12}}, {4, {0, 1, 2, 3, 4, 5}}, {0, {0}},
    };
    for (const auto& [country, expected] : cases) {
        std::vector<int> shown;
        for (int p = 0; p < presetCount; ++p)
            if (isPresetShownForCountry(p, country))
                shown.push_back(p);
        EXPECT_EQ(shown, expected) << "country " << country;
    }
}

TEST(Catalogue, ListsEndAtTheEmptyName)
{
    using Names = std::vector<std::string>;
    EXPECT_EQ(entryNames(CountryList), (Names{"Other", "Australia", "Canada", "United States"}));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(CountryList[k].value, k + 1);  // the wizard relies on radio k being country k+1
    EXPECT_EQ(entryNames(DeliveryMethodList), (Names{"Email with SMTP", "MMS"}));
    EXPECT_EQ(entryNames(SimPlanList).size(), 5u);
    EXPECT_EQ(SmtpSecurityChoice.label(), "Security type:");
    EXPECT_EQ(SmtpSecurityChoice.names(),
              (Names{"No Security (Typically port 25)", "SSL (Typically port 465)", "TLS (Typically port 587)"}));
    EXPECT_EQ(MmsContextChoice.label(), "Context number:");
    const Names context = MmsContextChoice.names();
    ASSERT_EQ(context.size(), 7u);
    // The blank choice is a single space, because an empty name would end the list.
    EXPECT_EQ(context[0], " ");
    EXPECT_EQ(context[3], "3 - Verizon");
}

TEST(Catalogue, ChoicePositionsAndValues)
{
    struct Case
    {
        const LabelledChoice& choice;
        int value;
        int index;
    };
    // A value the choice does not have, such as 9, falls back to index 0.
    const Case byValue[] = {
        {SmtpSecurityChoice, 2, 2}, {SmtpSecurityChoice, 9, 0}, {SmtpSecurityChoice, 0, 0}, {MmsContextChoice, 3, 3},
        {MmsContextChoice, 0, 0},   {MmsContextChoice, 9, 0},   {MmsContextChoice, 6, 6},
    };
    for (const Case& c : byValue)
        EXPECT_EQ(c.choice.indexOfValue(c.value), c.index) << c.choice.label() << " " << c.value;

    // Here the index goes in and the value is expected, the reverse of the table above. With seven
    // names the last index is 6, so 7 is the first one past the end; like -1 it gives 0.
    const Case bySelection[] = {
        {MmsContextChoice, 0, -1}, {MmsContextChoice, 6, 6},   {MmsContextChoice, 0, 7},
        {MmsContextChoice, 0, 99}, {SmtpSecurityChoice, 1, 1}, {SmtpSecurityChoice, 0, -1},
    };
    for (const Case& c : bySelection)
        EXPECT_EQ(c.choice.valueAtSelection(c.index), c.value) << c.choice.label() << " " << c.index;
}
}  // namespace
