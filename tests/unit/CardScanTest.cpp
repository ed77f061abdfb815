// The card rules over a made-up set of drives: which drives are usable, the automatic pick,
// the drive list's lines and what OK does to the card.
#include "card/DriveFindings.h"
#include "card/DriveScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace
{
// The defaults make a usable card: removable, FAT32, labelled and without files. Each test then
// changes only what it is about.
struct FakeDrive
{
    char letter = 'E';
    DriveType type = DriveType::Removable;
    std::optional<VolumeInfo> volume = VolumeInfo{"SDCARD", "FAT32"};  // nothing: no card
    std::set<std::string> files;                                       // on the drive, e.g. "\BRANTEL\LUMEN2.CFG"
    // This affects only queries by root, such as "E:\"; a query by "E:" still answers. So a drive
    // can pass the scan and then be missing from the drive list.
    bool rootQueryFails = false;                                       // the card went away after the scan
};

// Answers as Windows would for the listed drives; records what it was asked to do.
class FakeVolumes : public VolumeServices
{
public:
    explicit FakeVolumes(std::vector<FakeDrive> drives) : m_drives(std::move(drives)) {}

    // Bit 0 stands for A:, so E: gives 1 << 4 = 16, and E: with G: gives 16 + 64 = 80. Letters
    // must be capitals, or the shift would be wrong.
    std::uint32_t DriveMask() override
    {
        std::uint32_t mask = 0;
        for (const FakeDrive& d : m_drives)
            mask |= std::uint32_t{1} << (d.letter - 'A');
        return mask;
    }

    // Only the form "E:" is recognised here. Any other spelling, or a drive that isn't listed,
    // gives NoRootDir.
    DriveType DriveTypeOf(const std::string& drive) override
    {
        const FakeDrive* d = Find(drive, "");
        return d ? d->type : DriveType::NoRootDir;
    }

    std::optional<VolumeInfo> QueryVolume(const std::string& driveOrRoot) override
    {
        // The query is recorded before the lookup, so failed ones are recorded too, with the exact
        // spelling the caller used.
        volumeQueries.push_back(driveOrRoot);
        // An empty reader is found here but has no volume, so the caller gets nullopt, just as for
        // an unknown drive.
        if (const FakeDrive* d = Find(driveOrRoot, ""))
            return d->volume;
        if (const FakeDrive* d = Find(driveOrRoot, "\\"))
            return d->rootQueryFails ? std::nullopt : d->volume;
        return std::nullopt;
    }

    // The request is only noted; it doesn't change what FileExists answers.
    void MakeDirectory(const std::string& path) override { createdFolders.push_back(path); }

    bool FileExists(const std::string& path) override
    {
        // The path is split after its drive: "E:\BRANTEL\LUMEN2.CFG" becomes "E:" and the key
        // "\BRANTEL\LUMEN2.CFG". A path of two characters or fewer gives a null drive, so the
        // substr(2) below is never reached with a string too short for it.
        const FakeDrive* d = path.size() > 2 ? Find(path.substr(0, 2), "") : nullptr;
        // A drive without a volume has no files, whatever its set says. The set compares exactly,
        // so the case of the path matters.
        return d && d->volume && d->files.count(path.substr(2));
    }

    std::vector<std::string> volumeQueries;
    std::vector<std::string> createdFolders;

private:
    // The pointer goes into m_drives, which does not change after construction, so it stays valid
    // as long as this object. If a letter were listed twice, the first entry would win.
    const FakeDrive* Find(const std::string& name, const std::string& suffix) const
    {
        // The braces build a string of two characters, the letter and a colon. With parentheses,
        // the letter would be taken as a count and 'E' would give 69 colons.
        for (const FakeDrive& d : m_drives)
            if (name == std::string{d.letter, ':'} + suffix)
                return &d;
        return nullptr;
    }

    std::vector<FakeDrive> m_drives;
};

// These paths have no drive, so the same constant serves as a key in a drive's files and, after
// "E:", as an expected full path.
const std::string kMain = "\\BRANTEL\\LUMEN2.CFG";
const std::string kCell = "\\BRANTEL\\LP2CEL.CFG";

FakeDrive Card(char letter, std::set<std::string> files = {}, const char* fileSystem = "FAT32")
{
    FakeDrive d;
    d.letter = letter;
    d.volume = VolumeInfo{"SDCARD", fileSystem};
    d.files = std::move(files);
    return d;
}

// The drive is taken by value, so the change is made to a copy, and the call can be wrapped around
// Card inside a table.
FakeDrive WithType(FakeDrive d, DriveType type)
{
    d.type = type;
    return d;
}

FakeDrive EmptyReader(char letter)
{
    FakeDrive d;
    d.letter = letter;
    // The letter and the removable type stay, so the drive is still listed; only its volume is
    // gone.
    d.volume.reset();
    return d;
}

using Paths = std::vector<std::string>;

// A usable drive is removable, not A: or B:, and holds FAT, FAT32 or exFAT once the name is
// trimmed and its case ignored. Either configuration file makes a card configured. A pick needs a
// single usable drive that is also configured: G: with both files is not picked while a blank E:
// is present.
TEST(CardScan, UsableDrivesConfiguredCardsAndTheAutomaticPick)
{
    struct Case
    {
        const char* what;
        std::vector<FakeDrive> drives;
        Paths usable;
        // Both path lists have an entry for each configured card, whichever file it holds. With
        // only LUMEN2.CFG on E:, the LP2CEL.CFG path is listed and picked although that file
        // doesn't exist yet.
        Paths mainCfg;
        Paths cellCfg;
        std::optional<std::string> picked;
    };
    const Case cases[] = {
        {"no drive at all", {}, {}, {}, {}, std::nullopt},
        {"NTFS left out, exFAT taken", {Card('E', {}, "NTFS"), Card('F', {}, "exFAT")}, {"F:"}, {}, {}, std::nullopt},
        {"file-system names trimmed and upper-cased",
         {Card('E', {}, " fat32 "), Card('F', {}, "Fat"), Card('G', {}, "\texfat\r\n"), Card('H', {}, "FAT16"),
          Card('I', {}, "FAT 32"), Card('J', {}, ""), Card('K', {}, "UDF")},
         {"E:", "F:", "G:"},
         {},
         {},
         std::nullopt},
        {"A: and B: never, removable FAT or not",
         {Card('A', {kCell}), Card('B', {kCell}, "FAT")},
         {},
         {},
         {},
         std::nullopt},
        {"only removable drives count",
         {WithType(Card('C', {kCell}), DriveType::Fixed), WithType(Card('D'), DriveType::CdRom),
          WithType(Card('E'), DriveType::Remote), WithType(Card('F'), DriveType::RamDisk),
          WithType(Card('G'), DriveType::Unknown), WithType(Card('H'), DriveType::NoRootDir)},
         {},
         {},
         {},
         std::nullopt},
        {"an empty card reader is left out", {EmptyReader('E'), Card('F')}, {"F:"}, {}, {}, std::nullopt},
        {"one card with only LUMEN2.CFG is picked, as LP2CEL.CFG",
         {Card('E', {kMain})},
         {"E:"},
         {"E:" + kMain},
         {"E:" + kCell},
         "E:" + kCell},
        {"one card with only LP2CEL.CFG is picked",
         {Card('Z', {kCell})},
         {"Z:"},
         {"Z:" + kMain},
         {"Z:" + kCell},
         "Z:" + kCell},
        {"one card without a configuration is not picked",
         {Card('E', {"\\LP2CEL.CFG", "\\BRANTEL\\OTHER.CFG"})},
         {"E:"},
         {},
         {},
         std::nullopt},
        {"two cards, one configured: no pick, letter order",
         {Card('G', {kMain, kCell}), Card('E')},
         {"E:", "G:"},
         {"G:" + kMain},
         {"G:" + kCell},
         std::nullopt},
        {"two configured cards: no pick",
         {Card('E', {kCell}), Card('F', {kMain})},
         {"E:", "F:"},
         {"E:" + kMain, "F:" + kMain},
         {"E:" + kCell, "F:" + kCell},
         std::nullopt},
        {"a configured fixed disk beside a blank card does not make the card configured",
         {WithType(Card('C', {kCell}), DriveType::Fixed), Card('E')},
         {"E:"},
         {},
         {},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeVolumes volumes(c.drives);
        const DriveScanResult scan = ScanDrives(volumes);
        EXPECT_EQ(scan.drives, c.usable);
        EXPECT_EQ(scan.mainCfgPaths, c.mainCfg);
        EXPECT_EQ(scan.cellCfgPaths, c.cellCfg);
        EXPECT_EQ(AutomaticPick(scan), c.picked);
    }
}

// The two spellings matter because the fake can fail one and answer the other, which is how a card
// removed after the scan is played in the next test.
TEST(CardScan, ScanAsksByDriveNameAndTheListByRoot)
{
    FakeVolumes volumes({Card('E'), Card('F')});
    const DriveScanResult scan = ScanDrives(volumes);
    // The extra parentheses keep the macro from taking the comma inside the braces as the start of
    // another argument.
    EXPECT_EQ(volumes.volumeQueries, (Paths{"E:", "F:"}));

    // The scan's queries are dropped, so the next check sees only those made for the list.
    volumes.volumeQueries.clear();
    DriveListEntries(volumes, scan.drives);
    EXPECT_EQ(volumes.volumeQueries, (Paths{"E:\\", "F:\\"}));
}

TEST(CardScan, DriveListLines)
{
    FakeDrive gone = Card('F');
    gone.rootQueryFails = true;
    FakeDrive blank = Card('G');
    blank.volume->label = "   ";
    FakeDrive trail = Card('H');
    trail.volume->label = "  TRAIL  ";
    FakeVolumes volumes({Card('E'), gone, blank, trail});

    // The drives are given directly instead of through a scan, so F: reaches the list even though
    // its root query fails.
    const std::vector<DriveListEntry> entries = DriveListEntries(volumes, {"E:", "F:", "G:", "H:"});
    // Four drives give three lines, so G: is at index 1. The assertion ends the test on a wrong
    // size, before the indexing below could run past the end.
    ASSERT_EQ(entries.size(), 3u) << "the drive whose volume cannot be queried gets no line";
    EXPECT_EQ(entries[0].text, "SDCARD (E:)");
    EXPECT_EQ(entries[0].drive, "E:");
    EXPECT_EQ(entries[1].text, "Removable Disk (G:)");
    EXPECT_EQ(entries[1].drive, "G:");
    EXPECT_EQ(entries[2].text, "TRAIL (H:)");
    EXPECT_EQ(entries[2].drive, "H:");
}

// Control characters are removed and the ends trimmed, and a label with nothing left becomes
// "Removable Disk": a space, 1B and a space end up empty. Invalid UTF-8 becomes replacement marks,
// so the three bytes of the surrogate give three. Some literals are split because a hex escape
// takes in every hex digit after it, and "\x1b" would swallow the C and A of "CAM".
TEST(CardScan, LabelsAsShown)
{
    const std::pair<std::string, std::string> cases[] = {
        {"SDCARD", "SDCARD"},
        {"", "Removable Disk"},
        {"   ", "Removable Disk"},
        {"  TRAIL  ", "TRAIL"},
        {"TRAIL CAM", "TRAIL CAM"},
        {"\tA B\r\n", "A B"},
        {"TRAIL\x01\x1b"
         "CAM",
         "TRAILCAM"},
        {"\x7f", "Removable Disk"},
        {" \x1b ", "Removable Disk"},
        {"\xc2\x85X\xc2\x9f", "X"},                  // C1 controls
        {"\xc3\x89T\xc3\x89", "\xc3\x89T\xc3\x89"},  // ÉTÉ stays
        {"\xff"
         "AB",
         "\xef\xbf\xbd"
         "AB"},                                                    // not UTF-8: replacement mark
        {"A\xc3", "A\xef\xbf\xbd"},                                // cut-off sequence
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},  // a surrogate is not UTF-8
    };
    for (const auto& [raw, shown] : cases)
        EXPECT_EQ(DisplayLabel(raw), shown) << "raw label: " << raw;
}

// Only the chosen drive gets the folder, and the returned path is the file to be written in it. E:
// must stay untouched.
TEST(CardScan, OkPreparesTheChosenCard)
{
    FakeVolumes volumes({Card('E'), Card('F')});
    EXPECT_EQ(PrepareCard(volumes, "F:"), "F:\\BRANTEL\\LP2CEL.CFG");
    EXPECT_EQ(volumes.createdFolders, (Paths{"F:\\BRANTEL"}));
}
// What Retry tells when it found no usable card: each removable drive passed over, with
// what it holds; drives that are not removable, and A: and B:, are not mentioned.
TEST(CardScan, PassedOverDrivesSayWhy)
{
    FakeDrive ntfs = Card('F', {}, " NTFS ");
    ntfs.volume->label = "  BIGDISK ";
    // Of these five only E: and F: are reported: G: is usable, B: is never considered and C: is a
    // fixed disk. E: has no card, while F: has one with a file system that isn't accepted.
    FakeVolumes volumes({EmptyReader('E'), ntfs, Card('G', {}, "exFAT"), Card('B', {}, "NTFS"),
                         WithType(Card('C', {}, "NTFS"), DriveType::Fixed)});
    const std::vector<PassedOverDrive> found = PassedOverDrives(volumes);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].drive, "E:");
    EXPECT_FALSE(found[0].hasCard);
    EXPECT_EQ(found[1].drive, "F:");
    EXPECT_TRUE(found[1].hasCard);
    EXPECT_EQ(found[1].label, "BIGDISK");
    EXPECT_EQ(found[1].fileSystem, "NTFS");

    // With no removable drive the list is empty, which differs from an empty reader, since that
    // does get an entry.
    FakeVolumes none({WithType(Card('C'), DriveType::Fixed)});
    EXPECT_TRUE(PassedOverDrives(none).empty());
}

}  // namespace

