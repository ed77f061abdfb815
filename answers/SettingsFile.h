#pragma once
// The answers as a settings file a person can read, keep, share and edit: TOML text with one
// key per answer, grouped as the pages ask for them. Texts are UTF-8.

#include "answers/TransferRules.h"
#include "config/CellConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The country and carrier the pages show with a record, by their labels. The record itself
// keeps only the carrier's plan.
struct CarrierLabels
{
    std::string country;
    std::string carrier;
};

// The labels of the radios showing the record checks: the carrier whose settings the record
// holds, else the remembered ones, else the plan's own carrier, else "Other".
CarrierLabels LabelsShownFor(const CellConfig& record, const RememberedLabels& remembered = {});

// --- Writing ---

// The record's answers as the pages show them: texts as the fields hold them, ports as
// numbers (an empty port field is left out), choices by their names. The PIN and the
// passwords only `withSecrets`; the reserved bytes never. Empty labels are left out.
std::string WriteSettingsFile(const CellConfig& record, const CarrierLabels& labels, bool withSecrets);

// The same answers one key at a time, in the file's order, for other forms of them (lp2cel's
// JSON): the table (empty for the format), the key's name, and its text or number.
struct SettingsEntry
{
    std::string table;
    std::string name;
    std::string text;
    bool isNumber = false;
    std::int64_t number = 0;
};
std::vector<SettingsEntry> SettingsEntries(const CellConfig& record, const CarrierLabels& labels, bool withSecrets);

// --- Reading ---

struct SettingsFileOutcome
{
    bool ok = false;
    // Why the file was refused: one line per problem, in the file's order, each naming its
    // line and key ("Line 7, smtp.port: ...").
    std::string reason;
    int line = 0;     // the first problem's line, from 1; 0 for a key the file lacks
    std::string key;  // its key ("smtp.port"); empty for a syntax error
    // The labels the file names, for the country and carrier radios.
    std::optional<std::string> country;
    std::optional<std::string> carrier;

    explicit operator bool() const { return ok; }
};

// Sets the answers the file names in `record` and leaves the others. Every value meets the
// rules typing it would: the field's characters and width, ports 1 to 65535, the names of
// the lists. A carrier named without a plan brings its own plan, as choosing it on the page
// does. A file that breaks any rule, names anything unknown or gives a value of the wrong
// type is refused as a whole, and `record` is left as it was.
SettingsFileOutcome ApplySettingsFile(const std::string& text, CellConfig& record);

// The country and carrier radios once a loaded file's answers are shown: those the file
// names (a carrier brings its country), the others as showing the record would check them;
// "Yes" to the suggested settings when the APN settings are the carrier's own.
RadioSelection SelectionAfterLoading(const CellConfig& record, const SettingsFileOutcome& loaded,
                                     const RememberedLabels& remembered);

// Every list answer (the choices, the plan, the delivery method) stored as the pages show it:
// a value a list lacks as the entry shown for it, the delivery bits as the radios show them.
void StoreListAnswersAsShown(CellConfig& record);
