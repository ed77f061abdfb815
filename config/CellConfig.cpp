#include "config/CellConfig.h"

#include "config/DurableFile.h"
#include "config/Report.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

CellConfig g_cellConfig{};

const char* const kLoadErrorText = "An unexpected error occured while reading the configuration file.";
const char* const kSaveErrorText = "Error saving configuration file.";

namespace
{
constexpr const char* kMessageCaption = "Message";
constexpr std::uint16_t kFactorySimPlan = 1;  // "Other (Bring your own SIM)"

void SetCurrentHeader(CellConfigHeader& header)
{
    header.version = kCellConfigVersion;
    header.payloadLength = static_cast<std::uint16_t>(kCellConfigPayloadSize);
}

bool LoadFailed()
{
    ReportToUser(kMessageCaption, kLoadErrorText);
    return false;
}

bool SaveFailed()
{
    ReportToUser(kMessageCaption, kSaveErrorText);
    return false;
}
}

void ResetToFactoryDefaults()
{
    std::memset(&g_cellConfig, 0, sizeof g_cellConfig);
    SetCurrentHeader(g_cellConfig.header);
    g_cellConfig.simPlanId = kFactorySimPlan;
}

bool LoadConfigFile(const std::string& path)
{
    ResetToFactoryDefaults();

    const std::filesystem::path file = std::filesystem::u8path(path);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return true;  // first run: the factory record stands

    std::ifstream in(file, std::ios::binary);
    if (!in)
        return LoadFailed();

    in.read(reinterpret_cast<char*>(&g_cellConfig.header), sizeof g_cellConfig.header);
    if (in.gcount() != static_cast<std::streamsize>(sizeof g_cellConfig.header) ||
        g_cellConfig.header.version != kCellConfigVersion)
        return LoadFailed();

    // Read into a buffer first so a short file leaves the factory payload in place.
    char payload[kCellConfigPayloadSize];
    in.read(payload, sizeof payload);
    if (in.gcount() != static_cast<std::streamsize>(sizeof payload))
        return LoadFailed();

    std::memcpy(reinterpret_cast<char*>(&g_cellConfig) + sizeof(CellConfigHeader), payload,
                sizeof payload);
    SetCurrentHeader(g_cellConfig.header);
    return true;
}

bool SaveConfigFile(const std::string& path)
{
    const std::filesystem::path file = std::filesystem::u8path(path);
    std::error_code ec;
    if (file.has_parent_path() && !std::filesystem::exists(file.parent_path(), ec))
        std::filesystem::create_directories(file.parent_path(), ec);  // a failure shows when opening

    CellConfig copy = g_cellConfig;
    SetCurrentHeader(copy.header);

    switch (WriteAtStartDurably(path, reinterpret_cast<const std::uint8_t*>(&copy), sizeof copy)) {
    case DurableWriteResult::Written:
        return true;
    case DurableWriteResult::OpenFailed:
    case DurableWriteResult::WriteFailed:
        break;
    }
    return SaveFailed();
}
