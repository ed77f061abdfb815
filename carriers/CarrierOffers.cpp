// The ranking and the record's limits, over the database as read.
#include "carriers/CarrierOffers.h"

#include "catalogue/Catalogue.h"
#include "host/Translate.h"

#include <algorithm>
#include <cctype>

namespace
{
struct CatalogueCountry
{
    std::uint16_t value;
    const char* code;
};
const CatalogueCountry kCatalogueCountries[] = {{2, "au"}, {3, "ca"}, {4, "us"}};

bool HasUsage(const ProviderApn& apn, const std::string& usage)
{
    return std::find(apn.usages.begin(), apn.usages.end(), usage) != apn.usages.end();
}

// The words of a text: its runs of letters and digits, in lower case.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words(1);
    for (unsigned char c : text) {
        if (std::isalnum(c) && c < 0x80)
            words.back() += static_cast<char>(std::tolower(c));
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

bool Ends(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The APN's name, value or tags say it is for IMS ("ims", Verizon's "vzwims") or tethering.
bool IsImsOrTethering(const ProviderApn& apn)
{
    std::vector<std::string> words = Words(apn.value);
    for (const std::string& text : apn.usages)
        for (std::string& word : Words(text))
            words.push_back(std::move(word));
    for (std::string& word : Words(apn.name))
        words.push_back(std::move(word));
    for (const std::string& word : words)
        if (word == "ims" || word.find("tether") != std::string::npos)
            return true;
    const std::vector<std::string> valueWords = Words(apn.value);
    return valueWords.size() == 1 && Ends(valueWords.front(), "ims");
}

// A tag that names MMS among other uses ("mms-internet-hipri").
bool TagsMention(const ProviderApn& apn, const std::string& use)
{
    for (const std::string& usage : apn.usages)
        for (const std::string& word : Words(usage))
            if (word == use)
                return true;
    return false;
}

bool IsForRoad(const ProviderApn& apn, ApnRoad road)
{
    if (road == ApnRoad::Mms)
        return TagsMention(apn, "mms") || !apn.mmsc.empty();
    // Every APN but one only for MMS: internet, WAP, untagged, and the mixed tags.
    const bool onlyMms = !apn.usages.empty() && std::all_of(apn.usages.begin(), apn.usages.end(),
                                                            [](const std::string& usage) { return usage == "mms"; });
    return !onlyMms;
}

OfferRank RankFor(const ProviderApn& apn, ApnRoad road)
{
    if (IsImsOrTethering(apn))
        return OfferRank::ImsOrTethering;
    return HasUsage(apn, road == ApnRoad::Mms ? "mms" : "internet") ? OfferRank::ForRoad : OfferRank::Other;
}

// The first character outside printable ASCII, as written (a whole UTF-8 sequence); empty when
// there is none.
std::string FirstRefusedCharacter(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F)
            continue;
        std::size_t end = i + 1;
        while (c >= 0xC0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80 && end - i < 4)
            ++end;
        return text.substr(i, end - i);
    }
    return {};
}

void CheckText(std::vector<OfferRefusal>& refusals, const std::string& text, std::size_t width, const char* field)
{
    const std::string character = FirstRefusedCharacter(text);
    if (!character.empty())
        refusals.push_back({OfferRefusal::Kind::Character, field, 0, 0, character});
    if (text.size() > width)
        refusals.push_back({OfferRefusal::Kind::TooLong, field, text.size(), width, {}});
}

std::vector<OfferRefusal> RefusalsFor(const ApnOffer& offer, ApnRoad road)
{
    std::vector<OfferRefusal> refusals;
    CheckText(refusals, offer.apn.value, kRecordApnWidth, "apn");
    CheckText(refusals, offer.apn.userName, kRecordApnUserWidth, "username");
    CheckText(refusals, offer.apn.password, kRecordApnPasswordWidth, "password");
    if (road == ApnRoad::Mms) {
        CheckText(refusals, offer.apn.mmsc, kRecordMmscWidth, "mmsc");
        CheckText(refusals, offer.proxyAddress, kRecordMmsProxyAddressWidth, "proxy");
        if (!offer.proxyPort.empty()) {
            const bool fits =
                offer.proxyPort.size() <= 5 && std::stoul(offer.proxyPort) >= 1 && std::stoul(offer.proxyPort) <= 65535;
            if (!fits)
                refusals.push_back({OfferRefusal::Kind::NotAPort, "proxy_port", 0, 0, offer.proxyPort});
        }
    }
    return refusals;
}

