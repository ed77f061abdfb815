// What the disk service's answers mean: volumes, cards, how a card is ejected, the reasons
// the user reads, and how a FUSE mount's real file system is found.
#include "card/CardEject.h"
#include "card/FileSystemNames.h"
#include "card/UDisksCards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{
// Blocks name their drive by these object paths, so a block and its drive must use the same
// constant to be matched.
const char* const kReader = "/org/freedesktop/UDisks2/drives/reader";
const char* const kStick = "/org/freedesktop/UDisks2/drives/stick";
const char* const kSsd = "/org/freedesktop/UDisks2/drives/ssd";

// Gives a plain file system with the name used as object, device and label alike. Both hints are
// left as they are by default, so a test that needs a system or ignored device sets them itself.
UDisksBlock Block(const std::string& name, const std::string& drive, const std::string& idType,
                  std::vector<std::string> mountPoints = {})
{
    UDisksBlock b;
    b.object = "/org/freedesktop/UDisks2/block_devices/" + name;
    b.device = "/dev/" + name;
    b.drive = drive;
    b.idUsage = "filesystem";
    b.idType = idType;
    b.idLabel = name;
    b.hasFilesystem = true;
    b.mountPoints = std::move(mountPoints);
    return b;
}

// The four flags have the same type, so the compiler does not notice a swapped pair. Their order
// is removable drive, removable media, ejectable, can power off.
UDisksDrive Drive(const std::string& object, bool removable, bool mediaRemovable, bool ejectable, bool canPowerOff)
{
    return UDisksDrive{object, removable, mediaRemovable, ejectable, canPowerOff};
}

// A laptop: its SSD, a card reader (media removable) and a USB stick (removable drive).
UDisksSnapshot Laptop()
{
    // Tests change entries by position: drives[1] is the reader and blocks[1] its card, sdb1. A
    // new entry must go at the end or those tests change the wrong device.
    UDisksSnapshot s;
    s.drives = {Drive(kSsd, false, false, false, false), Drive(kReader, false, true, true, true),
                Drive(kStick, true, false, false, true)};
    s.blocks = {Block("nvme0n1p2", kSsd, "ext4", {"/"}), Block("sdb1", kReader, "vfat", {"/media/ann/SDCARD"}),
                Block("sdc1", kStick, "exfat", {"/media/ann/STICK"}),
                Block("sdc2", kStick, "vfat", {"/media/ann/STICK2"})};
    return s;
}

// Returns a pointer into the given vector, which must outlive it, or null when the device is not
// listed.
const UDisksVolume* Find(const std::vector<UDisksVolume>& volumes, const std::string& device)
{
    const auto it =
        std::find_if(volumes.begin(), volumes.end(), [&](const UDisksVolume& v) { return v.device == device; });
    return it == volumes.end() ? nullptr : &*it;
}

