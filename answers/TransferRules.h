#pragma once
// The decisions of moving answers between the wizard and the record that need no window.

#include <cstdint>
#include <optional>
#include <string>

// deliveryFlags after storing: bit 0 for e-mail, bit 1 for MMS; bits 2 to 15 are kept.
std::uint16_t StoreDeliveryFlags(std::uint16_t flags, bool smtpChecked, bool mmsChecked);
// Whether showing the record selects MMS delivery: bit 1 alone; everything else is e-mail.
bool ShowsMmsDelivery(std::uint16_t flags);

// Which country and carrier radios showing the record checks.
struct RadioSelection
{
    int carrier;        // carrier radio position, 0 to 12
    int country;        // country radio position, 0 to 3
    bool suggestedYes;  // the stored settings are the carrier's own: "Yes" and its summary
};

// Labels last saved in the settings store; the carrier is only read when the country exists.
struct RememberedLabels
{
    std::optional<std::string> country;
    std::optional<std::string> carrier;
};

// The catalogue row matching the stored APN settings and plan, else the remembered labels
// compared exactly with the radios' labels, else the plan's default carrier.
RadioSelection SelectionForShowing(const std::string& apn, const std::string& userName, const std::string& password,
                                   std::uint16_t simPlanId, const RememberedLabels& remembered);

// The labels of the radios, as the settings store keeps them: the country list's names and
// the catalogue's display names, by radio position.
std::string CountryRadioLabel(int position);
std::string CarrierRadioLabel(int position);
