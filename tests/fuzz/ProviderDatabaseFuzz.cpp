// The provider database's reader on any text: it reads it or refuses it with a reason, never
// both; what it reads is well formed; and every offer made from it is usable exactly when the
// settings record can hold its values as they are.
#include "carriers/CarrierOffers.h"
#include "carriers/ProviderDatabase.h"

#include "FuzzSupport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
// An empty text passes, because all_of is true on an empty range, so a blank user name or password
// does not stop an offer from holding.
bool PrintableAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        const unsigned char byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F;
    });
}

// The width is inclusive and leaves no room for a closing zero: a text of exactly width bytes
// still fits.
bool Holds(const std::string& text, std::size_t width)
{
    return text.size() <= width && PrintableAscii(text);
}

// Works out from the offer's own fields whether the record can hold it, then compares that with
// the offer's Usable() in both directions.
void CheckOffers(const Provider& provider, ApnRoad road)
{
    for (const ApnOffer& offer : OffersFor(provider, road)) {
        FUZZ_CHECK(!offer.apn.value.empty());
        bool holds = Holds(offer.apn.value, kRecordApnWidth) && Holds(offer.apn.userName, kRecordApnUserWidth) &&
                     Holds(offer.apn.password, kRecordApnPasswordWidth);
        // MMSC and proxy limits count on this road only; on the other, an overlong MMSC leaves the
        // expected result unchanged.
        if (road == ApnRoad::Mms) {
            holds = holds && Holds(offer.apn.mmsc, kRecordMmscWidth) &&
                    Holds(offer.proxyAddress, kRecordMmsProxyAddressWidth);
            if (!offer.proxyPort.empty()) {
                // This comes before the conversions below, since std::stoul throws on text that
                // does not start with a number.
                FUZZ_CHECK(std::all_of(offer.proxyPort.begin(), offer.proxyPort.end(),
                                       [](char c) { return c >= '0' && c <= '9'; }));
                // The length test short-circuits std::stoul, so a long run of digits cannot
                // overflow it. "00080" holds as 80, "99999" fails the upper limit, and "000080"
                // fails on length alone.
                holds = holds && offer.proxyPort.size() <= 5 && std::stoul(offer.proxyPort) >= 1 &&
                        std::stoul(offer.proxyPort) <= 65535;
            }
        }
        // FUZZ_CHECK prints only the condition's text, so the values are written out before it
        // aborts.
        if (offer.Usable() != holds)
            std::fprintf(stderr, "APN \"%s\" user \"%s\" password \"%s\" MMSC \"%s\" proxy \"%s\"\n",
                         Printable(offer.apn.value).c_str(), Printable(offer.apn.userName).c_str(),
                         Printable(offer.apn.password).c_str(), Printable(offer.apn.mmsc).c_str(),
                         Printable(offer.apn.mmsProxy).c_str());
        FUZZ_CHECK(offer.Usable() == holds);
        // The proxy is split, not changed: its address and port are the text's own.
        FUZZ_CHECK(offer.apn.mmsProxy.compare(0, offer.proxyAddress.size(), offer.proxyAddress) == 0);
        FUZZ_CHECK(offer.rank != OfferRank::Suggested || road == ApnRoad::Internet);
    }
}
}  // namespace

// The input is the database text itself, byte for byte, so a plain database file can serve as a
// seed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const DatabaseRead read = ParseProviderDatabase(text, "the input");
    FUZZ_CHECK(read.database.has_value() == read.problem.empty());
    // A refusal is an ordinary result, and leaving here keeps the empty optional from being
    // dereferenced.
    if (!read)
        return 0;
    const ProviderDatabase& db = *read.database;
    FUZZ_CHECK(!db.providers.empty());
    for (const Provider& provider : db.providers) {
        FUZZ_CHECK(!provider.name.empty());
        FUZZ_CHECK(provider.countryCode.size() == 2);
        FUZZ_CHECK(std::all_of(provider.countryCode.begin(), provider.countryCode.end(),
                               [](char c) { return c >= 'a' && c <= 'z'; }));
        FUZZ_CHECK(std::find(db.countryCodes.begin(), db.countryCodes.end(), provider.countryCode) !=
                   db.countryCodes.end());
        CheckOffers(provider, ApnRoad::Internet);
        CheckOffers(provider, ApnRoad::Mms);
        const std::string key = SearchKey(provider.name);
        FUZZ_CHECK(std::none_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
    }
    // The search finds what it is given, in any country.
    const Provider& first = db.providers.front();
    if (!SearchKey(first.name).empty()) {
        const auto found = FindProviders(db, "", first.name, ApnRoad::Internet);
        const bool offered = !OffersFor(first, ApnRoad::Internet).empty();
        // The match is by address, so another provider with the same name does not count. Equality
        // also demands that a provider without Internet offers is absent from the results.
        FUZZ_CHECK(offered == (std::find(found.begin(), found.end(), &first) != found.end()));
    }
    return 0;
}
