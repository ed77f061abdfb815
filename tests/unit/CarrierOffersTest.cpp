// What the provider database offers on each road: the order, the record's limits, the search
// and the countries' names.
#include "carriers/CarrierOffers.h"
#include "carriers/CountryNames.h"
#include "catalogue/Catalogue.h"
#include "config/CellConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The limits are the record's own fields.
static_assert(kRecordApnWidth == sizeof(CellConfig::carrierApn), "");
// sizeof on a member needs no object, so a limit that drifts from its field stops the build
// instead of failing at run time.
static_assert(kRecordApnUserWidth == sizeof(CellConfig::carrierApnUser), "");
static_assert(kRecordApnPasswordWidth == sizeof(CellConfig::carrierApnPassword), "");
// The MMS fields are held against the same three limits as the carrier's, so one set of widths can
// serve both roads. Widening a field on one side alone breaks the build here.
static_assert(kRecordApnWidth == sizeof(CellConfig::mmsApn), "");
static_assert(kRecordApnUserWidth == sizeof(CellConfig::mmsApnUser), "");
static_assert(kRecordApnPasswordWidth == sizeof(CellConfig::mmsApnPassword), "");
static_assert(kRecordMmscWidth == sizeof(CellConfig::mmsc), "");
static_assert(kRecordMmsProxyAddressWidth == sizeof(CellConfig::mmsProxyAddress), "");

// Fills in the three traits that ranking is tested on. User name, password, MMSC and proxy stay as
// a new ProviderApn has them, and the tests that need them set them afterwards.
ProviderApn Apn(const std::string& value, std::vector<std::string> usages, const std::string& name = {})
{
    ProviderApn apn;
    apn.value = value;
    apn.usages = std::move(usages);
    apn.name = name;
    return apn;
}

// Reduces offers to their APN texts in order, so one comparison checks both which APNs are offered
// and how they are ranked. Rank, catalogue row and refusals are lost here and are checked on the
// offers themselves.
std::vector<std::string> Values(const std::vector<ApnOffer>& offers)
{
    std::vector<std::string> values;
    for (const ApnOffer& offer : offers)
        values.push_back(offer.apn.value);
    return values;
}

TEST(CarrierOffers, EachRoadRankedHonestly)
{
    Provider provider;
    provider.name = "Example Mobile";
    provider.countryCode = "gb";
    // The entries are built to be told apart by one trait. "ims" is tagged for internet and listed
    // first, yet has to sink because of its value. data.example and tether.example share the name
    // "Data", so the value decides, while phone.example is given away by its name alone.
    provider.apns = {Apn("ims", {"internet"}),
                     Apn("wap.example", {"wap"}),
                     Apn("untagged.example", {}),
                     Apn("data.example", {"internet"}, "Data"),
                     Apn("tether.example", {"internet"}, "Data"),
                     Apn("phone.example", {"internet"}, "Tethering plan"),
                     Apn("mms.example", {"mms"}),
                     Apn("mixed.example", {"mms-internet-hipri"}),
                     Apn("internet.example", {"internet"})};
    // back() is internet.example, so that entry has to stay last in the list above. Its tag is
    // "internet" alone, and this MMSC is what brings it onto the MMS road.
    provider.apns.back().mmsc = "http://mms.example";

    // Internet: the tagged ones in the file's order, then the others, IMS and tethering last;
    // an APN only for MMS is not on this road.
    EXPECT_EQ(Values(OffersFor(provider, ApnRoad::Internet)),
              (std::vector<std::string>{"data.example", "internet.example", "wap.example", "untagged.example",
                                        "mixed.example", "ims", "tether.example", "phone.example"}));
    // MMS: the APNs tagged for it, then those whose tags name it or that have an MMSC.
    const std::vector<ApnOffer> mms = OffersFor(provider, ApnRoad::Mms);
    EXPECT_EQ(Values(mms), (std::vector<std::string>{"mms.example", "mixed.example", "internet.example"}));
    // A tag equal to "mms" gives ForRoad. "mms-internet-hipri" merely contains the word, so
    // mixed.example gets Other and comes second.
    EXPECT_EQ(mms[0].rank, OfferRank::ForRoad);
    EXPECT_EQ(mms[1].rank, OfferRank::Other);
}

