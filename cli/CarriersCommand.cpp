// lp2cel carriers: the provider database as the wizard's "Find my carrier's settings..." shows
// it, for a script or a support person looking a carrier up.
#include "cli/Commands.h"

#include "base/Language.h"
#include "carriers/CarrierOffers.h"
#include "carriers/CountryNames.h"
#include "carriers/ProviderSource.h"
#include "cli/ExitStatus.h"
#include "cli/Json.h"
#include "host/Translate.h"

#include <algorithm>
#include <ostream>

namespace
{
// Words that stay the same in every language, for scripts.
const char* RankWord(OfferRank rank)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a rank is added. The words are output that scripts read, so changing one breaks
    // them.
    switch (rank) {
    case OfferRank::Suggested:
        return "suggested";
    case OfferRank::ForRoad:
        return "tagged";
    case OfferRank::Other:
        return "other";
    case OfferRank::ImsOrTethering:
        return "ims-or-tethering";
    }
    return "other";
}

const char* ProblemWord(OfferRefusal::Kind kind)
{
    switch (kind) {
    case OfferRefusal::Kind::TooLong:
        return "too-long";
    case OfferRefusal::Kind::Character:
        return "character";
    case OfferRefusal::Kind::NotAPort:
        return "not-a-port";
    }
    return "";
}

// Joins the tags with commas and no spaces: "internet" and "mms" give "internet,mms". The comma
// depends on the text so far, so an empty first tag leaves no leading comma.
std::string Uses(const ProviderApn& apn)
{
    std::string uses;
    for (const std::string& usage : apn.usages)
        uses += (uses.empty() ? "" : ",") + usage;
    return uses;
}

// Builds one APN's object for scripts. Empty settings stay empty strings here, unlike the "(none)"
// of the text output, and an offer that cannot be used is still listed, with usable false and its
// problems.
JsonValue OfferJson(const ApnOffer& offer, ApnRoad road)
{
    JsonValue problems = JsonValue::Array();
    for (const OfferRefusal& refusal : offer.refusals) {
        JsonValue problem = JsonValue::Object()
                                .Set("setting", JsonValue::Text(refusal.field))
                                .Set("problem", JsonValue::Text(ProblemWord(refusal.kind)));
        // The refusal's fields depend on its kind: only TooLong carries the two lengths, while the
        // other kinds carry the offending text. A script must therefore look at "problem" before
        // it reads "length" or "value".
        if (refusal.kind == OfferRefusal::Kind::TooLong)
            problem.Set("length", JsonValue::Number(static_cast<std::int64_t>(refusal.length)))
                .Set("most", JsonValue::Number(static_cast<std::int64_t>(refusal.most)));
        else
            problem.Set("value", JsonValue::Text(refusal.value));
        problems.Add(std::move(problem));
    }
    JsonValue apn = JsonValue::Object()
                        .Set("use", JsonValue::Text(Uses(offer.apn)))
                        .Set("apn", JsonValue::Text(offer.apn.value))
                        .Set("name", JsonValue::Text(offer.apn.name))
                        .Set("userName", JsonValue::Text(offer.apn.userName))
                        .Set("password", JsonValue::Text(offer.apn.password));
    // The MMS settings are left out altogether for the internet road, so a script sees no such
    // keys there rather than empty ones.
    if (road == ApnRoad::Mms)
        apn.Set("mmsc", JsonValue::Text(offer.apn.mmsc))
            .Set("proxyAddress", JsonValue::Text(offer.proxyAddress))
            .Set("proxyPort", JsonValue::Text(offer.proxyPort));
    apn.Set("rank", JsonValue::Text(RankWord(offer.rank)))
        .Set("usable", JsonValue::Bool(offer.Usable()))
        .Set("problems", std::move(problems));
    return apn;
}

std::string Shown(const std::string& value)
{
    return value.empty() ? Tr("(none)") : value;
}

void WriteOffer(std::ostream& out, const ApnOffer& offer, ApnRoad road)
{
    out << "  " << offer.apn.value;
    // The database's name is printed only when it adds something: an empty name or one equal to
    // the APN would leave a bare dash or a repetition.
    if (!offer.apn.name.empty() && offer.apn.name != offer.apn.value)
        out << FillIn(Tr(" — %s"), {offer.apn.name});
    out << '\n';
    // TRANSLATORS: %s are an APN's user name and password, or "(none)".
    out << "    " << FillIn(Tr("user name: %s, password: %s"), {Shown(offer.apn.userName), Shown(offer.apn.password)})
        << '\n';
    if (road == ApnRoad::Mms)
        // TRANSLATORS: %s are the MMSC, the proxy address and the proxy port, or "(none)".
        out << "    "
            << FillIn(Tr("MMSC: %s, proxy address: %s, proxy port: %s"),
                      {Shown(offer.apn.mmsc), Shown(offer.proxyAddress), Shown(offer.proxyPort)})
            << '\n';
    // Only the first and last ranks get a remark. Tagged and other APNs print none, so in text
    // output their order alone tells them apart, while the JSON names the rank.
    if (offer.rank == OfferRank::Suggested)
        out << "    " << Tr("the wizard's suggestion") << '\n';
    else if (offer.rank == OfferRank::ImsOrTethering)
        out << "    " << Tr("for IMS or tethering: rarely what the camera needs") << '\n';
    for (const OfferRefusal& refusal : offer.refusals)
        // TRANSLATORS: %s is why the camera cannot take a value.
        out << "    " << FillIn(Tr("cannot be used: %s"), {RefusalText(refusal)}) << '\n';
}
}  // namespace

