// The Linux provider on the desktop's disk service, against a stand-in on a private bus:
// which volumes become cards, mounting a card on taking it, ejecting after saving, and the
// mount table when the service is not there.
#include "card/DriveScan.h"
#include "card/LinuxVolumes.h"

#include "TempDir.h"
#include "UDisksStandIn.h"

#include <gtest/gtest.h>

#include <gio/gio.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;

// Roots with nothing in them: whatever the provider finds comes from the service.
LinuxRoots EmptyRoots(const TempDir& dir)
{
    // These are only path names: none of the folders is made here, so each lookup under them finds
    // nothing until a test fills one in. The order must be that of the LinuxRoots members.
    const std::string base = dir.path().string();
    return {base + "/proc", base + "/sys", base + "/by-label", base + "/by-uuid", base + "/udev", base + "/dev"};
}

std::string MakeFolder(const TempDir& dir, const std::string& name)
{
    // Calling it again for the same name is harmless and gives the same path, so a test can ask
    // again for a folder the scene already mounted.
    const fs::path folder = dir.path() / "mounted" / name;
    fs::create_directories(folder);
    return folder.string();
}

// A desktop's disks as the service lists them: a card in a reader, an exFAT card in a stick
// reader not mounted yet, and the volumes that are no card.
std::string DesktopScene(const TempDir& dir)
{
    // The text is the inside of a JSON object, without its outer braces. The raw string is broken
    // off wherever a mount folder goes in, because those paths differ on every run.
    return R"("drives": [
        {"name": "reader", "MediaRemovable": true, "Ejectable": true, "CanPowerOff": true},
        {"name": "stick", "Removable": true, "CanPowerOff": true},
        {"name": "ssd"}, {"name": "usbdisk", "CanPowerOff": true},
        {"name": "slot", "MediaRemovable": true}],
      "blocks": [
        {"name": "nvme0n1p2", "drive": "ssd", "IdType": "ext4", "mounted": "/", "HintSystem": true},
        {"name": "nvme0n1p1", "drive": "ssd", "IdVersion": "FAT32", "IdLabel": "EFI", "HintSystem": true},
        {"name": "sdb1", "drive": "reader", "IdVersion": "FAT32", "IdLabel": "SDCARD", "mounted": ")" +
           MakeFolder(dir, "SDCARD") + R"("},
        {"name": "sdc1", "drive": "stick", "IdType": "exfat", "IdLabel": "TRAIL CAM"},
        {"name": "sdd1", "drive": "stick", "IdType": "ntfs", "IdLabel": "WINDOWS", "mounted": ")" +
           MakeFolder(dir, "WINDOWS") + R"("},
        {"name": "sde1", "drive": "usbdisk", "IdVersion": "FAT32", "IdLabel": "BACKUP", "mounted": ")" +
           MakeFolder(dir, "BACKUP") + R"("},
        {"name": "mmcblk0p1", "drive": "slot", "IdVersion": "FAT16", "IdLabel": "RECOVERY", "HintIgnore": true},
        {"name": "mmcblk0p2", "drive": "slot", "IdVersion": "FAT32", "IdLabel": "SYSTEM", "HintSystem": true}]
    )";
}

// A macro and not a function, because ASSERT_TRUE returns from the function it stands in: from a
// helper it would leave only the helper, and the test would go on without a service.
#define START_OR_FAIL(standIn) ASSERT_TRUE((standIn).Ready()) << (standIn).Problem()

