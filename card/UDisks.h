#pragma once
// The desktop's disk service (UDisks2) as card selection and ejecting see it: what it knows
// about block devices and drives, and the few calls the program makes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A block device object (org.freedesktop.UDisks2.Block, with .Filesystem when it holds one).
struct UDisksBlock
{
    std::string object;     // "/org/freedesktop/UDisks2/block_devices/sdb1"
    std::string device;     // "/dev/sdb1"
    std::string drive;      // the drive's object, "/" for none (loop devices and the like)
    std::string idUsage;    // "filesystem" for a volume that can be mounted
    std::string idType;     // "vfat", "exfat", "ntfs", ...
    std::string idVersion;  // "FAT32", "FAT16", "1.0", ...
    std::string idLabel;
    std::string idUuid;  // the file system's serial number
    bool hintSystem = false;
    bool hintIgnore = false;
    bool hasFilesystem = false;
    std::vector<std::string> mountPoints;  // empty when not mounted
};

// A drive object (org.freedesktop.UDisks2.Drive).
struct UDisksDrive
{
    std::string object;  // "/org/freedesktop/UDisks2/drives/Card_Reader_1234"
    bool removable = false;
    bool mediaRemovable = false;
    bool ejectable = false;
    bool canPowerOff = false;
};

struct UDisksSnapshot
{
    std::vector<UDisksBlock> blocks;
    std::vector<UDisksDrive> drives;
};

// The outcome of one call: an error's D-Bus name and text when it failed.
struct UDisksReply
{
    bool ok = false;
    std::string value;      // Mount: the folder the volume was mounted on
    std::string errorName;  // "org.freedesktop.UDisks2.Error.DeviceBusy"
    std::string message;    // the service's own words
};

class UDisksService
{
public:
    virtual ~UDisksService() = default;

    // Every block device and drive; nothing when the service is not on the system bus.
    virtual std::optional<UDisksSnapshot> Read() = 0;

    virtual UDisksReply Mount(const std::string& blockObject) = 0;
    virtual UDisksReply Unmount(const std::string& blockObject) = 0;
    virtual UDisksReply Eject(const std::string& driveObject) = 0;
    virtual UDisksReply PowerOff(const std::string& driveObject) = 0;
};

// The service on the system bus (DBUS_SYSTEM_BUS_ADDRESS when set). Linux only.
std::shared_ptr<UDisksService> MakeSystemUDisks();

// While it lives, `changed` runs whenever the service announces that a block device or drive
// came, went or changed (a card put in, mounted, ejected), or the service itself came or went.
// The news arrives through GLib's main loop of the thread that made the watch, which the
// toolkit runs on Linux. Linux only.
class UDisksWatch
{
public:
    virtual ~UDisksWatch() = default;
};
std::unique_ptr<UDisksWatch> WatchSystemUDisks(std::function<void()> changed);
