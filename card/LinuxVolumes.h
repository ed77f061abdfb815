#pragma once
// Mounted volumes of a Linux host, given drive names so card selection can treat them as
// drives (VolumeProvidersLinux.cpp). Linux only.

#include "card/HostVolumes.h"
#include "card/UDisks.h"

#include <memory>
#include <string>

// Where the provider reads the system's state; tests point these at fixture trees.
struct LinuxRoots
{
    std::string proc = "/proc";                  // proc/self/mountinfo: what is mounted where
    std::string sys = "/sys";                    // sys/dev/block/MAJ:MIN: the block device
    std::string byLabel = "/dev/disk/by-label";  // udev's links from labels to devices
    std::string byUuid = "/dev/disk/by-uuid";    // and from file-system serial numbers
    std::string udevData = "/run/udev/data";     // udev's notes on each device: bMAJ:MIN
    std::string dev = "/dev";                    // dev/block/MAJ:MIN: the device itself
};

// Each volume gets a drive from C: up, in the order of the mount folders. When the desktop's
// disk service answers, the volumes are those it knows, cards it has not mounted included
// (after the mounted ones); otherwise they are the mounted block devices of the mount table.
// The volume list is read again whenever the drive mask is asked for, i.e. at the start of a
// scan.
std::unique_ptr<HostVolumes> MakeLinuxVolumes(const LinuxRoots& roots, std::shared_ptr<UDisksService> udisks = nullptr);