struct FieldName
{
    const char* field;
    const char* name;
};
// TRANSLATORS: the settings, as the sentences about what the camera takes name them.
const FieldName kFieldNames[] = {
    {"apn", N_("The APN")},   {"username", N_("The user name")},  {"password", N_("The password")},
    {"mmsc", N_("The MMSC")}, {"proxy", N_("The proxy address")},
};

std::string NameOfField(const char* field)
{
    for (const FieldName& name : kFieldNames)
        if (std::string(field) == name.field)
            return Tr(name.name);
    return field;
}

// The catalogue's row names without their option ("Bell (Option 1)": "Bell").
std::string CarrierOfRow(const CarrierPreset& row)
{
    const std::string name = row.displayName;
    const std::size_t option = name.find(" (");
    return option == std::string::npos ? name : name.substr(0, option);
}

bool IsCarrierOfRow(const Provider& provider, const CarrierPreset& row)
{
    if (row.manualEntry || provider.countryCode != CatalogueCountryCode(row.countryId))
        return false;
    // The provider's name starts with the carrier's as a whole word ("Bell Mobility").
    const std::vector<std::string> carrier = Words(CarrierOfRow(row));
    const std::vector<std::string> name = Words(provider.name);
    return !carrier.empty() && name.size() >= carrier.size() &&
           std::equal(carrier.begin(), carrier.end(), name.begin());
}

ApnOffer Offer(const ProviderApn& apn, ApnRoad road)
{
    ApnOffer offer;
    offer.apn = apn;
    SplitProxy(apn.mmsProxy, offer.proxyAddress, offer.proxyPort);
    offer.rank = RankFor(apn, road);
    offer.refusals = RefusalsFor(offer, road);
    return offer;
}

// Sorting by a folded key keeps "Vidéotron" among the V's and "AT&T" among the A's.
bool NameBefore(const Provider* a, const Provider* b)
{
    const std::string keyA = SearchKey(a->name);
    const std::string keyB = SearchKey(b->name);
    if (keyA != keyB)
        return keyA < keyB;
    if (a->name != b->name)
        return a->name < b->name;
    return a->countryCode < b->countryCode;
}
}  // namespace

std::string RefusalText(const OfferRefusal& refusal)
{
    switch (refusal.kind) {
    case OfferRefusal::Kind::TooLong:
        // TRANSLATORS: %s is a setting's name ("The APN"), then its length and the most the
        // camera takes.
        return FillIn(Tr("%s is %s characters long; the camera takes %s at most."),
                      {NameOfField(refusal.field), std::to_string(refusal.length), std::to_string(refusal.most)});
    case OfferRefusal::Kind::Character: {
        const unsigned char first = static_cast<unsigned char>(refusal.value.front());
        const std::string character = first < 0x80 ? FillIn(Tr("the control character %s"), {std::to_string(first)})
                                                   // TRANSLATORS: %s is one character, shown between quotation marks.
                                                   : FillIn(Tr("“%s”"), {refusal.value});
        // TRANSLATORS: %s is a setting's name ("The APN"), %s a character such as "é".
        return FillIn(Tr("%s holds %s, which the camera cannot take."), {NameOfField(refusal.field), character});
    }
    case OfferRefusal::Kind::NotAPort:
        // TRANSLATORS: %s is a port number as the database gives it.
        return FillIn(Tr("The proxy port %s is not a port from 1 to 65535."), {refusal.value});
    }
    return {};
}

std::string CatalogueCountryCode(std::uint16_t countryValue)
{
    for (const CatalogueCountry& country : kCatalogueCountries)
        if (country.value == countryValue)
            return country.code;
    return {};
}

void SplitProxy(const std::string& proxy, std::string& address, std::string& port)
{
    const std::size_t colon = proxy.rfind(':');
    const bool hasPort = colon != std::string::npos && colon + 1 < proxy.size() &&
                         std::all_of(proxy.begin() + static_cast<std::ptrdiff_t>(colon) + 1, proxy.end(),
                                     [](char c) { return c >= '0' && c <= '9'; });
    address = hasPort ? proxy.substr(0, colon) : proxy;
    port = hasPort ? proxy.substr(colon + 1) : std::string();
    // Leading zeros say nothing; a long run of digits is still refused by its length.
    while (port.size() > 1 && port.front() == '0')
        port.erase(port.begin());
}

