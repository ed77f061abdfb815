#pragma once
// The built-in countries, carriers and choice lists, with their lookups. Texts are UTF-8.

#include <cstdint>
#include <string>
#include <vector>

// One carrier row: the settings the wizard suggests for it.
struct CarrierPreset
{
    std::uint16_t presetId;
    bool manualEntry;  // row 0 only: settings typed by hand; lookups never return it
    std::uint16_t countryId;
    std::uint16_t simPlanId;
    const char* displayName;
    const char* apn;
    const char* userName;
    const char* password;
    std::uint16_t contextNumber;
    bool spareFlag;
};

constexpr int presetCount = 13;
extern const CarrierPreset CarrierCatalogue[presetCount];

// Row access by position, 0 to presetCount - 1.
const CarrierPreset& presetAt(int position);

// Position 1..12 of the first row with exactly these settings and plan, else 0.
int findMatchingPreset(const std::string& apn, const std::string& userName, const std::string& password,
                       std::uint16_t simPlanId);
// Position of the first row that serves the plan, else 0 (plan 1 has none).
int defaultPresetForPlan(std::uint16_t simPlanId);
// Whether the plan is one of Brantel's own, a SIM that came with the camera; the others are
// a SIM the user brought from a carrier.
bool isBrantelSimPlan(std::uint16_t simPlanId);
// Whether the carrier page offers row `position` while `countryId` is chosen.
bool isPresetShownForCountry(int position, std::uint16_t countryId);

// One entry of a fixed list; every list ends with an entry whose name is empty.
struct ChoiceEntry
{
    const char* name;
    std::uint16_t value;
};

extern const ChoiceEntry CountryList[];
extern const ChoiceEntry SimPlanList[];
extern const ChoiceEntry DeliveryMethodList[];
extern const ChoiceEntry SmtpSecurityList[];
extern const ChoiceEntry ContextNumberList[];

// Names of a list in order, up to the terminating entry.
std::vector<std::string> entryNames(const ChoiceEntry* entries);

// Binds a list, its caption and its default value to a choice control.
struct LabelledChoice
{
    const char* labelText;
    std::uint16_t defaultValue;
    const ChoiceEntry* entries;

    std::string label() const { return labelText; }
    std::vector<std::string> names() const { return entryNames(entries); }
    // Position of the entry holding `value`, else of the entry holding defaultValue.
    int indexOfValue(std::uint16_t value) const;
    // Value at a choice position; defaultValue for -1 or a position past the list.
    std::uint16_t valueAtSelection(int position) const;
};

extern const LabelledChoice SmtpSecurityChoice;
extern const LabelledChoice MmsContextChoice;
