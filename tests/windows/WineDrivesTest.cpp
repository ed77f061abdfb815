// The Win32 volume provider against drives that wine maps to folders: the answers of the
// system calls themselves, and the card rules on top of them. scripts/windows-wine-drives
// makes the drives (B:, E: to J:, see there); ctest runs it first and names its folder in
// LP2CEL_WINE_DRIVES.
//
// Wine reports every folder drive's file system as NTFS, so no drive here is a usable card.
// The rules' FAT, FAT32 and exFAT acceptance is tested over the fake provider
// (CardScanTest); here a stand-in that reads NTFS as FAT32, and nothing else, shows the
// rules working on the provider's other answers.
#include "card/DriveScan.h"
#include "card/HostVolumes.h"
#include "card/VolumeProviders.h"
#include "config/CellConfig.h"
#include "config/RecordFile.h"
#include "tests/unit/FaultyFileSystem.h"
#include "tests/unit/TempDir.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace
{
namespace fs = std::filesystem;

constexpr std::uint32_t Bit(char letter)
{
    return std::uint32_t{1} << (letter - 'A');
}

// The provider's answers, with the file system a FAT card would report.
class FatStandIn : public VolumeServices
{
public:
    explicit FatStandIn(VolumeServices& real) : m_real(real) {}

    std::uint32_t DriveMask() override { return m_real.DriveMask(); }
    DriveType DriveTypeOf(const std::string& drive) override { return m_real.DriveTypeOf(drive); }
    std::optional<VolumeInfo> QueryVolume(const std::string& driveOrRoot) override
    {
        std::optional<VolumeInfo> volume = m_real.QueryVolume(driveOrRoot);
        if (volume && volume->fileSystem == "NTFS")
            volume->fileSystem = "FAT32";
        return volume;
    }
    void MakeDirectory(const std::string& path) override { m_real.MakeDirectory(path); }
    bool FileExists(const std::string& path) override { return m_real.FileExists(path); }

private:
    VolumeServices& m_real;
};

class WineDrives : public testing::Test
{
protected:
    void SetUp() override
    {
        const char* folder = std::getenv("LP2CEL_WINE_DRIVES");
        if (!folder || !*folder)
            GTEST_SKIP() << "needs the drives of scripts/windows-wine-drives (ctest sets them up)";
        // The host folder as this program sees it: wine's Z: drive is the host's root.
        std::string windowsPath = std::string("Z:") + folder;
        for (char& c : windowsPath)
            if (c == '/')
                c = '\\';
        m_folder = fs::u8path(windowsPath);
        m_volumes = MakePlatformVolumes();
    }

    // The folder behind a drive.
    fs::path DriveFolder(char letter) const { return m_folder / std::string(1, static_cast<char>(letter - 'A' + 'a')); }

    fs::path m_folder;
    std::unique_ptr<HostVolumes> m_volumes;
};

TEST_F(WineDrives, MaskTypesLabelsAndFileSystems)
{
    struct Case
    {
        char letter;
        DriveType type;
        const char* label;  // as the volume reports it, before any trimming
        const char* fileSystem;
    };
    const Case drives[] = {
        {'B', DriveType::Removable, "FLOPPY", "NTFS"},  {'E', DriveType::Removable, "SDCARD", "NTFS"},
        {'F', DriveType::Removable, "  TRAIL", "NTFS"},  // wine drops the blanks at the end
        {'G', DriveType::Removable, "", "NTFS"},        {'H', DriveType::Fixed, "DATA", "NTFS"},
        {'I', DriveType::CdRom, "DISC", "CDFS"},        {'J', DriveType::Remote, "SHARE", "NTFS"},
    };
    std::uint32_t mask = Bit('C') | Bit('Z');  // the prefix's own drives
    for (const Case& d : drives) {
        const std::string name{d.letter, ':'};
        EXPECT_EQ(m_volumes->DriveTypeOf(name), d.type) << name;
        for (const std::string& asked : {name, name + "\\"}) {
            const std::optional<VolumeInfo> volume = m_volumes->QueryVolume(asked);
            ASSERT_TRUE(volume) << asked;
            EXPECT_EQ(volume->label, d.label) << asked;
            EXPECT_EQ(volume->fileSystem, d.fileSystem) << asked;
        }
        mask |= Bit(d.letter);
    }
    EXPECT_EQ(m_volumes->DriveMask(), mask);
    EXPECT_EQ(m_volumes->DriveTypeOf("K:"), DriveType::NoRootDir);
    EXPECT_FALSE(m_volumes->QueryVolume("K:")) << "no such drive";
}

TEST_F(WineDrives, TheScanLeavesOutNtfsDrives)
{
    const DriveScanResult scan = ScanDrives(*m_volumes);
    EXPECT_TRUE(scan.drives.empty());
    EXPECT_TRUE(scan.mainCfgPaths.empty());
    EXPECT_FALSE(AutomaticPick(scan));
}

TEST_F(WineDrives, WithFatVolumesTheScanTakesTheRemovableDrivesPastB)
{
    FatStandIn volumes(*m_volumes);
    const DriveScanResult scan = ScanDrives(volumes);
    EXPECT_EQ(scan.drives, (std::vector<std::string>{"E:", "F:", "G:"}));
    EXPECT_EQ(scan.mainCfgPaths, std::vector<std::string>{"E:\\BRANTEL\\LUMEN2.CFG"});
    EXPECT_EQ(scan.cellCfgPaths, std::vector<std::string>{"E:\\BRANTEL\\LP2CEL.CFG"});
    EXPECT_FALSE(AutomaticPick(scan)) << "three cards: the user picks";

    const std::vector<DriveListEntry> entries = DriveListEntries(volumes, scan.drives);
    std::vector<std::string> texts;
    for (const DriveListEntry& entry : entries)
        texts.push_back(entry.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"SDCARD (E:)", "TRAIL (F:)", "Removable Disk (G:)"}));
}