TEST(CardUDisks, CardsAreTheRemovableFatAndExfatVolumes)
{
    TempDir dir;
    UDisksStandIn standIn(DesktopScene(dir));
    START_OR_FAIL(standIn);
    const auto volumes = MakeLinuxVolumes(EmptyRoots(dir), MakeSystemUDisks());

    // Mounted volumes in folder order ("/" first), then the card not mounted.
    const DriveScanResult scan = ScanDrives(*volumes);
    // Letters start at C: and go "/", BACKUP, SDCARD, WINDOWS for the mounted folders, then G: for
    // sdc1. The scan drops C: and D: as fixed and F: for its NTFS, which leaves E: and G:.
    EXPECT_EQ(scan.drives, (std::vector<std::string>{"E:", "G:"}));
    const std::vector<DriveListEntry> entries = DriveListEntries(*volumes, scan.drives);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "SDCARD (E:)");
    EXPECT_EQ(entries[1].text, "TRAIL CAM (G:)") << "offered though not mounted";

    // D: and F: each fail just one half of the card rule: D: has a card's file system on a drive
    // with neither Removable nor MediaRemovable, F: sits on the same removable drive as G: but
    // holds NTFS.
    const std::tuple<const char*, DriveType, const char*> drives[] = {
        {"C:", DriveType::Fixed, "ext4"},       // the system
        {"D:", DriveType::Fixed, "FAT32"},      // a USB disk whose media does not come out
        {"E:", DriveType::Removable, "FAT32"},  // the card
        {"F:", DriveType::Removable, "NTFS"},   // not a card's file system
        {"G:", DriveType::Removable, "EXFAT"},  // the card in the stick reader
    };
    for (const auto& [drive, type, fileSystem] : drives) {
        SCOPED_TRACE(drive);
        EXPECT_EQ(volumes->DriveTypeOf(drive), type);
        // Must stop the test when there is no volume, since the next line dereferences the result.
        ASSERT_TRUE(volumes->QueryVolume(drive));
        EXPECT_EQ(volumes->QueryVolume(drive)->fileSystem, fileSystem);
    }
    // Five of the eight blocks have letters by now. The other three are EFI, RECOVERY and SYSTEM;
    // the root volume is hinted as system too, but it is mounted and so keeps C:.
    EXPECT_EQ(volumes->DriveTypeOf("H:"), DriveType::NoRootDir)
        << "ignored and system volumes not mounted get no drive";
    // BRANTEL was never made on this card: the path is translated without asking whether it
    // exists.
    EXPECT_EQ(volumes->RealPath("E:\\BRANTEL"), MakeFolder(dir, "SDCARD") + "/BRANTEL");
    EXPECT_EQ(volumes->RealPath("G:\\BRANTEL"), "") << "no folder before it is mounted";
    // Stands last so that it covers the scan, the list and all the queries above.
    EXPECT_TRUE(standIn.Calls().empty()) << "looking mounts nothing";
}

TEST(CardUDisks, ACardNotMountedIsMountedWhenTaken)
{
    TempDir dir;
    UDisksStandIn standIn(R"("drives": [{"name": "stick", "Removable": true}],
        "blocks": [{"name": "sdc1", "drive": "stick", "IdType": "exfat", "IdLabel": "TRAIL"}])");
    START_OR_FAIL(standIn);
    const auto volumes = MakeLinuxVolumes(EmptyRoots(dir), MakeSystemUDisks());
    // Nothing is mounted in this scene, not even "/", so the unmounted card gets the first letter.
    ASSERT_EQ(ScanDrives(*volumes).drives, std::vector<std::string>{"C:"});
    EXPECT_FALSE(AutomaticPick(ScanDrives(*volumes))) << "what it holds is not known unmounted";

    const MountOutcome ready = volumes->MakeReady("C:");
    ASSERT_TRUE(ready);
    EXPECT_EQ(standIn.Calls(), std::vector<std::string>{"Mount " + StandInBlock("sdc1")});
    // Has to come after MakeReady, because a volume not mounted has no real path in which the
    // BRANTEL folder could be made.
    const std::string cfg = PrepareCard(*volumes, "C:");
    const fs::path mounted = fs::path(standIn.MountBase()) / "TRAIL";
    EXPECT_EQ(volumes->RealPath(cfg), (mounted / "BRANTEL" / "LP2CEL.CFG").string());
    EXPECT_TRUE(fs::is_directory(mounted / "BRANTEL"));
    EXPECT_TRUE(ready.reason.empty());

    // Mounted now, it is taken as it is.
    ASSERT_TRUE(volumes->MakeReady("C:"));
    // Still the one call from before: a second MakeReady on a mounted card sends no further Mount.
    EXPECT_EQ(standIn.Calls().size(), 1u);
    EXPECT_EQ(ScanDrives(*volumes).drives, std::vector<std::string>{"C:"});
    EXPECT_EQ(volumes->RealPath("C:"), mounted.string());
}

