// The Linux provider against small copies of /proc, /sys and /dev/disk/by-label.
#include "card/DriveScan.h"
#include "card/FileSystemNames.h"
#include "card/LinuxVolumes.h"

#include "FileAccess.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;

// A made-up machine: its mount table, block devices and label links, with mount folders
// that really exist under the same temporary folder.
class FakeLinuxHost
{
public:
    LinuxRoots Roots() const
    {
        return {(m_dir.path() / "proc").string(),
                (m_dir.path() / "sys").string(),
                (m_dir.path() / "dev" / "disk" / "by-label").string(),
                (m_dir.path() / "dev" / "disk" / "by-uuid").string(),
                (m_dir.path() / "run" / "udev" / "data").string(),
                (m_dir.path() / "dev").string()};
    }

    // A folder for a mount point, e.g. "media/ann/SDCARD".
    std::string Folder(const std::string& relative) const
    {
        const fs::path folder = m_dir.path() / relative;
        fs::create_directories(folder);
        return folder.string();
    }

    // A line of /proc/self/mountinfo; the mount folder is escaped as the kernel does.
    void Mount(const std::string& device, const std::string& folder, const std::string& type,
               const std::string& root = "/")
    {
        std::string escaped;
        for (char c : folder) {
            const char* escape = c == ' '    ? "\\040"
                                 : c == '\t' ? "\\011"
                                 : c == '\n' ? "\\012"
                                 : c == '\\' ? "\\134"
                                             : nullptr;
            escaped += escape ? std::string(escape) : std::string(1, c);
        }
        fs::create_directories(m_dir.path() / "proc" / "self");
        ++m_mountId;
        std::ofstream(m_dir.path() / "proc" / "self" / "mountinfo", std::ios::app)
            << m_mountId << " 1 " << device << ' ' << root << ' ' << escaped << " rw,nosuid,nodev shared:" << m_mountId
            << " - " << type << " /dev/x rw\n";
    }

    void ClearMounts() { fs::remove(m_dir.path() / "proc" / "self" / "mountinfo"); }

    // A disk in sysfs and, with `partition`, one partition on it; /sys/dev/block/<device>
    // links to the one that is mounted.
    void BlockDevice(const std::string& device, const std::string& diskPath, const char* removable,
                     const std::string& partition = "")
    {
        const fs::path disk = m_dir.path() / "sys" / "devices" / diskPath;
        fs::create_directories(disk);
        if (removable)
            std::ofstream(disk / "removable") << removable << "\n";
        fs::path mounted = disk;
        if (!partition.empty()) {
            mounted = disk / partition;
            fs::create_directories(mounted);
            std::ofstream(mounted / "partition") << "1\n";
        }
        fs::create_directories(m_dir.path() / "sys" / "dev" / "block");
        fs::create_directory_symlink(mounted, m_dir.path() / "sys" / "dev" / "block" / device);
    }

    void MmcType(const std::string& diskPath, const char* type)
    {
        const fs::path device = m_dir.path() / "sys" / "devices" / diskPath / "device";
        fs::create_directories(device);
        std::ofstream(device / "type") << type << "\n";
    }

    // udev's link, named with its escapes ("TRAIL\x20CAM"), to the kernel's device name.
    void Label(const std::string& linkName, const std::string& kernelName)
    {
        const fs::path dir = m_dir.path() / "dev" / "disk" / "by-label";
        fs::create_directories(dir);
        fs::create_symlink("../../" + kernelName, dir / linkName);
    }

    // What udev found on a device ("8:32"), as it notes it for every block device.
    void UdevFileSystem(const std::string& device, const std::string& type)
    {
        const fs::path dir = m_dir.path() / "run" / "udev" / "data";
        fs::create_directories(dir);
        std::ofstream(dir / ("b" + device))
            << "S:disk/by-id/usb-card\nE:ID_FS_TYPE=" << type << "\nE:ID_FS_USAGE=filesystem\n";
    }

