#pragma once
// What file system a volume holds, named as the card rules know it ("FAT32", "EXFAT", "NTFS",
// "FAT"), from whatever the host tells: the kernel's type, the disk service's or udev's probe,
// or the volume's first sector. Linux only.

#include <cstddef>
#include <string>

// A file-system type with the version the probe found, when it gives one ("vfat" with "FAT16"
// is "FAT", "vfat" alone "FAT32"); a type the table does not know keeps its own name.
std::string FileSystemName(const std::string& type, const std::string& version);

// The kernel's type of a mount ("vfat" is "FAT32", "ntfs3" is "NTFS").
std::string CardFileSystemName(const std::string& kernelType);

// The disk service's (and blkid's) ID_FS_TYPE with its ID_FS_VERSION.
std::string UDisksFileSystemName(const std::string& idType, const std::string& idVersion);

// The file system a volume's first sector announces; empty when it is none of those above.
std::string FileSystemFromBootSector(const unsigned char* sector, std::size_t size);

// udev's note on a device (the lines of /run/udev/data/bMAJ:MIN): the file system it found;
// empty when it names none.
std::string FileSystemFromUdevData(const std::string& data);

// The size of the first sector that FileSystemFromBootSector reads.
constexpr std::size_t kBootSectorSize = 512;