TEST(CarrierOffers, TheCataloguesRowComesFirstAsTheWizardsSuggestion)
{
    Provider verizon;
    verizon.name = "Verizon";
    verizon.countryCode = "us";
    verizon.apns = {Apn("vzwims", {"internet"}), Apn("vzwinternet", {"internet"}), Apn("vzwapp", {"wap"})};
    const std::vector<ApnOffer> offers = OffersFor(verizon, ApnRoad::Internet);
    // The database lists vzwims, vzwinternet, vzwapp. vzwinternet moves to the front because the
    // catalogue has it too, and it appears once although both sources know it; vzwims drops to the
    // end.
    EXPECT_EQ(Values(offers), (std::vector<std::string>{"vzwinternet", "vzwapp", "vzwims"}));
    EXPECT_EQ(offers[0].rank, OfferRank::Suggested);
    // builtInRow is the position in the catalogue, where Verizon is row 5, and not a position in
    // this list.
    EXPECT_EQ(offers[0].builtInRow, 5);
    EXPECT_EQ(offers[2].rank, OfferRank::ImsOrTethering);

    // A row the database lacks is offered all the same, with the catalogue's name; one of
    // another country is not.
    Provider att;
    att.name = "AT&T";
    att.countryCode = "us";
    att.apns = {Apn("broadband", {"mms-internet-hipri-fota"})};
    const std::vector<ApnOffer> attOffers = OffersFor(att, ApnRoad::Internet);
    // "Broadband" from the catalogue and "broadband" from the database both stay: the comparison
    // minds case, so they count as two different APNs.
    EXPECT_EQ(Values(attOffers), (std::vector<std::string>{"NXTGENPHONE", "Broadband", "broadband"}));
    EXPECT_EQ(attOffers[1].apn.name, "AT&T (Tablet option)");
    EXPECT_EQ(attOffers[1].builtInRow, 2);
    // Name and APNs stay the same and just the country changes, which is enough to drop both
    // catalogue rows.
    att.countryCode = "mx";
    EXPECT_EQ(Values(OffersFor(att, ApnRoad::Internet)), (std::vector<std::string>{"broadband"}));

    // The catalogue knows no MMS settings.
    EXPECT_TRUE(OffersFor(verizon, ApnRoad::Mms).empty());
}

TEST(CarrierOffers, ValuesTheRecordCannotHoldAreRefusedByName)
{
    Provider provider;
    provider.name = "Example";
    provider.countryCode = "gb";
    // Each value of this entry sits exactly on its limit, to catch a check that is off by one: 30
    // for the APN, 20 for user name and password, 7 + 57 = 64 for the MMSC. The proxy text is 70
    // characters long, but its address is 64, as the port is judged separately.
    ProviderApn ok = Apn(std::string(30, 'a'), {"internet", "mms"});
    ok.userName = std::string(20, 'u');
    ok.password = std::string(20, 'p');
    ok.mmsc = "http://" + std::string(57, 'm');
    ok.mmsProxy = std::string(64, 'x') + ":65535";
    ProviderApn longApn = Apn(std::string(31, 'a'), {"internet"});
    ProviderApn longUser = Apn("a", {"internet"});
    longUser.userName = std::string(21, 'u');
    ProviderApn longPassword = Apn("b", {"internet"});
    longPassword.password = std::string(21, 'p');
    ProviderApn accent = Apn("c", {"internet"});
    // The last letter takes two UTF-8 bytes. The refusal has to quote the whole character, not one
    // of its bytes.
    accent.password = "caf\xC3\xA9";
    // A tab has code 9, the number the refusal names, since a control character cannot be shown.
    ProviderApn control = Apn("d\tx", {"internet"});
    ProviderApn badMms = Apn("mms", {"mms"});
    badMms.mmsc = std::string(65, 'm');
    badMms.mmsProxy = std::string(65, 'x') + ":70000";
    // The order matters: the loop below uses one index for both the offers and this list. That
    // works because the six internet entries share a rank and keep their order, and badMms, which
    // is not on that road, stands last.
    provider.apns = {ok, longApn, longUser, longPassword, accent, control, badMms};

    const std::vector<ApnOffer> offers = OffersFor(provider, ApnRoad::Internet);
    ASSERT_EQ(offers.size(), 6u);
    EXPECT_TRUE(offers[0].Usable());
    const std::vector<std::pair<std::size_t, std::string>> refused = {
        {1, "The APN is 31 characters long; the camera takes 30 at most."},
        {2, "The user name is 21 characters long; the camera takes 20 at most."},
        {3, "The password is 21 characters long; the camera takes 20 at most."},
        {4, "The password holds \u201C\xC3\xA9\u201D, which the camera cannot take."},
        {5, "The APN holds the control character 9, which the camera cannot take."},
    };
    for (const auto& [index, reason] : refused) {
        // A value that does not fit is still offered, marked unusable and with its reason, and is
        // not left out of the list.
        EXPECT_FALSE(offers[index].Usable()) << index;
        ASSERT_EQ(offers[index].refusals.size(), 1u) << index;
        EXPECT_EQ(RefusalText(offers[index].refusals[0]), reason);
        // Shown as the database has it: nothing cut short or changed.
        EXPECT_EQ(offers[index].apn.value, provider.apns[index].value);
    }

    const std::vector<ApnOffer> mms = OffersFor(provider, ApnRoad::Mms);
    ASSERT_EQ(mms.size(), 2u);
    // GoogleTest evaluates the streamed text when the check fails, so front() is not reached for
    // an offer that passes.
    EXPECT_TRUE(mms[0].Usable()) << RefusalText(mms[0].refusals.front());
    std::vector<std::string> reasons;
    for (const OfferRefusal& refusal : mms[1].refusals)
        reasons.push_back(RefusalText(refusal));
    // One offer can carry several refusals, in the order MMSC, proxy address, proxy port. The
    // 65-character address and the port 70000 come from one proxy text but are reported apart.
    EXPECT_EQ(reasons,
              (std::vector<std::string>{"The MMSC is 65 characters long; the camera takes 64 at most.",
                                        "The proxy address is 65 characters long; the camera takes 64 at most.",
                                        "The proxy port 70000 is not a port from 1 to 65535."}));
}

