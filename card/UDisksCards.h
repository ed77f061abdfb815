#pragma once
// What the disk service's answers mean for the program: which volumes are drives and cards,
// and how a card is ejected. Pure decisions, so they are tested without the service. Linux only.

#include "card/UDisks.h"

#include <optional>
#include <string>
#include <vector>

// A volume that gets a drive name: every mounted file system, and a card the desktop has
// not mounted (yet).
struct UDisksVolume
{
    std::string object;       // its block device object
    std::string device;       // "/dev/sdb1"
    std::string uuid;         // the file system's serial number, when known
    std::string mountFolder;  // empty when not mounted
    std::string label;
    std::string fileSystem;  // as the card rules name it: "FAT32", "EXFAT", "NTFS", ...
    bool removable = false;  // on a removable drive or removable media, not a system device
};

std::vector<UDisksVolume> VolumesFromUDisks(const UDisksSnapshot& snapshot);

// How the card that holds `path` is taken out: its file systems unmounted (the one holding
// the path first), then its drive ejected or powered off as the drive allows.
struct EjectPlan
{
    enum class Finish
    {
        Nothing,
        Eject,
        PowerOff
    };
    std::vector<std::string> unmount;  // block objects
    std::string drive;                 // drive object; empty with Finish::Nothing
    Finish finish = Finish::Nothing;
};

// Nothing when no mounted removable volume holds `path`.
std::optional<EjectPlan> PlanEject(const UDisksSnapshot& snapshot, const std::string& path);

// A failed call in words for the user, without a full stop at the end.
std::string UDisksFailureReason(const UDisksReply& reply);