    // The device itself, readable (as it is to root), with the first sector a volume of
    // `mark` (at `offset`) begins with.
    void DeviceSector(const std::string& device, std::size_t offset, const char* mark)
    {
        std::string sector(512, '\0');
        sector.replace(offset, 8, mark);
        sector[510] = '\x55';
        sector[511] = '\xAA';
        fs::create_directories(m_dir.path() / "dev" / "block");
        std::ofstream(m_dir.path() / "dev" / "block" / device, std::ios::binary) << sector;
    }

    // udev's link from a file system's serial number to the kernel's device name.
    void Uuid(const std::string& uuid, const std::string& kernelName)
    {
        const fs::path dir = m_dir.path() / "dev" / "disk" / "by-uuid";
        fs::create_directories(dir);
        fs::create_symlink("../../" + kernelName, dir / uuid);
    }

private:
    TempDir m_dir;
    int m_mountId = 20;
};

// Building the fake needs symbolic links, which some hosts do not allow.
#define BUILD_OR_SKIP(statements)                                                                                      \
    try {                                                                                                              \
        statements;                                                                                                    \
    } catch (const fs::filesystem_error& e) {                                                                          \
        GTEST_SKIP() << "cannot build the fixture tree here: " << e.what();                                            \
    }

// A desktop with a system disk, a data eMMC, a USB card reader, an NTFS stick and a built-in
// SD slot, plus the pseudo file systems every system has.
struct Desktop
{
    FakeLinuxHost host;
    std::string data, sdcard, stick, trail;

    void Build()
    {
        data = host.Folder("data");
        sdcard = host.Folder("media/ann/SDCARD");
        stick = host.Folder("media/ann/STICK");
        trail = host.Folder("run/media/ann/TRAIL CAM");

        host.BlockDevice("8:1", "pci0000:00/ata1/host0/block/sda", "0", "sda1");
        host.BlockDevice("8:17", "pci0000:00/usb1/1-1/host6/block/sdb", "1", "sdb1");
        host.BlockDevice("8:32", "pci0000:00/usb1/1-2/host7/block/sdc", "1");  // no partitions
        host.BlockDevice("179:1", "pci0000:00/mmc_host/mmc0/mmc0:0001/block/mmcblk0", "0", "mmcblk0p1");
        host.MmcType("pci0000:00/mmc_host/mmc0/mmc0:0001/block/mmcblk0", "SD");
        host.BlockDevice("179:34", "platform/mmc1/mmc1:0001/block/mmcblk1", "0", "mmcblk1p2");
        host.MmcType("platform/mmc1/mmc1:0001/block/mmcblk1", "MMC");

        host.Label("SDCARD", "sdb1");
        host.Label("TRAIL\\x20CAM", "mmcblk0p1");
        host.Label("rootfs", "sda1");

        host.Mount("0:21", "/proc", "proc");
        host.Mount("8:1", "/", "ext4");
        host.Mount("0:25", "/run", "tmpfs");
        host.Mount("179:34", data, "ext4");
        host.Mount("8:17", host.Folder("mnt/brantel"), "vfat", "/BRANTEL");  // a folder of sdb1
        host.Mount("8:17", sdcard, "vfat");
        host.Mount("8:32", stick, "fuseblk");
        host.UdevFileSystem("8:32", "ntfs");  // ntfs-3g
        host.Mount("179:1", trail, "exfat");
    }
};

TEST(CardLinuxVolumes, MountedVolumesAsDrives)
{
    Desktop desktop;
    BUILD_OR_SKIP(desktop.Build());
    const auto volumes = MakeLinuxVolumes(desktop.host.Roots());

    // Drives follow the mount folders' order: "/" first, then the fixture's folders.
    EXPECT_EQ(volumes->DriveMask(), 0x7Cu) << "C: to G:, nothing for proc, tmpfs or the bind mount";
    struct Expected
    {
        const char* drive;
        DriveType type;
        const char* label;
        const char* fileSystem;
        std::string folder;
    };
    const Expected drives[] = {
        {"C:", DriveType::Fixed, "rootfs", "ext4", "/"},
        {"D:", DriveType::Fixed, "data", "ext4", desktop.data},
        {"E:", DriveType::Removable, "SDCARD", "FAT32", desktop.sdcard},
        {"F:", DriveType::Removable, "STICK", "NTFS", desktop.stick},
        {"G:", DriveType::Removable, "TRAIL CAM", "EXFAT", desktop.trail},
    };
    for (const Expected& e : drives) {
        SCOPED_TRACE(e.drive);
        EXPECT_EQ(volumes->DriveTypeOf(e.drive), e.type);
        const std::optional<VolumeInfo> volume = volumes->QueryVolume(std::string(e.drive) + "\\");
        ASSERT_TRUE(volume);
        EXPECT_EQ(volume->label, e.label);
        EXPECT_EQ(volume->fileSystem, e.fileSystem);
        EXPECT_EQ(volumes->RealPath(e.drive), e.folder);
    }
    EXPECT_EQ(volumes->DriveTypeOf("H:"), DriveType::NoRootDir);
    EXPECT_FALSE(volumes->QueryVolume("H:"));
}