TEST(CarrierOffers, ProvidersFoundByCountryOrByNameAnywhere)
{
    ProviderDatabase db;
    auto add = [&db](const char* name, const char* country, std::vector<ProviderApn> apns) {
        db.providers.push_back(Provider{name, country, std::move(apns)});
    };
    add("Vodafone", "gb", {Apn("internet", {"internet"})});
    add("giffgaff", "gb", {Apn("giffgaff.com", {"internet"})});
    // This provider has no APN at all and the next has none for internet, so neither may show up
    // in the internet list of "gb".
    add("Old CDMA", "gb", {});
    add("Only MMS", "gb", {Apn("mms", {"mms"})});
    add("Vidéotron", "ca", {Apn("media.videotron", {"internet"})});
    add("Vodafone", "de", {Apn("web.vodafone.de", {"internet"})});
    add("T-Mobile", "us", {Apn("fast.t-mobile.com", {"internet"})});
    // The country is added to the name because two providers are called Vodafone, and the name
    // alone would not show which was found or in what order.
    auto names = [](const std::vector<const Provider*>& found) {
        std::vector<std::string> out;
        for (const Provider* p : found)
            out.push_back(p->name + "/" + p->countryCode);
        return out;
    };
    // A country: its providers with an APN for the road, by name whatever the case.
    EXPECT_EQ(names(FindProviders(db, "gb", "", ApnRoad::Internet)),
              (std::vector<std::string>{"giffgaff/gb", "Vodafone/gb"}));
    EXPECT_EQ(names(FindProviders(db, "gb", "", ApnRoad::Mms)), (std::vector<std::string>{"Only MMS/gb"}));
    // A search: every country, case, accents and punctuation aside.
    EXPECT_EQ(names(FindProviders(db, "gb", "voda", ApnRoad::Internet)),
              (std::vector<std::string>{"Vodafone/de", "Vodafone/gb"}));
    // The country passed is "gb", yet a Canadian provider is found: a search text overrides the
    // country. "VIDEO" matches because case and the accent are both dropped.
    EXPECT_EQ(names(FindProviders(db, "gb", "VIDEO", ApnRoad::Internet)), (std::vector<std::string>{"Vidéotron/ca"}));
    EXPECT_EQ(names(FindProviders(db, "gb", "tmobile", ApnRoad::Internet)), (std::vector<std::string>{"T-Mobile/us"}));
    EXPECT_TRUE(FindProviders(db, "gb", "nobody", ApnRoad::Internet).empty());
    // Only punctuation is no search.
    EXPECT_EQ(FindProviders(db, "gb", " - ", ApnRoad::Internet).size(), 2u);
}