namespace
{
// A save's reason names the card's file as its drive does, never the folder it is mounted at;
// a path that only starts like the card's folder is left alone.
TEST(OnDriveTest, PathsUnderTheCardsFolderAreWrittenOnItsDrive)
{
    struct Case
    {
        const char* text;
        const char* root;
        const char* written;
    };
    // The folder must end where the match ends, so SDCARD does not match inside SDCARD2. A slash
    // at the end of the root makes no difference, and the slashes of the matched path become
    // backslashes while the words around it stay. An empty root changes nothing.
    const Case cases[] = {
        {"/media/ann/SDCARD/BRANTEL: Not a folder", "/media/ann/SDCARD", "E:\\BRANTEL: Not a folder"},
        {"cannot write /media/ann/SDCARD/BRANTEL/LP2CEL.TMP now", "/media/ann/SDCARD/",
         "cannot write E:\\BRANTEL\\LP2CEL.TMP now"},
        {"/media/ann/SDCARD2/BRANTEL is another card", "/media/ann/SDCARD",
         "/media/ann/SDCARD2/BRANTEL is another card"},
        {"The card is no longer there", "/media/ann/SDCARD", "The card is no longer there"},
        {"/media/ann/SDCARD/BRANTEL", "", "/media/ann/SDCARD/BRANTEL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OnDrive(c.text, c.root, "E:"), c.written) << c.text;
}
}  // namespace