TEST(CardLinuxVolumes, TheCardRulesFindTheCardsAndPathsLeadIntoThem)
{
    Desktop desktop;
    BUILD_OR_SKIP(desktop.Build());
    const auto volumes = MakeLinuxVolumes(desktop.host.Roots());

    const DriveScanResult scan = ScanDrives(*volumes);
    EXPECT_EQ(scan.drives, (std::vector<std::string>{"E:", "G:"}));
    const std::vector<DriveListEntry> entries = DriveListEntries(*volumes, scan.drives);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].text, "TRAIL CAM (G:)");

    const std::string cfg = PrepareCard(*volumes, "G:");
    EXPECT_TRUE(fs::is_directory(fs::path(desktop.trail) / "BRANTEL"));
    EXPECT_EQ(volumes->RealPath(cfg), desktop.trail + "/BRANTEL/LP2CEL.CFG");

    std::ofstream(fs::path(desktop.trail) / "BRANTEL" / "LP2CEL.CFG") << "x";
    EXPECT_TRUE(volumes->FileExists("G:\\BRANTEL\\LP2CEL.CFG"));
    EXPECT_FALSE(volumes->FileExists("G:\\BRANTEL"));
    EXPECT_FALSE(volumes->FileExists("E:\\BRANTEL\\LP2CEL.CFG"));
    EXPECT_EQ(AutomaticPick(ScanDrives(*volumes)), std::nullopt) << "two cards: the user chooses";
}

TEST(CardLinuxVolumes, NoRemovableVolume)
{
    FakeLinuxHost host;
    BUILD_OR_SKIP({
        host.BlockDevice("8:1", "pci0000:00/ata1/host0/block/sda", "0", "sda1");
        host.BlockDevice("259:1", "pci0000:00/nvme/nvme0/nvme0n1", "0", "nvme0n1p1");
        host.Mount("8:1", "/", "ext4");
        host.Mount("259:1", host.Folder("home"), "vfat");  // FAT, but a fixed disk
        host.Mount("0:50", host.Folder("media/ann/FAKE"), "tmpfs");
    });
    const auto volumes = MakeLinuxVolumes(host.Roots());
    EXPECT_EQ(ScanDrives(*volumes).drives, std::vector<std::string>{});
}

// The kernel always writes a mount point as a full path; a damaged line that gives none (an
// empty field, a relative name) names no volume, and the real mounts keep their letters.
TEST(CardLinuxVolumes, ALineWithoutAFullMountPointIsNoDrive)
{
    FakeLinuxHost host;
    std::string card;
    BUILD_OR_SKIP({
        host.BlockDevice("8:1", "pci0000:00/ata1/host0/block/sda", "0", "sda1");
        host.BlockDevice("8:17", "pci0000:00/usb1/1-1/host6/block/sdb", "1", "sdb1");
        host.BlockDevice("8:33", "pci0000:00/usb1/1-2/host7/block/sdc", "1", "sdc1");
        host.BlockDevice("8:49", "pci0000:00/usb1/1-3/host8/block/sdd", "1", "sdd1");
        host.Mount("8:1", "/", "ext4");
        host.Mount("8:33", "", "vfat");
        host.Mount("8:49", "media/ann/CARD", "vfat");
        card = host.Folder("media/ann/SDCARD");
        host.Mount("8:17", card, "vfat");
    });
    const auto volumes = MakeLinuxVolumes(host.Roots());
    EXPECT_EQ(volumes->DriveMask(), 0xCu) << "C: and D: only";
    EXPECT_EQ(volumes->RealPath("C:"), "/");
    EXPECT_EQ(volumes->RealPath("D:"), card);
    EXPECT_EQ(volumes->DriveTypeOf("E:"), DriveType::NoRootDir);
}