// Checks the country, loads the database, collects the providers in display order, then writes
// each with its ranked offers. Errors return early through Fail, before anything is written to the
// output.
int ListCarriers(CommandContext& c, const CommandArgs& args)
{
    const std::string countryGiven = args.Param(0);
    std::string country;
    // The country is checked before the database is loaded, so a mistyped one is reported as a
    // usage error even where no database can be read. An empty country from here on means that
    // none was given.
    if (!countryGiven.empty()) {
        country = CountryCodeOf(countryGiven);
        if (country.empty())
            // TRANSLATORS: %s is the country as given.
            return Fail(c, kExitUsage,
                        FillIn(Tr("no country \"%s\": give its ISO 3166 code (GB) or its name"), {countryGiven}));
    }
    const DatabaseRead& read = RunProviderDatabase();
    if (!read)
        return Fail(c, kExitUnavailable, read.problem);
    const ProviderDatabase& db = *read.database;
    const ApnRoad road = args.Has("mms") ? ApnRoad::Mms : ApnRoad::Internet;
    const std::string search = args.Value("search");
    const std::string language = CatalogueLanguage();

    // A search covers every country (or the one given); without one, the country given or,
    // with neither, the whole world by country name.
    std::vector<const Provider*> providers;
    // The folded key is tested rather than the text as typed: a search such as "--" has no letters
    // or digits, so it counts as no search and takes the listing branch.
    if (!SearchKey(search).empty()) {
        providers = FindProviders(db, country, search, road);
        // With a search text FindProviders looks through every country and leaves the given one
        // aside, so the others are removed here. remove_if keeps the order of those that stay, so
        // the list remains sorted by name.
        if (!country.empty())
            providers.erase(std::remove_if(providers.begin(), providers.end(),
                                           [&country](const Provider* p) { return p->countryCode != country; }),
                            providers.end());
    } else {
        // The codes are copied, since the sort must not reorder the shared database, which is
        // const and kept for the run.
        std::vector<std::string> codes = country.empty() ? db.countryCodes : std::vector<std::string>{country};
        // Sorts by the name shown in the user's language, folded so that accents and case don't
        // push a country out of place. The order can therefore differ between English and French.
        std::sort(codes.begin(), codes.end(), [&language](const std::string& a, const std::string& b) {
            return SearchKey(CountryName(a, language)) < SearchKey(CountryName(b, language));
        });
        // Appending country by country keeps the two-level order: countries by name, and within
        // each the providers as FindProviders sorted them. A country with no APN for the road adds
        // nothing.
        for (const std::string& code : codes)
            for (const Provider* provider : FindProviders(db, code, "", road))
                providers.push_back(provider);
    }

    JsonValue list = JsonValue::Array();
    for (const Provider* provider : providers) {
        const std::vector<ApnOffer> offers = OffersFor(*provider, road);
        // In JSON mode the provider is only collected, and the array is written once after the
        // loop, so the output is a single JSON document.
        if (c.json) {
            JsonValue apns = JsonValue::Array();
            for (const ApnOffer& offer : offers)
                apns.Add(OfferJson(offer, road));
            list.Add(JsonValue::Object()
                         .Set("provider", JsonValue::Text(provider->name))
                         .Set("country", JsonValue::Text(provider->countryCode))
                         .Set("apns", std::move(apns)));
            continue;
        }
        // The arithmetic holds only for the letters a to z, which the database's lower-case
        // two-letter codes satisfy: "gb" becomes "GB". A capital or a digit would come out as some
        // other character.
        std::string upper = provider->countryCode;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](char ch) { return static_cast<char>(ch - 'a' + 'A'); });
        // TRANSLATORS: a carrier's name, its country's name and its ISO code ("giffgaff, United Kingdom (GB)").
        c.out << FillIn(Tr("%s, %s (%s)"), {provider->name, CountryName(provider->countryCode, language), upper})
              << '\n';
        for (const ApnOffer& offer : offers)
            WriteOffer(c.out, offer, road);
    }
    // Finding nothing is not a failure: JSON gives an empty array, text mode puts its message on
    // the error stream and leaves the output empty, and both return kExitDone. A script has to
    // look at the output, not the status, to tell.
    if (c.json)
        c.out << list.Written();
    else if (providers.empty())
        c.err << "lp2cel: " << Tr("no carrier found") << '\n';
    return kExitDone;
}
