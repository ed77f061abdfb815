#include "config/CellConfig.h"

#include <cstring>

CellConfig g_cellConfig{};

namespace
{
constexpr std::uint16_t kFactorySimPlan = 1;  // "Other (Bring your own SIM)"
}  // namespace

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