TEST(CardUDisksRules, WhichBlocksAreVolumesAndWhichAreRemovable)
{
    // Each case starts from the same mounted card in a reader and changes only what its name says.
    // The removable value is not looked at when listed is false.
    struct Case
    {
        const char* what;
        std::function<void(UDisksBlock&, UDisksDrive&)> change;
        bool listed;
        bool removable;
    };
    // Taken together, a mounted file system is listed on whatever drive it is, unless it is to be
    // ignored. One that is not mounted is listed only if it is removable, not a system device and
    // of a type a card can have, so vfat and exfat stay while ntfs goes.
    const Case cases[] = {
        {"a mounted card on a reader", [](UDisksBlock&, UDisksDrive&) {}, true, true},
        {"a card not mounted", [](UDisksBlock& b, UDisksDrive&) { b.mountPoints.clear(); }, true, true},
        {"exFAT not mounted", [](UDisksBlock& b, UDisksDrive&) { b.mountPoints.clear(), b.idType = "exfat"; }, true,
         true},
        {"NTFS not mounted: no card, no drive letter",
         [](UDisksBlock& b, UDisksDrive&) { b.mountPoints.clear(), b.idType = "ntfs"; }, false, false},
        {"NTFS mounted: a drive, the card rules leave it out", [](UDisksBlock& b, UDisksDrive&) { b.idType = "ntfs"; },
         true, true},
        {"a removable drive", [](UDisksBlock&, UDisksDrive& d) { d.mediaRemovable = false, d.removable = true; }, true,
         true},
        {"neither removable drive nor media", [](UDisksBlock&, UDisksDrive& d) { d.mediaRemovable = false; }, true,
         false},
        {"the same not mounted",
         [](UDisksBlock& b, UDisksDrive& d) { d.mediaRemovable = false, b.mountPoints.clear(); }, false, false},
        {"a system device", [](UDisksBlock& b, UDisksDrive&) { b.hintSystem = true; }, true, false},
        {"a system device not mounted",
         [](UDisksBlock& b, UDisksDrive&) { b.hintSystem = true, b.mountPoints.clear(); }, false, false},
        {"to be ignored", [](UDisksBlock& b, UDisksDrive&) { b.hintIgnore = true; }, false, false},
        {"no file system (a whole disk)",
         [](UDisksBlock& b, UDisksDrive&) {
             b.idUsage = "";
             b.hasFilesystem = false;
         },
         false, false},
        {"swap", [](UDisksBlock& b, UDisksDrive&) { b.idUsage = "other", b.idType = "swap"; }, false, false},
        {"no drive (a loop device)", [](UDisksBlock& b, UDisksDrive&) { b.drive = "/"; }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that a change made by one does not reach the next.
        UDisksSnapshot s;
        s.drives = {Drive(kReader, false, true, true, false)};
        s.blocks = {Block("sdb1", kReader, "vfat", {"/media/ann/SDCARD"})};
        c.change(s.blocks[0], s.drives[0]);
        const auto volumes = VolumesFromUDisks(s);
        // Ends the test on a wrong count, because the checks below read volumes[0].
        ASSERT_EQ(volumes.size(), c.listed ? 1u : 0u);
        if (c.listed) {
            EXPECT_EQ(volumes[0].removable, c.removable);
            EXPECT_EQ(volumes[0].object, s.blocks[0].object);
            // A volume that is not mounted is listed with an empty folder, not left out.
            EXPECT_EQ(volumes[0].mountFolder, s.blocks[0].mountPoints.empty() ? "" : "/media/ann/SDCARD");
        }
    }
}

TEST(CardUDisksRules, LabelsAndFileSystemNames)
{
    // Type, version and expected name. Only vfat looks at the version: FAT12 and FAT16 both become
    // FAT, and a missing version counts as FAT32. A type without a name of its own, such as ext4,
    // is passed on unchanged.
    const std::tuple<const char*, const char*, const char*> names[] = {
        {"vfat", "FAT32", "FAT32"}, {"vfat", "FAT16", "FAT"}, {"vfat", "FAT12", "FAT"}, {"vfat", "", "FAT32"},
        {"exfat", "1.0", "EXFAT"},  {"ntfs", "", "NTFS"},     {"ext4", "1.0", "ext4"},  {"", "", ""},
    };
    for (const auto& [type, version, name] : names)
        EXPECT_EQ(UDisksFileSystemName(type, version), name) << type << " " << version;

    const auto volumes = VolumesFromUDisks(Laptop());
    // All four blocks are mounted, so the SSD's is listed as well. Keeping it off the cards is
    // left to the removable flag.
    ASSERT_EQ(volumes.size(), 4u);
    EXPECT_EQ(Find(volumes, "/dev/sdb1")->label, "sdb1");
    EXPECT_EQ(Find(volumes, "/dev/sdc1")->fileSystem, "EXFAT");
}

TEST(CardUDisksRules, EjectPlans)
{
    using Finish = EjectPlan::Finish;
    const std::string sdb1 = "/org/freedesktop/UDisks2/block_devices/sdb1";
    const std::string sdc1 = "/org/freedesktop/UDisks2/block_devices/sdc1";
    const std::string sdc2 = "/org/freedesktop/UDisks2/block_devices/sdc2";

    // A reader ejects the card and keeps its other slots; a stick powers off, its other
    // partition unmounted after the one saved to.
    const auto reader = PlanEject(Laptop(), "/media/ann/SDCARD/BRANTEL/LP2CEL.CFG");
    // The plan is optional, so it is checked before it is used.
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->unmount, std::vector<std::string>{sdb1});
    // The reader can both eject and power off, and ejecting wins. Powering off is for a drive that
    // cannot eject, such as the stick below.
    EXPECT_EQ(reader->finish, Finish::Eject);
    EXPECT_EQ(reader->drive, kReader);

    const auto stick = PlanEject(Laptop(), "/media/ann/STICK2/BRANTEL/LP2CEL.CFG");
    ASSERT_TRUE(stick);
    // The path lies on sdc2, which comes after sdc1 in the snapshot. The expected order is
    // therefore not the snapshot's: the partition saved to goes first.
    EXPECT_EQ(stick->unmount, (std::vector<std::string>{sdc2, sdc1}));
    EXPECT_EQ(stick->finish, Finish::PowerOff);
    EXPECT_EQ(stick->drive, kStick);

    UDisksSnapshot builtIn = Laptop();
    // With neither way to finish, the plan still unmounts the card but names no drive, because
    // there is nothing left to ask of one.
    builtIn.drives[1].ejectable = builtIn.drives[1].canPowerOff = false;
    const auto slot = PlanEject(builtIn, "/media/ann/SDCARD/BRANTEL/LP2CEL.CFG");
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->finish, Finish::Nothing) << "unmounted is all a built-in slot needs";
    EXPECT_EQ(slot->drive, "");

    // Never the system's disk: a card gone leaves its path on "/", a look-alike folder
    // name is not the card's, and a system device is no card.
    EXPECT_FALSE(PlanEject(Laptop(), "/media/ann/GONE/BRANTEL/LP2CEL.CFG"));
    // The text begins with /media/ann/SDCARD, but the match has to end where a folder name ends,
    // and here a 2 follows.
    EXPECT_FALSE(PlanEject(Laptop(), "/media/ann/SDCARD2/BRANTEL/LP2CEL.CFG"));
    UDisksSnapshot system = Laptop();
    // blocks[1] is the reader's card. The drive is still removable, so the hint alone must be
    // enough to refuse.
    system.blocks[1].hintSystem = true;
    EXPECT_FALSE(PlanEject(system, "/media/ann/SDCARD/BRANTEL/LP2CEL.CFG"));
}