std::vector<ApnOffer> OffersFor(const Provider& provider, ApnRoad road)
{
    std::vector<ApnOffer> offers;
    for (const ProviderApn& apn : provider.apns)
        if (IsForRoad(apn, road))
            offers.push_back(Offer(apn, road));

    // The catalogue knows internet APNs only: its rows for this carrier come first, the
    // database's own entry for the same settings in their place.
    if (road == ApnRoad::Internet) {
        std::vector<ApnOffer> suggested;
        for (int p = 0; p < presetCount; ++p) {
            const CarrierPreset& row = presetAt(p);
            if (!IsCarrierOfRow(provider, row))
                continue;
            auto same = std::find_if(offers.begin(), offers.end(), [&row](const ApnOffer& o) {
                return o.apn.value == row.apn && o.apn.userName == row.userName && o.apn.password == row.password;
            });
            ApnOffer offer;
            if (same != offers.end()) {
                offer = *same;
                offers.erase(same);
            } else {
                ProviderApn apn;
                apn.value = row.apn;
                apn.name = Tr(row.displayName);
                offer = Offer(apn, road);
            }
            offer.rank = OfferRank::Suggested;
            offer.builtInRow = p;
            suggested.push_back(std::move(offer));
        }
        offers.insert(offers.begin(), suggested.begin(), suggested.end());
    }
    std::stable_sort(offers.begin(), offers.end(), [](const ApnOffer& a, const ApnOffer& b) {
        return static_cast<int>(a.rank) < static_cast<int>(b.rank);
    });
    return offers;
}

std::vector<const Provider*> FindProviders(const ProviderDatabase& database, const std::string& countryCode,
                                           const std::string& search, ApnRoad road)
{
    const std::string key = SearchKey(search);
    std::vector<const Provider*> found;
    for (const Provider& provider : database.providers) {
        const bool wanted =
            key.empty() ? provider.countryCode == countryCode : SearchKey(provider.name).find(key) != std::string::npos;
        if (wanted && !OffersFor(provider, road).empty())
            found.push_back(&provider);
    }
    std::sort(found.begin(), found.end(), NameBefore);
    return found;
}

void AddCatalogueCarriers(ProviderDatabase& database)
{
    for (int p = 0; p < presetCount; ++p) {
        const CarrierPreset& row = presetAt(p);
        if (row.manualEntry)
            continue;
        const bool known = std::any_of(database.providers.begin(), database.providers.end(),
                                       [&row](const Provider& provider) { return IsCarrierOfRow(provider, row); });
        if (known)
            continue;
        Provider provider;
        provider.name = CarrierOfRow(row);
        provider.countryCode = CatalogueCountryCode(row.countryId);
        const std::string code = provider.countryCode;
        database.providers.push_back(std::move(provider));
        if (std::find(database.countryCodes.begin(), database.countryCodes.end(), code) == database.countryCodes.end())
            database.countryCodes.push_back(code);
    }
}

int MatchingCatalogueRow(const std::string& apn, const std::string& userName, const std::string& password)
{
    // Each row with its own plan: the carrier chosen implies the plan.
    for (int p = 1; p < presetCount; ++p)
        if (findMatchingPreset(apn, userName, password, presetAt(p).simPlanId) == p)
            return p;
    return 0;
}

std::string SearchKey(const std::string& text)
{
    // The accented letters of the Latin-1 range (U+00C0 to U+00FF), by their base letter.
    static const char kBase[] = "aaaaaaaceeeeiiiidnooooo/ouuuuyts"   // U+00C0..U+00DF
                                "aaaaaaaceeeeiiiidnooooo/ouuuuyty";  // U+00E0..U+00FF
    std::string key;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (std::isalnum(c))
                key += static_cast<char>(std::tolower(c));
        } else if (c == 0xC3 && i + 1 < text.size()) {
            const unsigned char next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0xBF) {
                const char base = kBase[next - 0x80];
                if (base != '/')
                    key += base;
                ++i;
            }
        } else if (c >= 0xC0) {
            // Any other letter is kept as written, so that it can still be searched for.
            key += static_cast<char>(c);
        } else {
            key += static_cast<char>(c);
        }
    }
    return key;
}
