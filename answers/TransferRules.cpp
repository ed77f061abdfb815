/*
 * Turns the wizard's delivery choice into record bits, and a stored record back into radio
 * positions. Storing and showing share one precedence: e-mail wins over MMS. A catalogue row
 * number is also its carrier radio's position, and row 0 means no match, which lets the selection
 * fall through to its next source.
 */
#include "answers/TransferRules.h"

#include "catalogue/Catalogue.h"
#include "config/CellConfig.h"

std::uint16_t StoreDeliveryFlags(std::uint16_t flags, bool smtpChecked, bool mmsChecked)
{
    const auto kept = static_cast<std::uint16_t>(flags & ~(kDeliverySmtpBit | kDeliveryMmsBit));
    // With neither box checked both bits end up clear; flags 7 with only MMS checked gives 4 | 2 =
    // 6.
    const std::uint16_t chosen = smtpChecked ? kDeliverySmtpBit : mmsChecked ? kDeliveryMmsBit : 0;
    return static_cast<std::uint16_t>(kept | chosen);
}

bool ShowsMmsDelivery(std::uint16_t flags)
{
    return (flags & kDeliveryMmsBit) && !(flags & kDeliverySmtpBit);
}

namespace
{
// Position of the first radio labelled `text`, else 0 (the "Other" radio).
int PositionOfLabel(int count, std::string (*label)(int), const std::string& text)
{
    for (int position = 0; position < count; ++position)
        if (label(position) == text)
            return position;
    return 0;
}

// A carrier's radio and the radio of its country (country values run 1 to 4 in list order).
RadioSelection CarrierWithCountry(int row, bool suggestedYes)
{
    const int countryId = presetAt(row).countryId;
    // Country 3 becomes radio 2; a row with country 0 takes radio 0 instead of -1.
    return {row, countryId > 0 ? countryId - 1 : 0, suggestedYes};
}
}  // namespace

RadioSelection SelectionForShowing(const std::string& apn, const std::string& userName, const std::string& password,
                                   std::uint16_t simPlanId, const RememberedLabels& remembered)
{
    if (const int row = findMatchingPreset(apn, userName, password, simPlanId); row != 0)
        return CarrierWithCountry(row, true);

    // Once both labels exist the plan's default is not tried, even if a label matches no radio and
    // so gives position 0.
    if (remembered.country && remembered.carrier)
        return {
            PositionOfLabel(presetCount, CarrierRadioLabel, *remembered.carrier),
            PositionOfLabel(static_cast<int>(entryNames(CountryList).size()), CountryRadioLabel, *remembered.country),
            false};

    if (const int row = defaultPresetForPlan(simPlanId); row != 0)
        return CarrierWithCountry(row, false);
    return {0, 0, false};
}

std::string CountryRadioLabel(int position)
{
    return CountryList[position].name;
}

std::string CarrierRadioLabel(int position)
{
    return presetAt(position).displayName;
}