TEST_F(WineDrives, FilesAndTheCardFolder)
{
    EXPECT_TRUE(m_volumes->FileExists("E:\\BRANTEL\\LUMEN2.CFG"));
    EXPECT_FALSE(m_volumes->FileExists("E:\\BRANTEL\\LP2CEL.CFG"));
    EXPECT_FALSE(m_volumes->FileExists("E:\\BRANTEL")) << "a folder is not a file";
    EXPECT_FALSE(m_volumes->FileExists("K:\\BRANTEL\\LUMEN2.CFG"));

    const fs::path created = DriveFolder('F') / "BRANTEL";
    std::error_code ec;
    fs::remove_all(created, ec);
    EXPECT_EQ(PrepareCard(*m_volumes, "F:"), "F:\\BRANTEL\\LP2CEL.CFG");
    EXPECT_TRUE(fs::is_directory(created)) << created.u8string();
    m_volumes->MakeDirectory("F:\\BRANTEL");  // there already: nobody is told
    m_volumes->MakeDirectory("K:\\BRANTEL");  // no such drive: likewise
    EXPECT_FALSE(fs::exists(m_folder / "k"));
    EXPECT_EQ(m_volumes->RealPath("F:\\BRANTEL\\LP2CEL.CFG"), "F:\\BRANTEL\\LP2CEL.CFG");
}

// The provider asks every question with the quiet error mode (an empty card reader must
// not bring up the system's "no disk" box) and gives the process its own mode back.
TEST_F(WineDrives, TheProcessKeepsItsErrorMode)
{
    for (const UINT mode : {UINT{0}, UINT{SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX}}) {
        SetErrorMode(mode);
        m_volumes->DriveMask();
        m_volumes->DriveTypeOf("K:");
        m_volumes->QueryVolume("K:");
        m_volumes->FileExists("K:\\BRANTEL\\LP2CEL.CFG");
        m_volumes->MakeDirectory("K:\\BRANTEL");
        EXPECT_EQ(GetErrorMode(), mode);
    }
}

std::vector<unsigned char> FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void PutFile(const fs::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The card's copy on a removable drive, through the system's own calls: a leftover temporary
// file goes, the old file's bytes after the record stay, and a save stopped after any step
// leaves the old file or the new one, whole.
TEST_F(WineDrives, TheCardsCopyIsReplacedWholeOnARemovableDrive)
{
    const fs::path folder = DriveFolder('F') / "BRANTEL";
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    // The old file: a record, then what a camera may keep after it.
    ResetToFactoryDefaults();
    const auto* p = reinterpret_cast<const unsigned char*>(&g_cellConfig);
    std::vector<unsigned char> oldBytes(p, p + sizeof g_cellConfig);
    oldBytes.resize(1000, 0xC5);
    std::strcpy(g_cellConfig.smtpServer, "new.example.com");
    const CellConfig record = g_cellConfig;
    // The new file: the new record in the old one's place, the rest as it was.
    std::vector<unsigned char> newBytes = oldBytes;
    std::memcpy(newBytes.data(), &record, sizeof record);
    const std::string path = "F:\\BRANTEL\\LP2CEL.CFG";
    const CardTarget card{"F:\\", nullptr};

    PutFile(folder / "LP2CEL.CFG", oldBytes);
    PutFile(folder / "LP2CEL.TMP", std::vector<unsigned char>(878, 1));  // an earlier save's leftover
    std::vector<std::string> steps;
    {
        FaultyFileSystem files;
        ASSERT_TRUE(WriteCardCopy(path, card, record));
        steps = files.steps;
    }
    EXPECT_EQ(FileBytes(folder / "LP2CEL.CFG"), newBytes);
    EXPECT_FALSE(fs::exists(folder / "LP2CEL.TMP"));

    bool replaced = false;
    for (std::size_t stop = 0; stop < steps.size(); ++stop) {
        SCOPED_TRACE("stopped after " + std::to_string(stop) + " steps, before: " + steps[stop]);
        PutFile(folder / "LP2CEL.CFG", oldBytes);
        RemoveTemporaryFilesIn(folder);  // the stopped save's own goes too: the same steps each time
        PutFile(folder / "LP2CEL.TMP", std::vector<unsigned char>(878, 1));
        {
            FaultyFileSystem files;
            files.stopAfterSteps = stop;
            EXPECT_FALSE(WriteCardCopy(path, card, record));
        }
        EXPECT_EQ(FileBytes(folder / "LP2CEL.CFG"), replaced ? newBytes : oldBytes);
        const RecordRead next = ReadRecordFile(path, Links::Refuse);
        EXPECT_EQ(next.status, RecordRead::Loaded) << next.reason;
        replaced = replaced || steps[stop].rfind("replace ", 0) == 0;
    }
    ASSERT_TRUE(replaced) << "no step put the new file in place";
    ASSERT_TRUE(WriteCardCopy(path, card, record));
    EXPECT_EQ(FileBytes(folder / "LP2CEL.CFG"), newBytes);
    EXPECT_TRUE(TemporaryFilesIn(folder).empty());
}
}  // namespace
