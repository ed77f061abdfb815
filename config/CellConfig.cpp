#include "config/CellConfig.h"

#include "config/RecordFile.h"
#include "config/Report.h"

#include <cstring>

CellConfig g_cellConfig{};

const char* const kLoadErrorText = "An unexpected error occured while reading the configuration file.";
const char* const kSaveErrorText = "Error saving configuration file.";

namespace
{
constexpr const char* kMessageCaption = "Message";
constexpr std::uint16_t kFactorySimPlan = 1;  // "Other (Bring your own SIM)"

// The program's message, then which file and the system's reason.
std::string WithReason(const char* message, const std::string& path, const std::string& reason)
{
    return std::string(message) + "\n\n" + path + "\n" + reason;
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

void ReportLoadError(const std::string& path, const std::string& reason)
{
    ReportToUser(kMessageCaption, LoadErrorMessage(path, reason));
}

void ReportSaveError(const std::string& path, const std::string& reason)
{
    ReportToUser(kMessageCaption, SaveErrorMessage(path, reason));
}

void ResetToFactoryDefaults()
{
    std::memset(&g_cellConfig, 0, sizeof g_cellConfig);
    g_cellConfig.header.version = kCellConfigVersion;
    g_cellConfig.header.payloadLength = static_cast<std::uint16_t>(kCellConfigPayloadSize);
    g_cellConfig.simPlanId = kFactorySimPlan;
}

bool LoadConfigFile(const std::string& path)
{
    ResetToFactoryDefaults();
    const RecordRead read = ReadRecordFile(path, Links::Follow);
    switch (read.status) {
    case RecordRead::Missing:
        return true;  // first run: the factory record stands
    case RecordRead::Loaded:
        g_cellConfig = read.record;
        return true;
    case RecordRead::Failed:
        break;
    }
    ReportLoadError(path, read.reason);
    return false;
}

bool SaveConfigFile(const std::string& path)
{
    const FileOutcome outcome = WriteWorkingCopy(path, g_cellConfig);
    if (!outcome)
        ReportSaveError(path, outcome.reason);
    return outcome.ok;
}

FileOutcome SaveCardConfigFile(const std::string& path, const CardTarget& card)
{
    const FileOutcome outcome = WriteCardCopy(path, card, g_cellConfig);
    if (!outcome)
        ReportSaveError(path, outcome.reason);
    return outcome;
}
