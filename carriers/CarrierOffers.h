#pragma once
// What the provider database offers for one road (the APN page's internet, or the MMS group),
// ranked honestly: the wizard's own suggestion first, the APNs the database tags for the road
// next, IMS and tethering APNs last and said so; every value the settings record cannot hold is
// shown with the reason it cannot be used.

#include "carriers/ProviderDatabase.h"

#include <cstdint>
#include <string>
#include <vector>

enum class ApnRoad
{
    Internet,  // the APN page
    Mms        // the "MMS Settings" group
};

// Where an APN stands in the list, in list order.
enum class OfferRank
{
    Suggested,       // the wizard's own catalogue row for this carrier
    ForRoad,         // tagged by the database for the road
    Other,           // tagged otherwise, or not at all
    ImsOrTethering,  // for IMS (voice over LTE) or tethering: rarely what a camera needs
};

// The widths of the settings record's fields the offers fill, in bytes.
constexpr std::size_t kRecordApnWidth = 30;
constexpr std::size_t kRecordApnUserWidth = 20;
constexpr std::size_t kRecordApnPasswordWidth = 20;
constexpr std::size_t kRecordMmscWidth = 64;
constexpr std::size_t kRecordMmsProxyAddressWidth = 64;

// Why the settings record cannot hold one of an offer's values.
struct OfferRefusal
{
    enum class Kind
    {
        TooLong,
        Character,  // a character outside printable ASCII
        NotAPort,
    };
    Kind kind = Kind::TooLong;
    const char* field = "";  // the setting: "apn", "username", "password", "mmsc", "proxy", "proxy_port"
    std::size_t length = 0;  // TooLong: the value's length and the most the record takes
    std::size_t most = 0;
    std::string value;  // Character: the character, as written; NotAPort: the port
};

// The refusal as a sentence in the user's language.
std::string RefusalText(const OfferRefusal& refusal);

struct ApnOffer
{
    ProviderApn apn;
    std::string proxyAddress;  // apn.mmsProxy split at its port
    std::string proxyPort;     // digits, or empty
    OfferRank rank = OfferRank::Other;
    int builtInRow = 0;  // Suggested: the catalogue row it comes from (1 to 12), else 0
    // Why the record cannot hold it; none: it can be used.
    std::vector<OfferRefusal> refusals;

    bool Usable() const { return refusals.empty(); }
};

// The provider's APNs for the road, ranked (stable within a rank).
std::vector<ApnOffer> OffersFor(const Provider& provider, ApnRoad road);

// The providers of a country (an ISO code), or with a search text those of every country
// whose name holds it (letters and digits compared, case and accents aside); only those with
// an APN for the road, sorted by name.
std::vector<const Provider*> FindProviders(const ProviderDatabase& database, const std::string& countryCode,
                                           const std::string& search, ApnRoad road);

// The database with the catalogue's carriers it lacks added as providers of their own
// (Google Fi), so that every carrier the wizard knows can be found.
void AddCatalogueCarriers(ProviderDatabase& database);

// The catalogue row (1 to 12) whose settings these are, else 0: what choosing them checks.
int MatchingCatalogueRow(const std::string& apn, const std::string& userName, const std::string& password);

// The ISO code of a country of the catalogue (CountryList's value); empty for "Other".
std::string CatalogueCountryCode(std::uint16_t countryValue);

// `text` folded for comparing and sorting: letters and digits only, lower case, accents off.
std::string SearchKey(const std::string& text);

// "host:port" split at its port: the port is the digits after the last colon.
void SplitProxy(const std::string& proxy, std::string& address, std::string& port);
