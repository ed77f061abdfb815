// Folders standing in for SD cards: the list, the drives they become and where paths lead.
#include "card/DriveScan.h"
#include "card/SimulatedVolumes.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
namespace fs = std::filesystem;

constexpr std::uint32_t Bit(char letter)
{
    return std::uint32_t{1} << (letter - 'A');
}

// A list of real folders for this host, in the variable's own syntax.
std::string HostList(const std::vector<fs::path>& folders)
{
    const char separator = HostPathStyle() == PathStyle::Windows ? ';' : ':';
    std::string list;
    for (const fs::path& folder : folders)
        list += (list.empty() ? "" : std::string(1, separator)) + folder.u8string();
    return list;
}

TEST(CardSimulatedVolumes, FolderListsBecomeDrivesFromE)
{
    struct Case
    {
        const char* list;
        PathStyle style;
        std::uint32_t mask;
        const char* drivePath;
        const char* realPath;
    };
    const Case cases[] = {
        {"", PathStyle::Posix, 0, "E:\\BRANTEL", ""},
        {"/cards/one", PathStyle::Posix, Bit('E'), "E:\\BRANTEL\\LP2CEL.CFG",
         "/cards/one/BRANTEL/LP2CEL.CFG"},
        {"/cards/one/", PathStyle::Posix, Bit('E'), "E:\\BRANTEL", "/cards/one/BRANTEL"},
        {"/a::/b:", PathStyle::Posix, Bit('E') | Bit('F'), "F:\\BRANTEL\\LP2CEL.CFG",
         "/b/BRANTEL/LP2CEL.CFG"},
        {"/a:/b", PathStyle::Posix, Bit('E') | Bit('F'), "G:\\BRANTEL", ""},
        {"/a", PathStyle::Posix, Bit('E'), "E:", "/a"},
        // On POSIX a backslash is part of a folder's name, not a separator to drop.
        {"/cards/a\\", PathStyle::Posix, Bit('E'), "E:\\BRANTEL", "/cards/a\\/BRANTEL"},
        {"/a", PathStyle::Posix, Bit('E'), "E:BRANTEL", ""},
        {"/a", PathStyle::Posix, Bit('E'), "e:\\BRANTEL", ""},
        {"C:\\cards\\one;D:\\two", PathStyle::Windows, Bit('E') | Bit('F'),
         "F:\\BRANTEL\\LP2CEL.CFG", "D:\\two\\BRANTEL\\LP2CEL.CFG"},
        {"C:\\cards\\one\\", PathStyle::Windows, Bit('E'), "E:\\BRANTEL",
         "C:\\cards\\one\\BRANTEL"},
        {"/a:/b", PathStyle::Windows, Bit('E'), "E:\\BRANTEL", "/a:/b\\BRANTEL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const auto volumes = MakeSimulatedVolumes(c.list, c.style);
        EXPECT_EQ(volumes->DriveMask(), c.mask);
        EXPECT_EQ(volumes->RealPath(c.drivePath), c.realPath);
    }
}

TEST(CardSimulatedVolumes, NoMoreDrivesThanLettersUpToZ)
{
    std::string list;
    for (int i = 0; i < 25; ++i)
        list += "/card" + std::to_string(i) + ":";
    const auto volumes = MakeSimulatedVolumes(list, PathStyle::Posix);
    EXPECT_EQ(volumes->DriveMask(), 0x03FFFFF0u);  // E: to Z:
    EXPECT_EQ(volumes->RealPath("Z:"), "/card21");
}

TEST(CardSimulatedVolumes, EachFolderIsARemovableFat32CardNamedAfterIt)
{
    TempDir dir;
    // Leading blanks only: Windows drops blanks at the end of a folder name.
    const fs::path card = dir.path() / "  TRAIL";
    const fs::path missing = dir.path() / "not-inserted";
    fs::create_directories(card / "BRANTEL");
    WriteBytes((card / "BRANTEL" / "LUMEN2.CFG").string(), {1});
    const auto volumes = MakeSimulatedVolumes(HostList({card / "", missing}), HostPathStyle());

    EXPECT_EQ(volumes->DriveMask(), Bit('E') | Bit('F'));
    EXPECT_EQ(volumes->DriveTypeOf("E:"), DriveType::Removable);
    EXPECT_EQ(volumes->DriveTypeOf("F:"), DriveType::Removable);
    EXPECT_EQ(volumes->DriveTypeOf("G:"), DriveType::NoRootDir);

    for (const char* name : {"E:", "E:\\"}) {
        const std::optional<VolumeInfo> volume = volumes->QueryVolume(name);
        ASSERT_TRUE(volume) << name;
        EXPECT_EQ(volume->label, "  TRAIL");
        EXPECT_EQ(volume->fileSystem, "FAT32");
    }
    EXPECT_FALSE(volumes->QueryVolume("F:")) << "a listed folder that is not there is an empty reader";
    EXPECT_FALSE(volumes->QueryVolume("E:\\BRANTEL"));

    EXPECT_TRUE(volumes->FileExists("E:\\BRANTEL\\LUMEN2.CFG"));
    EXPECT_FALSE(volumes->FileExists("E:\\BRANTEL\\LP2CEL.CFG"));
    EXPECT_FALSE(volumes->FileExists("E:\\BRANTEL")) << "a folder is not a file";
}

TEST(CardSimulatedVolumes, TheCardRulesWorkOnTheFolders)
{
    TempDir dir;
    const fs::path configured = dir.path() / "SDCARD";
    fs::create_directories(configured / "BRANTEL");
    WriteBytes((configured / "BRANTEL" / "LUMEN2.CFG").string(), {1});
    const fs::path blank = dir.path() / "BLANK";
    fs::create_directories(blank);

    const auto one = MakeSimulatedVolumes(HostList({configured}), HostPathStyle());
    const std::optional<std::string> picked = AutomaticPick(ScanDrives(*one));
    ASSERT_TRUE(picked);
    EXPECT_EQ(one->RealPath(*picked), (configured / "BRANTEL" / "LP2CEL.CFG").string());

    const auto two = MakeSimulatedVolumes(HostList({configured, blank}), HostPathStyle());
    const DriveScanResult scan = ScanDrives(*two);
    EXPECT_FALSE(AutomaticPick(scan));
    const std::vector<DriveListEntry> entries = DriveListEntries(*two, scan.drives);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "SDCARD (E:)");
    EXPECT_EQ(entries[1].text, "BLANK (F:)");

    const std::string cfg = PrepareCard(*two, "F:");
    EXPECT_TRUE(fs::is_directory(blank / "BRANTEL"));
    EXPECT_EQ(two->RealPath(cfg), (blank / "BRANTEL" / "LP2CEL.CFG").string());
}
}  // namespace
