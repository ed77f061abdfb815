// Folders standing in for SD cards: the list, the drives they become and where paths lead.
#include "card/CardIdentity.h"
#include "card/CardVolume.h"
#include "card/DriveScan.h"
#include "card/SimulatedVolumes.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
namespace fs = std::filesystem;

// Bit 0 is A, so E gives 1 << 4, or 0x10. The letter must be a capital from A to Z, because the
// shift counts from 'A'.
constexpr std::uint32_t Bit(char letter)
{
    return std::uint32_t{1} << (letter - 'A');
}

// A list of real folders for this host, in the variable's own syntax.
std::string HostList(const std::vector<fs::path>& folders)
{
    // Windows paths contain a colon after the drive letter, so the list needs a semicolon there. A
    // folder whose own name held the separator would be split in two.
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
        // The list and style go in; the mask is the set of drives they give. realPath is what
        // drivePath leads to, and empty when it leads nowhere.
        const char* list;
        PathStyle style;
        std::uint32_t mask;
        const char* drivePath;
        const char* realPath;
    };
    // Empty parts use up no letter: "/a::/b:" gives E: for /a and F: for /b, a mask of 0x30. A
    // drive not in the list, a path without a backslash after the colon and a small letter all
    // lead nowhere. In the Windows style a colon does not separate, so "/a:/b" is one folder.
    const Case cases[] = {
        {"", PathStyle::Posix, 0, "E:\\BRANTEL", ""},
        {"/cards/one", PathStyle::Posix, Bit('E'), "E:\\BRANTEL\\LP2CEL.CFG", "/cards/one/BRANTEL/LP2CEL.CFG"},
        {"/cards/one/", PathStyle::Posix, Bit('E'), "E:\\BRANTEL", "/cards/one/BRANTEL"},
        {"/a::/b:", PathStyle::Posix, Bit('E') | Bit('F'), "F:\\BRANTEL\\LP2CEL.CFG", "/b/BRANTEL/LP2CEL.CFG"},
        {"/a:/b", PathStyle::Posix, Bit('E') | Bit('F'), "G:\\BRANTEL", ""},
        {"/a", PathStyle::Posix, Bit('E'), "E:", "/a"},
        // On POSIX a backslash is part of a folder's name, not a separator to drop.
        {"/cards/a\\", PathStyle::Posix, Bit('E'), "E:\\BRANTEL", "/cards/a\\/BRANTEL"},
        {"/a", PathStyle::Posix, Bit('E'), "E:BRANTEL", ""},
        {"/a", PathStyle::Posix, Bit('E'), "e:\\BRANTEL", ""},
        {"C:\\cards\\one;D:\\two", PathStyle::Windows, Bit('E') | Bit('F'), "F:\\BRANTEL\\LP2CEL.CFG",
         "D:\\two\\BRANTEL\\LP2CEL.CFG"},
        {"C:\\cards\\one\\", PathStyle::Windows, Bit('E'), "E:\\BRANTEL", "C:\\cards\\one\\BRANTEL"},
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
    // E to Z are 22 letters, so 25 folders are three too many. Folders 0 to 21 get a letter and
    // the last three get none.
    for (int i = 0; i < 25; ++i)
        list += "/card" + std::to_string(i) + ":";
    const auto volumes = MakeSimulatedVolumes(list, PathStyle::Posix);
    // Bits 4 to 25 are set: four low bits clear for A to D, then 22 ones.
    EXPECT_EQ(volumes->DriveMask(), 0x03FFFFF0u);  // E: to Z:
    // Z is the 22nd letter from E, and counting starts at 0, hence card21.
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
    // Joining an empty name adds a separator at the end. The label checked below must still be the
    // folder's name and not come out empty.
    const auto volumes = MakeSimulatedVolumes(HostList({card / "", missing}), HostPathStyle());

    EXPECT_EQ(volumes->DriveMask(), Bit('E') | Bit('F'));
    // The type follows from the list alone, so F: is removable although its folder is missing.
    // Only a letter without a folder in the list has no root.
    EXPECT_EQ(volumes->DriveTypeOf("E:"), DriveType::Removable);
    EXPECT_EQ(volumes->DriveTypeOf("F:"), DriveType::Removable);
    EXPECT_EQ(volumes->DriveTypeOf("G:"), DriveType::NoRootDir);

    // Both ways to write a drive's root must give the same volume. A path below the root, as
    // checked further down, names no volume.
    for (const char* name : {"E:", "E:\\"}) {
        const std::optional<VolumeInfo> volume = volumes->QueryVolume(name);
        ASSERT_TRUE(volume) << name;
        EXPECT_EQ(volume->label, "  TRAIL");
        EXPECT_EQ(volume->fileSystem, "FAT32");
    }
    // The drive keeps its letter, but there is no volume to ask about until the folder appears.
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
    // With a single card there is nothing to choose. The pick is the path of LP2CEL.CFG, although
    // the card holds only LUMEN2.CFG so far.
    const std::optional<std::string> picked = AutomaticPick(ScanDrives(*one));
    ASSERT_TRUE(picked);
    EXPECT_EQ(one->RealPath(*picked), (configured / "BRANTEL" / "LP2CEL.CFG").string());

    const auto two = MakeSimulatedVolumes(HostList({configured, blank}), HostPathStyle());
    const DriveScanResult scan = ScanDrives(*two);
    // Two cards give no automatic pick, even though only one of them has a BRANTEL folder. The
    // entries for the user's list are then built from the same scan.
    EXPECT_FALSE(AutomaticPick(scan));
    const std::vector<DriveListEntry> entries = DriveListEntries(*two, scan.drives);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "SDCARD (E:)");
    EXPECT_EQ(entries[1].text, "BLANK (F:)");

    // The blank card has no BRANTEL folder, so this call has to make it. It returns the path in
    // drive form, which RealPath turns into the real one.
    const std::string cfg = PrepareCard(*two, "F:");
    EXPECT_TRUE(fs::is_directory(blank / "BRANTEL"));
    EXPECT_EQ(two->RealPath(cfg), (blank / "BRANTEL" / "LP2CEL.CFG").string());
}
// Where a watch waits for each card folder: beside it when its parent exists, else at the
// nearest folder above with the name of the next missing step.
TEST(CardSimulatedVolumes, WatchPointsForCardFolders)
{
    TempDir dir;
    // canonical resolves links in the temporary path and needs the folder to exist. The cases
    // compare whole strings, so all of them are built from this one resolved form.
    const fs::path root = fs::canonical(dir.path());
    const fs::path cards = root / "cards";
    // Only IN exists. OUT, missing and gone stay absent, since the cases are about where to wait
    // for folders that are not there.
    fs::create_directories(cards / "IN");
    const std::string base = root.u8string();
    const std::string cardsDir = cards.u8string();
    const std::string sep(1, fs::path::preferred_separator);
    struct Case
    {
        // The map goes from a folder that exists to the names to look for in it. Cards that share
        // a parent share one entry.
        std::vector<std::string> folders;
        std::map<std::string, std::set<std::string>> expected;
    };
    // For cards/missing/deeper/CARD the nearest existing folder is cards and the next step is
    // "missing", so neither deeper nor CARD is named yet. A folder already present is watched for
    // just the same, since it may go, and a separator at the end changes nothing.
    const Case cases[] = {
        {{cardsDir + sep + "IN"}, {{cardsDir, {"IN"}}}},
        {{cardsDir + sep + "OUT"}, {{cardsDir, {"OUT"}}}},
        {{cardsDir + sep + "IN", cardsDir + sep + "OUT"}, {{cardsDir, {"IN", "OUT"}}}},
        {{cardsDir + sep + "missing" + sep + "deeper" + sep + "CARD"}, {{cardsDir, {"missing"}}}},
        {{base + sep + "gone" + sep + "CARD", cardsDir + sep + "OUT"}, {{base, {"gone"}}, {cardsDir, {"OUT"}}}},
        {{cardsDir + sep + "OUT" + sep}, {{cardsDir, {"OUT"}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardFolderWatchPoints(c.folders), c.expected) << c.folders.front();
}

// A card is the same card while its place and label stay, whatever letter it has now.
TEST(CardSimulatedVolumes, CardsAreFoundAgainByPlaceAndLabel)
{
    TempDir dir;
    const fs::path first = dir.path() / "FIRST";
    const fs::path second = dir.path() / "SECOND";
    // FIRST is listed but not made, so it holds E: as an empty reader and SECOND is F: from the
    // start.
    fs::create_directories(second);
    const auto volumes = MakeSimulatedVolumes(HostList({first, second}), HostPathStyle());

    const std::vector<CardOnHost> before = UsableCards(*volumes);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].entry, "SECOND (F:)");
    EXPECT_EQ(before[0].drive, "F:");
    EXPECT_EQ(before[0].label, "SECOND");
    EXPECT_EQ(before[0].root, second.string());

    fs::create_directories(first);
    const std::vector<CardOnHost> after = UsableCards(*volumes);
    ASSERT_EQ(after.size(), 2u);
    // The card from the earlier scan is looked up in the new one, where it is no longer the first
    // in the list. An index kept from before would now give the wrong card.
    const std::optional<CardOnHost> found = FindCard(after, before[0]);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->entry, "SECOND (F:)");
    // Place and drive stay the same and only the label differs, which is enough for it not to be
    // found.
    CardOnHost relabelled = before[0];
    relabelled.label = "OTHER";
    EXPECT_FALSE(FindCard(after, relabelled)) << "another card in the same place";

    fs::remove(second);
    EXPECT_FALSE(FindCard(UsableCards(*volumes), before[0]));
}
}  // namespace

