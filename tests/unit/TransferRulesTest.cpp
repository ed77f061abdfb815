// The window-free decisions of moving answers between the wizard and the record.
#include "answers/TransferRules.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Storing clears bits 0 and 1, then sets bit 0 for e-mail or bit 1 for MMS. With MMS chosen,
// 0xA5A7 becomes 0xA5A4 and then 0xA5A6; with neither chosen, 0x8003 becomes 0x8000.
TEST(TransferRules, StoringDeliverySetsBits0And1AndKeepsTheRest)
{
    struct Case
    {
        std::uint16_t before;
        bool smtp;
        bool mms;
        std::uint16_t after;
    };
    const Case cases[] = {
        {0x0000, true, false, 0x0001},  {0x0002, true, false, 0x0001},
        {0x0000, false, true, 0x0002},  {0x0001, false, true, 0x0002},
        {0x0003, false, false, 0x0000}, {0xFFFC, true, false, 0xFFFD},
        {0xA5A7, false, true, 0xA5A6},  {0x8003, false, false, 0x8000},
        {0x0000, true, true, 0x0001},  // e-mail wins when both are checked
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoreDeliveryFlags(c.before, c.smtp, c.mms), c.after)
            << std::hex << c.before << " smtp " << c.smtp << " mms " << c.mms;
}

// Only the two lowest bits count. 0xFFFE ends in binary 10 and shows MMS; 0xFFFF ends in 11 and
// does not, which agrees with e-mail winning when both are stored.
TEST(TransferRules, ShowingDeliveryChoosesMmsOnlyForBit1Alone)
{
    const std::pair<std::uint16_t, bool> cases[] = {
        {0x0000, false}, {0x0001, false}, {0x0002, true}, {0x0003, false}, {0xFFFE, true}, {0xFFFF, false},
    };
    for (auto [flags, mms] : cases)
        EXPECT_EQ(ShowsMmsDelivery(flags), mms) << std::hex << flags;
}

// Settings equal to a carrier's own come first, then the remembered labels, which count only as a
// pair. With half a pair the plan decides: plan 4 gives carrier 5 and country 3, plan 1 gives 0
// and 0. Within a pair each label is looked up on its own, so an unknown carrier becomes 0 while
// its country is kept.
TEST(TransferRules, ShowingRestoresCarrierAndCountry)
{
    const std::optional<std::string> none;
    struct Case
    {
        const char* name;
        const char* apn;
        const char* user;
        std::uint16_t plan;
        RememberedLabels remembered;
        int carrier;
        int country;
        bool suggestedYes;
    };
    const Case cases[] = {
        {"factory record", "", "", 1, {none, none}, 0, 0, false},
        {"Verizon's own settings", "vzwinternet", "", 4, {none, none}, 5, 3, true},
        {"a match wins over remembered labels", "connect", "", 1, {"Canada", "Rogers"}, 6, 1, true},
        {"no match: remembered Canada and Rogers", "vzwinternet", "", 1, {"Canada", "Rogers"}, 10, 2, false},
        {"remembered United States", "mine", "", 1, {"United States", "AT&T (Tablet option)"}, 2, 3, false},
        {"remembered carrier unknown", "mine", "", 1, {"Australia", "Carrier of 2019"}, 0, 1, false},
        {"remembered country unknown", "mine", "", 1, {"Atlantis", "Telstra"}, 7, 0, false},
        {"labels compared exactly", "mine", "", 1, {"canada", "Rogers "}, 0, 0, false},
        {"a user name prevents the match", "vzwinternet", "me", 4, {none, none}, 5, 3, false},
        {"only the country remembered: plan default", "mine", "", 4, {"Canada", none}, 5, 3, false},
        {"only the country remembered, plan 1", "mine", "", 1, {"Canada", none}, 0, 0, false},
        {"a carrier without its country is not used", "mine", "", 1, {none, "Rogers"}, 0, 0, false},
        {"plan 2 has no default", "mine", "", 2, {none, none}, 0, 0, false},
    };
    for (const Case& c : cases) {
        const RadioSelection s = SelectionForShowing(c.apn, c.user, "", c.plan, c.remembered);
        EXPECT_EQ(s.carrier, c.carrier) << c.name;
        EXPECT_EQ(s.country, c.country) << c.name;
        // True only in the two rows whose settings match a carrier's; a choice from remembered
        // labels or from the plan leaves it false.
        EXPECT_EQ(s.suggestedYes, c.suggestedYes) << c.name;
    }
}

// The numbers are the ones SelectionForShowing returns, so 0, its result for an unknown label, has
// to be "Other" in both lists. Remembered labels are matched against these texts letter by letter,
// so a reworded name would no longer be found.
TEST(TransferRules, RadioLabelsAreTheListNames)
{
    EXPECT_EQ(CountryRadioLabel(0), "Other");
    EXPECT_EQ(CountryRadioLabel(3), "United States");
    EXPECT_EQ(CarrierRadioLabel(0), "Other");
    EXPECT_EQ(CarrierRadioLabel(1), "AT&T (Smartphone option)");
    EXPECT_EQ(CarrierRadioLabel(12), "Telus (Device option)");
}
}  // namespace
