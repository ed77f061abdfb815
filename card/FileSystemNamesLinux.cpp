/*
 * Brings the different ways a Linux host describes a file system down to one set of names. Types
 * reported by the kernel, the disk service or udev go through one table, with an empty version
 * where the source has none; a raw first sector is matched against its own table of marks instead.
 */
#include "card/FileSystemNames.h"

#include <algorithm>
#include <sstream>

namespace
{
// The types the kernel, the disk service and udev report, and the names Windows gives them.
struct KnownFileSystem
{
    const char* type;
    const char* version;  // nullptr: any version
    const char* name;
};
// The first matching row wins, so the "vfat" rows with a version must stay above the one without:
// "FAT16" stops at the second row, and an empty version falls through to "FAT32".
const KnownFileSystem kFileSystems[] = {
    {"vfat", "FAT12", "FAT"},    {"vfat", "FAT16", "FAT"},  {"vfat", nullptr, "FAT32"}, {"msdos", nullptr, "FAT"},
    {"exfat", nullptr, "EXFAT"}, {"ntfs", nullptr, "NTFS"}, {"ntfs3", nullptr, "NTFS"},
};

// Where a volume's first sector names its file system, and the name it gives.
struct BootSectorMark
{
    std::size_t offset;
    const char* text;  // 8 bytes, blank-padded
    const char* name;
};
const BootSectorMark kBootSectorMarks[] = {
    {3, "EXFAT   ", "EXFAT"}, {3, "NTFS    ", "NTFS"}, {82, "FAT32   ", "FAT32"},
    {54, "FAT12   ", "FAT"},  {54, "FAT16   ", "FAT"}, {54, "FAT     ", "FAT"},
};
}  // namespace

std::string FileSystemName(const std::string& type, const std::string& version)
{
    for (const KnownFileSystem& known : kFileSystems)
        if (type == known.type && (!known.version || version == known.version))
            return known.name;
    return type;
}

std::string CardFileSystemName(const std::string& kernelType)
{
    return FileSystemName(kernelType, std::string());
}

std::string UDisksFileSystemName(const std::string& idType, const std::string& idVersion)
{
    return FileSystemName(idType, idVersion);
}

std::string FileSystemFromBootSector(const unsigned char* sector, std::size_t size)
{
    // The size test must come first; it also keeps every mark below within the sector, the
    // furthest ending at byte 90.
    if (size < kBootSectorSize || sector[510] != 0x55 || sector[511] != 0xAA)
        return std::string();
    for (const BootSectorMark& mark : kBootSectorMarks)
        if (std::equal(mark.text, mark.text + 8, sector + mark.offset))
            return mark.name;
    return std::string();
}

std::string FileSystemFromUdevData(const std::string& data)
{
    std::string type, version;
    std::istringstream lines(data);
    for (std::string line; std::getline(lines, line);) {
        // 13 and 16 are the lengths of the two prefixes. The lines may come in either order, as
        // the name is looked up only after the last one.
        if (line.rfind("E:ID_FS_TYPE=", 0) == 0)
            type = line.substr(13);
        else if (line.rfind("E:ID_FS_VERSION=", 0) == 0)
            version = line.substr(16);
    }
    return type.empty() ? std::string() : UDisksFileSystemName(type, version);
}
