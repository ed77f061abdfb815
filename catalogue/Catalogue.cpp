/*
 * Holds the fixed carrier rows and choice lists and answers lookups over them by plain scans from
 * the top, so the order of the rows decides which one wins. Carriers are referred to by their
 * position in the array, with 0 standing both for the row typed by hand and for "nothing found".
 * Choice lists carry no length: each scan stops at the entry with an empty name. Selections are
 * turned into stored values and back through LabelledChoice, since a position and its value can
 * differ.
 */
#include "catalogue/Catalogue.h"

#include <cassert>

// The names the user sees are marked for the text extractor; the windows translate them when
// they show them, and everything else (the settings store, the settings file) keeps them as
// written. Spelled as host/Translate.h and the toolkit spell it.
#ifndef N_
#define N_(s) (s)
#endif

// clang-format off
const CarrierPreset CarrierCatalogue[presetCount] = {
    // id  manual  country plan  name                          apn               user pass ctx  spare
    {  0,  true,   0,      1,    N_("Other"),                  "",               "",  "",  1,   true  },
    {  1,  false,  4,      1,    N_("AT&T (Smartphone option)"),  "NXTGENPHONE",    "",  "",  1,   false },
    {  2,  false,  4,      1,    N_("AT&T (Tablet option)"),  "Broadband",      "",  "",  1,   false },
    {  3,  false,  4,      1,    "Google Fi",                  "h2g2",           "",  "",  1,   false },
    {  4,  false,  4,      1,    "T-Mobile",                   "fast.t-mobile.com", "", "", 1,  false },
    {  5,  false,  4,      4,    "Verizon",                    "vzwinternet",    "",  "",  3,   false },
    {  6,  false,  2,      1,    "Optus",                      "connect",        "",  "",  1,   false },
    {  7,  false,  2,      1,    "Telstra",                    "telstra.internet", "", "", 1,   false },
    {  8,  false,  3,      1,    N_("Bell (Option 1)"),  "pda.bell.ca",    "",  "",  1,   false },
    {  9,  false,  3,      1,    N_("Bell (Option 2)"),  "inet.bell.ca",   "",  "",  1,   false },
    { 10,  false,  3,      1,    "Rogers",                     "ltemobile.apn",  "",  "",  1,   false },
    { 11,  false,  3,      1,    N_("Telus (Smartphone option)"),  "sp.telus.com",   "",  "",  1,   false },
    { 12,  false,  3,      1,    N_("Telus (Device option)"),  "isp.telus.com",  "",  "",  1,   false },
};

const ChoiceEntry CountryList[] = {
    {N_("Other"), 1}, {N_("Australia"), 2}, {N_("Canada"), 3}, {N_("United States"), 4}, {"", 0},
};

// Positions and values differ here: position 1 holds plan 5. The carrier rows' simPlanId uses the
// values, so a position must be turned into its value before any plan lookup.
const ChoiceEntry SimPlanList[] = {
    {"Brantel Verizon Plan", 2},
    {"Brantel AT&T/T-Mobile Plan", 5},
    {"Brantel International Plan", 3},
    {"Verizon (Bring your own SIM)", 4},
    {"Other (Bring your own SIM)", 1},
    {"", 0},
};

const ChoiceEntry DeliveryMethodList[] = {
    {N_("Email with SMTP"), 1}, {"MMS", 2}, {"", 0},
};

const ChoiceEntry SmtpSecurityList[] = {
    {N_("No Security (Typically port 25)"), 0},
    {N_("SSL (Typically port 465)"), 1},
    {N_("TLS (Typically port 587)"), 2},
    {"", 0},
};

// The first name is a single space, not an empty string, because an empty name would end the list
// before its first choice.
const ChoiceEntry ContextNumberList[] = {
    {" ", 0}, {N_("1 - Most Carriers"), 1}, {"2", 2}, {N_("3 - Verizon"), 3},
    {"4", 4}, {"5", 5}, {"6", 6}, {"", 0},
};
// clang-format on

