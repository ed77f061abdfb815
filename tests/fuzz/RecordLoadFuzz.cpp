// Any file as the working copy: it loads as its first 878 bytes with the current header, or
// fails with its reason and the factory payload; a loaded record saved again gives
// the same bytes, and saving over the file keeps what follows the record.
#include "config/CellConfig.h"
#include "config/RecordFile.h"

#include "FuzzSupport.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
const ScratchFolder& Scratch()
{
    static const ScratchFolder folder("record");
    return folder;
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    FUZZ_CHECK(out.good());
}

const std::uint8_t* RecordBytes()
{
    return reinterpret_cast<const std::uint8_t*>(&g_cellConfig);
}

bool HasCurrentHeader(const CellConfig& record)
{
    return record.header.version == kCellConfigVersion && record.header.payloadLength == kCellConfigPayloadSize;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CellConfig factory = FactoryRecord();
    const std::filesystem::path file = Scratch().path() / "LP2CEL.CFG";
    const std::filesystem::path fresh = Scratch().path() / "fresh" / "LP2CEL.CFG";
    WriteAll(file, data, size);
    std::filesystem::remove_all(fresh.parent_path());

    const bool loads = size >= kCellConfigSize && data[0] == kCellConfigVersion && data[1] == 0;
    const FileOutcome loaded = LoadConfigFile(file.string());
    FUZZ_CHECK(loaded.ok == loads);
    const int kOffset = sizeof(CellConfigHeader);
    if (!loads) {
        FUZZ_CHECK(!loaded.reason.empty());
        FUZZ_CHECK(std::memcmp(RecordBytes() + kOffset, reinterpret_cast<const std::uint8_t*>(&factory) + kOffset,
                               kCellConfigPayloadSize) == 0);
        return 0;
    }
    FUZZ_CHECK(loaded.reason.empty());
    FUZZ_CHECK(HasCurrentHeader(g_cellConfig));
    FUZZ_CHECK(std::memcmp(RecordBytes() + kOffset, data + kOffset, kCellConfigPayloadSize) == 0);
    const CellConfig record = g_cellConfig;

    // A new file (its folder made too) holds exactly the record.
    FUZZ_CHECK(SaveConfigFile(fresh.string(), g_cellConfig));
    const std::vector<std::uint8_t> saved = ReadAll(fresh);
    FUZZ_CHECK(saved.size() == kCellConfigSize);
    FUZZ_CHECK(std::memcmp(saved.data(), &record, kCellConfigSize) == 0);

    // Saving over the loaded file changes at most its header and keeps the bytes after it.
    FUZZ_CHECK(SaveConfigFile(file.string(), g_cellConfig));
    const std::vector<std::uint8_t> over = ReadAll(file);
    FUZZ_CHECK(over.size() == size);
    FUZZ_CHECK(std::memcmp(over.data(), &record, kCellConfigSize) == 0);
    FUZZ_CHECK(std::memcmp(over.data() + kCellConfigSize, data + kCellConfigSize, size - kCellConfigSize) == 0);

    // And the saved file loads as the same record.
    FUZZ_CHECK(LoadConfigFile(fresh.string()));
    FUZZ_CHECK(std::memcmp(&g_cellConfig, &record, kCellConfigSize) == 0);
    return 0;
}
