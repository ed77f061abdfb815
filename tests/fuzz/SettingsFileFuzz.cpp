// Any text as a settings file over any record: a file refused leaves every byte of the record.
// Any record a settings file gives (over the factory settings, with reserved bytes of its own),
// stored as the wizard stores what its pages show, a file shows and takes back byte for byte: show, then write, gives the same 878 bytes, with
// the secrets in the file or kept from the card. (A record whose texts no one could type, say
// from another program, is shown as it is, and a file with such a text is refused.) The input's
// first 878 bytes are the record when it has that many, the rest the file.
#include "answers/RecordAnswers.h"
#include "answers/SettingsFile.h"
#include "config/CellConfig.h"

#include "FuzzSupport.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace
{
bool SameBytes(const CellConfig& a, const CellConfig& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Shown as a file and written back over itself: the same record.
void CheckRoundTrip(const CellConfig& record)
{
    for (const bool withSecrets : {false, true}) {
        const std::string shown = WriteSettingsFile(record, LabelsShownFor(record), withSecrets);
        CellConfig written = record;
        const SettingsFileOutcome outcome = ApplySettingsFile(shown, written);
        if (!outcome)
            std::fprintf(stderr, "%s\n%s\n", shown.c_str(), outcome.reason.c_str());
        FUZZ_CHECK(outcome);
        StoreAsTheWizardDoes(written);
        FUZZ_CHECK(SameBytes(written, record));
        // And the file a second show gives is the first one.
        FUZZ_CHECK_EQUAL_TEXT(WriteSettingsFile(written, LabelsShownFor(written), withSecrets), shown);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CellConfig factory = FactoryRecord();
    CellConfig record = factory;
    std::size_t textStart = 0;
    if (size >= sizeof record) {
        std::memcpy(&record, data, sizeof record);
        record.header = factory.header;
        textStart = sizeof record;
    }
    const std::string text(reinterpret_cast<const char*>(data) + textStart, size - textStart);

    CellConfig read = record;
    const SettingsFileOutcome outcome = ApplySettingsFile(text, read);
    if (!outcome) {
        FUZZ_CHECK(SameBytes(read, record));
        FUZZ_CHECK(!outcome.reason.empty());
        return 0;
    }

    CellConfig given = factory;
    std::memcpy(given.reserved262, record.reserved262, sizeof given.reserved262);
    std::memcpy(given.reserved434, record.reserved434, sizeof given.reserved434);
    std::memcpy(given.reserved638, record.reserved638, sizeof given.reserved638);
    FUZZ_CHECK(ApplySettingsFile(text, given));
    StoreAsTheWizardDoes(given);
    CheckRoundTrip(given);
    return 0;
}