const LabelledChoice SmtpSecurityChoice{N_("Security type:"), 0, SmtpSecurityList};
const LabelledChoice MmsContextChoice{N_("Context number:"), 0, ContextNumberList};

namespace
{
// Tests the name and not the value, because 0 is also the value of real entries, such as the first
// one in SmtpSecurityList.
bool IsEnd(const ChoiceEntry& entry)
{
    return entry.name[0] == '\0';
}
}  // namespace

// The assert vanishes in builds with NDEBUG, so callers must keep the position within 0 to 12
// themselves.
const CarrierPreset& presetAt(int position)
{
    assert(position >= 0 && position < presetCount);
    return CarrierCatalogue[position];
}

// All four values must be equal byte for byte, case included. "vzwinternet" with no user name, no
// password and plan 4 gives 5; the same settings with plan 1 give 0.
int findMatchingPreset(const std::string& apn, const std::string& userName, const std::string& password,
                       std::uint16_t simPlanId)
{
    for (int p = 0; p < presetCount; ++p) {
        const CarrierPreset& row = CarrierCatalogue[p];
        if (row.manualEntry || row.apn[0] == '\0')
            continue;
        if (apn == row.apn && userName == row.userName && password == row.password && simPlanId == row.simPlanId)
            return p;
    }
    return 0;
}

// Plan 1 is shared by eleven carrier rows, so it answers 0 at once rather than suggesting the
// first of them. Plan 4 gives row 5; plans 2, 3 and 5 appear in no row and fall through to 0.
int defaultPresetForPlan(std::uint16_t simPlanId)
{
    if (simPlanId == 1)
        return 0;
    for (int p = 0; p < presetCount; ++p) {
        const CarrierPreset& row = CarrierCatalogue[p];
        if (!row.manualEntry && row.apn[0] != '\0' && row.simPlanId == simPlanId)
            return p;
    }
    return 0;
}

// The hand-typed row is offered for every country, although its own countryId is 0. With country 4
// chosen, rows 0 to 5 are shown.
bool isPresetShownForCountry(int position, std::uint16_t countryId)
{
    return position == 0 || presetAt(position).countryId == countryId;
}

// The names keep the list's order and stay untranslated, so index i here is the position that
// indexOfValue returns and valueAtSelection takes.
std::vector<std::string> entryNames(const ChoiceEntry* entries)
{
    std::vector<std::string> names;
    for (const ChoiceEntry* e = entries; !IsEnd(*e); ++e)
        names.emplace_back(e->name);
    return names;
}

// Two passes, so the default is used only once the whole list lacks the value. For
// MmsContextChoice, 3 gives position 3, while 9 is not listed and falls back to the entry for 0,
// at position 0.
int LabelledChoice::indexOfValue(std::uint16_t value) const
{
    for (int i = 0; !IsEnd(entries[i]); ++i)
        if (entries[i].value == value)
            return i;
    for (int i = 0; !IsEnd(entries[i]); ++i)
        if (entries[i].value == defaultValue)
            return i;
    return 0;  // unreachable while defaultValue is one of the entries
}

// For SmtpSecurityChoice, position 2 gives 2; position 3 is the terminator, so the loop ends
// before it and the default 0 is returned.
std::uint16_t LabelledChoice::valueAtSelection(int position) const
{
    if (position < 0)
        return defaultValue;
    // Walk up to the position so a selection past the list reads the terminator, not beyond.
    for (int i = 0; !IsEnd(entries[i]); ++i)
        if (i == position)
            return entries[i].value;
    return defaultValue;
}

// These numbers must stay in step with SimPlanList: a plan added there counts as the user's own
// SIM until it is named here.
bool isBrantelSimPlan(std::uint16_t simPlanId)
{
    // Brantel Verizon Plan, Brantel International Plan, Brantel AT&T/T-Mobile Plan
    return simPlanId == 2 || simPlanId == 3 || simPlanId == 5;
}