TEST(CardLinuxVolumes, TheListIsReadAgainForEveryScan)
{
    FakeLinuxHost host;
    std::string card;
    BUILD_OR_SKIP({
        host.BlockDevice("8:1", "pci0000:00/ata1/host0/block/sda", "0", "sda1");
        host.BlockDevice("8:17", "pci0000:00/usb1/1-1/host6/block/sdb", "1", "sdb1");
        host.Mount("8:1", "/", "ext4");
        card = host.Folder("media/ann/NO NAME");
    });
    const auto volumes = MakeLinuxVolumes(host.Roots());
    EXPECT_TRUE(ScanDrives(*volumes).drives.empty());

    host.Mount("8:17", card, "vfat");  // inserted; udev gave it no label
    const DriveScanResult scan = ScanDrives(*volumes);
    ASSERT_EQ(scan.drives, std::vector<std::string>{"D:"});
    EXPECT_EQ(DriveListEntries(*volumes, scan.drives).at(0).text, "NO NAME (D:)");

    fs::remove_all(card);  // pulled out: the drive list no longer gets it
    EXPECT_TRUE(DriveListEntries(*volumes, scan.drives).empty());
    host.ClearMounts();
    EXPECT_EQ(volumes->DriveMask(), 0u);
}

TEST(CardLinuxVolumes, CardsKeepADriveWhenVolumesOutnumberTheLetters)
{
    FakeLinuxHost host;
    BUILD_OR_SKIP({
        for (int i = 0; i < 30; ++i) {
            const std::string device = "7:" + std::to_string(i);
            host.BlockDevice(device, "virtual/block/loop" + std::to_string(i), "0");
            host.Mount(device, host.Folder("a/snap" + std::to_string(10 + i)), "squashfs");
        }
        host.BlockDevice("8:17", "pci0000:00/usb1/1-1/host6/block/sdb", "1", "sdb1");
        host.Mount("8:17", host.Folder("media/ann/SDCARD"), "vfat");
    });
    const auto volumes = MakeLinuxVolumes(host.Roots());
    EXPECT_EQ(volumes->DriveMask(), 0x03FFFFFCu) << "C: to Z:";
    EXPECT_EQ(ScanDrives(*volumes).drives, std::vector<std::string>{"Z:"});
}

// FUSE mounts all show as "fuseblk": an exFAT card mounted by exfat-fuse is a card, found
// through udev's note or, without one, its first sector; one that tells nothing is no card.
TEST(CardLinuxVolumes, FuseMountsAreKnownByTheirRealFileSystem)
{
    FakeLinuxHost host;
    const std::vector<std::string> cards{"8:17", "8:33", "8:49", "8:65"};
    BUILD_OR_SKIP({
        host.BlockDevice("8:1", "pci0000:00/ata1/host0/block/sda", "0", "sda1");
        host.Mount("8:1", "/", "ext4");
        for (int i = 0; i < 4; ++i) {
            const std::string disk = std::string("sd") + static_cast<char>('b' + i);
            host.BlockDevice(cards[i], "pci0000:00/usb1/1-1/host6/block/" + disk, "1", disk + "1");
            host.Mount(cards[i], host.Folder("media/ann/CARD" + std::to_string(i)), "fuseblk");
        }
        host.UdevFileSystem("8:17", "exfat");      // D:
        host.DeviceSector("8:33", 3, "EXFAT   ");  // E:, no udev
        host.DeviceSector("8:49", 3, "NTFS    ");  // F:
    });                                            // G: neither
    const auto volumes = MakeLinuxVolumes(host.Roots());
    const std::pair<const char*, const char*> drives[] = {
        {"D:", "EXFAT"}, {"E:", "EXFAT"}, {"F:", "NTFS"}, {"G:", "fuseblk"}};
    for (const auto& [drive, fileSystem] : drives)
        EXPECT_EQ(volumes->QueryVolume(drive).value_or(VolumeInfo{}).fileSystem, fileSystem) << drive;
    EXPECT_EQ(ScanDrives(*volumes).drives, (std::vector<std::string>{"D:", "E:"}));
}