TEST(CarrierOffers, TheCataloguesCarriersTheDatabaseLacksAreAdded)
{
    ProviderDatabase db;
    // Verizon is in the catalogue as well, so adding must recognise it and not append it again.
    // The loop below starts at 1 to skip this entry.
    db.providers.push_back(Provider{"Verizon", "us", {Apn("vzwinternet", {"internet"})}});
    db.countryCodes = {"us"};
    AddCatalogueCarriers(db);
    std::vector<std::string> added;
    for (std::size_t i = 1; i < db.providers.size(); ++i)
        added.push_back(db.providers[i].name + "/" + db.providers[i].countryCode);
    // AT&T has two catalogue rows, 1 and 2, but is added as one provider.
    EXPECT_EQ(added, (std::vector<std::string>{"AT&T/us", "Google Fi/us", "T-Mobile/us", "Optus/au", "Telstra/au",
                                               "Bell/ca", "Rogers/ca", "Telus/ca"}));
    // "us" was there already and is not repeated; new countries follow in the order their carriers
    // are added.
    EXPECT_EQ(db.countryCodes, (std::vector<std::string>{"us", "au", "ca"}));
    // Index 2 is Google Fi, after Verizon at 0 and AT&T at 1. An added carrier must give its APN
    // once, as the suggestion, and not a second time as a database entry.
    const std::vector<ApnOffer> fi = OffersFor(db.providers[2], ApnRoad::Internet);
    ASSERT_EQ(fi.size(), 1u);
    EXPECT_EQ(fi[0].apn.value, "h2g2");
    EXPECT_EQ(fi[0].rank, OfferRank::Suggested);
}

TEST(CarrierOffers, CatalogueRowOfChosenSettings)
{
    // No plan is passed, unlike findMatchingPreset, so vzwinternet gives row 5 by its text alone.
    // The text has to match exactly, and so do user name and password: "user" turns row 10 into 0.
    // Zero means no row, as position 0 is the manual entry.
    EXPECT_EQ(MatchingCatalogueRow("vzwinternet", "", ""), 5);
    EXPECT_EQ(MatchingCatalogueRow("NXTGENPHONE", "", ""), 1);
    EXPECT_EQ(MatchingCatalogueRow("nxtgenphone", "", ""), 0);
    EXPECT_EQ(MatchingCatalogueRow("ltemobile.apn", "", ""), 10);
    EXPECT_EQ(MatchingCatalogueRow("ltemobile.apn", "user", ""), 0);
    EXPECT_EQ(MatchingCatalogueRow("", "", ""), 0);
    // The argument is a value from the catalogue's country list, not a row: 4 is United States,
    // and 1 is Other, which has no code.
    EXPECT_EQ(CatalogueCountryCode(4), "us");
    EXPECT_EQ(CatalogueCountryCode(1), "");
}

TEST(CountryNames, InEnglishAndFrenchFromIsoCodes)
{
    struct Case
    {
        const char* code;
        const char* english;
        const char* french;
    };
    // "KR" shows that the code's case does not matter, and "zz" that an unknown code comes back in
    // capitals in place of a name. The Korean name is split into two literals because the "e"
    // after \xA9 would otherwise be read as another hex digit.
    const Case cases[] = {
        {"gb", "United Kingdom", "Royaume-Uni"},
        {"us", "United States", "\xC3\x89tats-Unis"},
        {"KR", "South Korea",
         "Cor\xC3\xA9"
         "e du Sud"},
        {"de", "Germany", "Allemagne"},
        {"zz", "ZZ", "ZZ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountryName(c.code, "en"), c.english);
        // The region after the language is ignored: "fr_CA" gives the French names.
        EXPECT_EQ(CountryName(c.code, "fr_CA"), c.french);
    }
    // The way back accepts a code or a name in either language, with case and accents aside, so
    // "etats-unis" gives "us". Unknown or empty text gives an empty code.
    EXPECT_EQ(CountryCodeOf("GB"), "gb");
    EXPECT_EQ(CountryCodeOf("united kingdom"), "gb");
    EXPECT_EQ(CountryCodeOf("etats-unis"), "us");
    EXPECT_EQ(CountryCodeOf("Allemagne"), "de");
    EXPECT_EQ(CountryCodeOf("Atlantis"), "");
    EXPECT_EQ(CountryCodeOf(""), "");
}
}  // namespace