namespace
{
// The link leads to a regular file, so a check that followed it would report the card as
// configured.
TEST(CardSimulatedVolumes, ALinkInTheCardFilesPlaceDoesNotMakeTheCardConfigured)
{
    TempDir dir;
    const fs::path card = dir.path() / "SDCARD";
    fs::create_directories(card / "BRANTEL");
    WriteBytes(dir.file("elsewhere.cfg"), {1});
    // Some systems refuse to make links without special rights. The test is then skipped, since it
    // would have nothing to check.
    try {
        fs::create_symlink(dir.path() / "elsewhere.cfg", card / "BRANTEL" / "LP2CEL.CFG");
    } catch (const fs::filesystem_error& e) {
        GTEST_SKIP() << "cannot make a symbolic link here: " << e.what();
    }
    const auto volumes = MakeSimulatedVolumes(HostList({card}), HostPathStyle());
    EXPECT_FALSE(volumes->FileExists("E:\\BRANTEL\\LP2CEL.CFG"));
    const DriveScanResult scan = ScanDrives(*volumes);
    // The card still counts as a drive; only its configuration file is left out.
    EXPECT_EQ(scan.drives.size(), 1u);
    EXPECT_TRUE(scan.cellCfgPaths.empty());
}

TEST(CardSimulatedVolumes, AChosenCardIsKnownByItsFolderUntilTheFolderGoes)
{
    TempDir dir;
    const fs::path card = dir.path() / "SDCARD";
    const fs::path away = dir.path() / "taken-out";
    fs::create_directories(card);
    const auto volumes = MakeSimulatedVolumes(HostList({card}), HostPathStyle());
    // Neither BRANTEL nor the file exists yet. The description must work from the path alone, as a
    // card may be chosen before anything is written to it.
    const CardVolume chosen = DescribeCard(*volumes, "E:\\BRANTEL\\LP2CEL.CFG");
    EXPECT_EQ(chosen.cfgPath, (card / "BRANTEL" / "LP2CEL.CFG").string());
    // Both sides are normalised and the expected one ends in a separator, so the comparison does
    // not depend on how the separators are written.
    EXPECT_EQ(fs::path(chosen.root).lexically_normal(), (card / "").lexically_normal());
    ASSERT_FALSE(chosen.identity.empty());
    EXPECT_EQ(volumes->VolumeIdentity(chosen.root), chosen.identity);

    // Moved rather than deleted, so the folder stays on the disk while its replacement is made.
    // The two are then certain to be different folders.
    fs::rename(card, away);  // taken out
    EXPECT_EQ(volumes->VolumeIdentity(chosen.root), "");
    fs::create_directories(card);  // another card in its place
    EXPECT_NE(volumes->VolumeIdentity(chosen.root), chosen.identity);
    // The replacement has to go first so that the original can have its old name again.
    fs::remove(card);
    fs::rename(away, card);  // the same card put back
    // The identity belongs to the folder and not to its path: the same path gave nothing, then
    // another value, and now the first one again.
    EXPECT_EQ(volumes->VolumeIdentity(chosen.root), chosen.identity);
}
}  // namespace