// The kernel escapes only spaces, tabs, newlines and backslashes in the table; any other
// byte of a folder's name, a form feed or a carriage return included, is part of the folder.
TEST(CardLinuxVolumes, MountFoldersKeepEveryByteOfTheirNames)
{
    FakeLinuxHost host;
    const std::vector<std::string> names = {"A\fB", "C\rD", "E\tF\vG", "H\\", "I J\\K"};
    std::vector<std::string> folders;
    BUILD_OR_SKIP({
        for (int i = 0; i < 5; ++i) {
            const std::string device = "8:" + std::to_string(16 * i + 1);
            host.BlockDevice(device, "usb/host" + std::to_string(i) + "/block/sd" + char('b' + i), "1");
            folders.push_back(host.Folder("media/" + names[i]));
            host.Mount(device, folders.back(), "vfat");
        }
    });
    const auto volumes = MakeLinuxVolumes(host.Roots());
    ASSERT_EQ(volumes->DriveMask(), 0x7Cu);
    for (int i = 0; i < 5; ++i) {
        const std::string drive = std::string(1, char('C' + i)) + ":";
        EXPECT_EQ(volumes->RealPath(drive), folders[i]) << drive;
        EXPECT_EQ(volumes->RealPath(drive + "\\BRANTEL"), folders[i] + "/BRANTEL") << drive;
    }
}

TEST(CardLinuxVolumes, KernelFileSystemNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"vfat", "FAT32"}, {"msdos", "FAT"},       {"exfat", "EXFAT"}, {"ntfs", "NTFS"},
        {"ntfs3", "NTFS"}, {"fuseblk", "fuseblk"}, {"ext4", "ext4"},   {"btrfs", "btrfs"},
    };
    for (const auto& [kernel, name] : cases)
        EXPECT_EQ(CardFileSystemName(kernel), name) << kernel;
}
// The card chosen is known by its file system's serial number, and only while that volume is
// what is mounted on its folder.
TEST(CardLinuxVolumes, AChosenCardIsKnownByItsSerialNumberWhileItIsMounted)
{
    FakeLinuxHost host;
    const std::string folder = host.Folder("media/ann/SDCARD");
    // The fake's mount must name the device the folder really is on.
    const std::optional<std::string> device = DeviceNumberOf(folder);
    if (!device)
        GTEST_SKIP() << "no device numbers on this host";
    BUILD_OR_SKIP(host.BlockDevice(*device, "pci0000:00/usb1/1-1/host6/block/sdb", "1", "sdb1");
                  host.Uuid("1234-ABCD", "sdb1"));
    host.Mount(*device, folder, "vfat");
    const auto volumes = MakeLinuxVolumes(host.Roots());
    EXPECT_EQ(volumes->VolumeIdentity(folder), "uuid 1234-ABCD");
    EXPECT_EQ(volumes->VolumeIdentity(folder + "/"), "uuid 1234-ABCD");
    EXPECT_EQ(volumes->VolumeIdentity(host.Folder("media/ann/OTHER")), "") << "nothing mounted there";
    // Its other names, for a command that names it without doubt.
    const DriveScanResult scan = ScanDrives(*volumes);
    ASSERT_EQ(scan.drives.size(), 1u);
    const VolumeNames names = volumes->NamesOf(scan.drives[0]);
    EXPECT_EQ(names.device, (fs::path(host.Roots().dev) / "sdb1").string());
    EXPECT_EQ(names.uuid, "1234-ABCD");
    EXPECT_EQ(volumes->NamesOf("Q:").device, "");

    host.Mount("8:99", folder, "vfat");  // another volume mounted over it
    EXPECT_EQ(volumes->VolumeIdentity(folder), "");
    host.ClearMounts();  // taken out; the folder stays behind
    EXPECT_EQ(volumes->VolumeIdentity(folder), "");
}
}  // namespace
