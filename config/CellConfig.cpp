#include "config/CellConfig.h"

#include "config/RecordFile.h"
#include "host/Translate.h"

#include <cstring>

CellConfig g_cellConfig{};

const char* const kLoadErrorText = N_("An unexpected error occured while reading the configuration file.");
const char* const kSaveErrorText = N_("Error saving configuration file.");

namespace
{
constexpr std::uint16_t kFactorySimPlan = 1;  // "Other (Bring your own SIM)"

// The program's message, then which file and the system's reason (the program's own reasons
// in the user's language too; the system's come in its own).
std::string WithReason(const char* message, const std::string& path, const std::string& reason)
{
    return Tr(message) + "\n\n" + path + "\n" + Tr(reason.c_str());
}
}  // namespace

std::string LoadErrorMessage(const std::string& path, const std::string& reason)
{
    return WithReason(kLoadErrorText, path, reason);
}

std::string SaveErrorMessage(const std::string& path, const std::string& reason)
{
    return WithReason(kSaveErrorText, path, reason);
}

CellConfig FactoryRecord()
{
    CellConfig record;
    std::memset(&record, 0, sizeof record);
    record.header.version = kCellConfigVersion;
    record.header.payloadLength = static_cast<std::uint16_t>(kCellConfigPayloadSize);
    record.simPlanId = kFactorySimPlan;
    return record;
}

void ResetToFactoryDefaults()
{
    g_cellConfig = FactoryRecord();
}

FileOutcome LoadConfigFile(const std::string& path)
{
    ResetToFactoryDefaults();
    const RecordRead read = ReadRecordFile(path, Links::Follow);
    switch (read.status) {
    case RecordRead::Missing:
        return {};  // first run: the factory record stands
    case RecordRead::Loaded:
        g_cellConfig = read.record;
        return {};
    case RecordRead::Failed:
        break;
    }
    return FileOutcome::Failed(read.reason);
}

FileOutcome SaveConfigFile(const std::string& path, const CellConfig& record)
{
    return WriteWorkingCopy(path, record);
}

FileOutcome SaveCardConfigFile(const std::string& path, const CardTarget& card, const CellConfig& record)
{
    return WriteCardCopy(path, card, record);
}