TEST(CardUDisksRules, ReasonsForTheUser)
{
    // A known error gets a phrase of its own, with the system's message in brackets if there is
    // one. An unknown error shows the message alone, and with no message either a fixed text is
    // used. The full stop at the end of a message is dropped, since the reason is placed inside a
    // sentence.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"org.freedesktop.UDisks2.Error.DeviceBusy", "Error unmounting /dev/sdb1: target is busy",
         "it is in use by another program (Error unmounting /dev/sdb1: target is busy)"},
        {"org.freedesktop.UDisks2.Error.NotAuthorizedCanObtain", "Not authorized to perform operation.",
         "the system does not allow it without an administrator's password (Not authorized to "
         "perform operation)"},
        {"org.freedesktop.UDisks2.Error.Failed", "Error mounting: wrong fs type.", "Error mounting: wrong fs type"},
        {"org.freedesktop.DBus.Error.ServiceUnknown", "", "the desktop's disk service (UDisks2) is not running"},
        {"", "", "the system gave no reason"},
    };
    for (const auto& [name, message, reason] : cases) {
        UDisksReply reply;
        reply.errorName = name;
        reply.message = message;
        EXPECT_EQ(UDisksFailureReason(reply), reason) << name;
    }
}

TEST(CardUDisksRules, TheNoticeAfterSavingSaysWhetherTheCardCanBeRemoved)
{
    const std::string saved = "Saved.";
    EXPECT_EQ(NoticeAfterEject(saved, {true, {}}), "Saved.\n\nThe card has been ejected and can now be removed.");
    // The reason is put in front of a full stop, which is why the reasons above end without one.
    EXPECT_EQ(NoticeAfterEject(saved, {false, "it is in use by another program"}),
              "Saved.\n\nThe card could not be ejected: it is in use by another program.\n"
              "Eject it from the desktop before you remove it, once nothing uses it any more.");
}

// A FUSE mount (exfat-fuse, ntfs-3g) is known by what udev found on the device or, failing
// that, by the volume's first sector.
TEST(CardUDisksRules, RealFileSystemOfAFuseMount)
{
    // Only the lines for type and version matter; the link, label and usage lines around them are
    // passed over. The names follow the same rules as for the disk service, so vfat with FAT16
    // becomes FAT.
    EXPECT_EQ(FileSystemFromUdevData("S:disk/by-label/SDCARD\nE:ID_FS_LABEL=SDCARD\nE:ID_FS_TYPE=exfat\n"
                                     "E:ID_FS_VERSION=1.0\nE:ID_FS_USAGE=filesystem\n"),
              "EXFAT");
    EXPECT_EQ(FileSystemFromUdevData("E:ID_FS_TYPE=ntfs\n"), "NTFS");
    EXPECT_EQ(FileSystemFromUdevData("E:ID_FS_TYPE=vfat\nE:ID_FS_VERSION=FAT16\n"), "FAT");
    // Without a type line the answer is empty, so the caller can tell that it has to look
    // elsewhere.
    EXPECT_EQ(FileSystemFromUdevData("E:ID_BUS=usb\n"), "");
    EXPECT_EQ(FileSystemFromUdevData(""), "");

    struct Sector
    {
        // Where in the sector the mark stands, the mark itself, and the name it must give. The
        // marks are filled up with blanks to exactly eight characters, because eight bytes are
        // copied.
        std::size_t offset;
        const char* mark;
        const char* name;
    };
    // The FAT marks stand further in than the two at offset 3. MSDOS5.0 also stands at offset 3
    // but names no file system, so on its own it must give nothing.
    const Sector sectors[] = {
        {3, "EXFAT   ", "EXFAT"}, {3, "NTFS    ", "NTFS"}, {82, "FAT32   ", "FAT32"},
        {54, "FAT16   ", "FAT"},  {54, "FAT12   ", "FAT"}, {3, "MSDOS5.0", ""},
    };
    for (const Sector& s : sectors) {
        // All zero at first, so the mark and the two signature bytes are the only content and no
        // other mark can decide the result.
        unsigned char sector[512] = {};
        std::memcpy(sector + s.offset, s.mark, 8);
        sector[510] = 0x55;
        sector[511] = 0xAA;
        EXPECT_EQ(FileSystemFromBootSector(sector, sizeof sector), s.name) << s.mark;
        // The buffer still holds a complete sector and only the stated size is one byte short. The
        // size must therefore be checked before the bytes are.
        EXPECT_EQ(FileSystemFromBootSector(sector, 511), "") << "a short read";
        // Done last because it spoils the sector for the other checks. The mark is still in place,
        // so a mark without the full signature must not count.
        sector[511] = 0;
        EXPECT_EQ(FileSystemFromBootSector(sector, sizeof sector), "") << "no boot signature";
    }
}
}  // namespace
