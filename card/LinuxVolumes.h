#pragma once
// Mounted volumes of a Linux host, given drive names so card selection can treat them as drives.

#include "card/HostVolumes.h"

#include <memory>
#include <string>

// Where the provider reads the system's state; tests point these at fixture trees.
struct LinuxRoots
{
    std::string proc = "/proc";                  // proc/self/mountinfo: what is mounted where
    std::string sys = "/sys";                    // sys/dev/block/MAJ:MIN: the block device
    std::string byLabel = "/dev/disk/by-label";  // udev's links from labels to devices
    std::string byUuid = "/dev/disk/by-uuid";    // and from file-system serial numbers
};

// Each mounted block device gets a drive from C: up, in the order of the mount folders. The
// volume list is read again whenever the drive mask is asked for, i.e. at the start of a scan.
std::unique_ptr<HostVolumes> MakeLinuxVolumes(const LinuxRoots& roots);

// The name the card rules know for a kernel file-system type ("vfat" is "FAT32").
std::string CardFileSystemName(const std::string& kernelType);