TEST(CardUDisks, ARefusedMountIsReportedWithItsReason)
{
    TempDir dir;
    UDisksStandIn standIn(R"("drives": [{"name": "stick", "Removable": true}],
        "blocks": [{"name": "sdc1", "drive": "stick", "IdLabel": "TRAIL",
                    "refuse": "Not authorized to perform operation"}])");
    START_OR_FAIL(standIn);
    const auto volumes = MakeLinuxVolumes(EmptyRoots(dir), MakeSystemUDisks());
    ASSERT_EQ(ScanDrives(*volumes).drives, std::vector<std::string>{"C:"});

    const MountOutcome refused = volumes->MakeReady("C:");
    EXPECT_FALSE(refused);
    // The message joins a plain explanation of the refusal with the service's own words in
    // brackets, here the text given as "refuse" above.
    EXPECT_EQ(MountFailedMessage(refused), "The card could not be mounted: the system does not allow it without an "
                                           "administrator's password (Not authorized to perform operation).");
    EXPECT_EQ(volumes->RealPath("C:\\BRANTEL\\LP2CEL.CFG"), "");
}

TEST(CardUDisks, EjectingAfterSaving)
{
    // `driveName` must repeat the "name" inside the `drive` JSON, as the block refers to its drive
    // by it. `calls` is compared in order and in full, so an extra call fails the case as well.
    struct Case
    {
        const char* what;
        const char* driveName;
        const char* drive;
        bool busy;
        std::vector<std::string> calls;
        EjectOutcome outcome;
    };
    // The reader can both eject and power off, and Eject is the one expected; PowerOff is for a
    // drive that cannot eject. With neither, unmounting alone counts as ejected. When the unmount
    // fails nothing may follow it, so the busy reader sees no Eject although it is ejectable.
    const Case cases[] = {
        {"a reader ejects the card",
         "reader",
         R"({"name": "reader", "MediaRemovable": true, "Ejectable": true, "CanPowerOff": true})",
         false,
         {"Unmount " + StandInBlock("sdb1"), "Eject " + StandInDrive("reader")},
         {true, {}}},
        {"a stick powers off",
         "stick",
         R"({"name": "stick", "Removable": true, "CanPowerOff": true})",
         false,
         {"Unmount " + StandInBlock("sdb1"), "PowerOff " + StandInDrive("stick")},
         {true, {}}},
        {"a built-in slot only unmounts",
         "slot",
         R"({"name": "slot", "MediaRemovable": true})",
         false,
         {"Unmount " + StandInBlock("sdb1")},
         {true, {}}},
        {"a card in use stays",
         "reader",
         R"({"name": "reader", "MediaRemovable": true, "Ejectable": true})",
         true,
         {"Unmount " + StandInBlock("sdb1")},
         {false, "it is in use by another program (Error unmounting /dev/sdb1: target is busy)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string folder = MakeFolder(dir, "SDCARD");
        UDisksStandIn standIn(R"("drives": [)" + std::string(c.drive) + R"(], "blocks": [
            {"name": "sdb1", "drive": ")" +
                              c.driveName + R"(", "IdLabel": "SDCARD", "mounted": ")" + folder + R"(", "busy": )" +
                              (c.busy ? "true" : "false") + "}]");
        START_OR_FAIL(standIn);

        const auto volumes = MakeLinuxVolumes(EmptyRoots(dir), MakeSystemUDisks());
        // Eject is given the real path of a file, not a drive letter. Neither the file nor BRANTEL
        // exists here, so the volume has to be found from the mount folder the path begins with.
        const EjectOutcome outcome = volumes->Eject(folder + "/BRANTEL/LP2CEL.CFG");
        EXPECT_EQ(outcome.ejected, c.outcome.ejected);
        EXPECT_EQ(outcome.reason, c.outcome.reason);
        EXPECT_EQ(standIn.Calls(), c.calls);
    }
}

// Runs GLib's main loop, as the toolkit does, until `done` or the time is up.
bool LoopUntil(const std::function<bool()>& done, std::chrono::milliseconds time = std::chrono::seconds(5))
{
    const auto limit = std::chrono::steady_clock::now() + time;
    // FALSE keeps each turn from blocking. A blocking turn could sleep past the limit when no
    // event comes.
    while (!done() && std::chrono::steady_clock::now() < limit)
        g_main_context_iteration(nullptr, FALSE);
    // Asked once more, so that something that came true in the very last turn still counts.
    return done();
}

TEST(CardUDisks, TheServiceTellsOfCardsComingMountedAndGoing)
{
    TempDir dir;
    UDisksStandIn standIn(R"("drives": [{"name": "reader", "MediaRemovable": true}], "blocks": [])");
    START_OR_FAIL(standIn);
    int news = 0;
    // The callback holds a reference to `news`, which is declared first and so outlives the watch.
    const auto watch = WatchSystemUDisks([&] { ++news; });
    const auto volumes = MakeLinuxVolumes(EmptyRoots(dir), MakeSystemUDisks());
    // The condition is never met, so this runs the loop for the full 300 ms and gives any unwanted
    // news time to arrive.
    LoopUntil([] { return false; }, std::chrono::milliseconds(300));  // quiet: nothing told
    EXPECT_EQ(news, 0);

    standIn.AddCard("sdb1", R"({"drive": "reader", "IdLabel": "TRAIL"})");
    // Any number above zero will do, as one change may be told more than once.
    EXPECT_TRUE(LoopUntil([&] { return news > 0; })) << "a card put in";
    ASSERT_EQ(ScanDrives(*volumes).drives, std::vector<std::string>{"C:"});

    // Back to zero before each step, or the news of the previous one would satisfy the next wait
    // at once.
    news = 0;
    ASSERT_TRUE(volumes->MakeReady("C:"));
    EXPECT_TRUE(LoopUntil([&] { return news > 0; })) << "the card mounted";

    news = 0;
    standIn.RemoveCard("sdb1");
    EXPECT_TRUE(LoopUntil([&] { return news > 0; })) << "the card pulled out";
    EXPECT_TRUE(ScanDrives(*volumes).drives.empty());
}

TEST(CardUDisks, WithoutTheServiceTheMountTableIsRead)
{
    // A mount table with one card, and a system bus where nobody answers.
    TempDir dir;
    const LinuxRoots roots = EmptyRoots(dir);
    // The removable flag belongs to the disk sdb, while the mount names its partition as 8:17. The
    // link under sys/dev/block leads to sdb1, and the flag is found one folder above it.
    const fs::path disk = dir.path() / "sys" / "devices" / "usb1" / "block" / "sdb";
    fs::create_directories(disk / "sdb1");
    std::ofstream(disk / "removable") << "1\n";
    std::ofstream(disk / "sdb1" / "partition") << "1\n";
    fs::create_directories(dir.path() / "sys" / "dev" / "block");
    fs::create_directory_symlink(disk / "sdb1", dir.path() / "sys" / "dev" / "block" / "8:17");
    const fs::path card = dir.path() / "media" / "SDCARD";
    fs::create_directories(card);
    fs::create_directories(dir.path() / "proc" / "self");
    // The "/" after 8:17 says that the whole volume is mounted and not just a folder of it, which
    // would get no drive.
    std::ofstream(dir.path() / "proc" / "self" / "mountinfo")
        << "40 1 8:17 / " << card.string() << " rw - vfat /dev/sdb1 rw\n";

    const char* previous = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    // Copied before setenv, which may invalidate the pointer getenv returned. After that
    // `previous` is only tested for null.
    const std::string kept = previous ? previous : "";
    // No socket is made at this path, so connecting fails. The address stays set until both the
    // scan and the eject have run.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + dir.file("no-bus")).c_str(), 1);
    const auto volumes = MakeLinuxVolumes(roots, MakeSystemUDisks());
    const DriveScanResult scan = ScanDrives(*volumes);
    const EjectOutcome outcome = volumes->Eject(card.string() + "/BRANTEL/LP2CEL.CFG");
    // Put back before the first check, so a failing one cannot leave the address behind for later
    // tests. A variable that was not set is removed again, as an empty one is not the same.
    if (previous)
        setenv("DBUS_SYSTEM_BUS_ADDRESS", kept.c_str(), 1);
    else
        unsetenv("DBUS_SYSTEM_BUS_ADDRESS");

    EXPECT_EQ(scan.drives, std::vector<std::string>{"C:"});
    EXPECT_EQ(volumes->RealPath("C:"), card.string());
    EXPECT_TRUE(volumes->MakeReady("C:")) << "mounted already";
    // The mount table is enough to find the card and its folder, but ejecting needs the service,
    // so it fails with a reason of its own.
    EXPECT_FALSE(outcome.ejected);
    EXPECT_EQ(outcome.reason, "the desktop's disk service (UDisks2) is not running");
}
}  // namespace
