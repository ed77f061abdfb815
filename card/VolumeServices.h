#pragma once
// The operating system's volume services that card selection needs, and nothing more.

#include <cstdint>
#include <optional>
#include <string>

// Drive types as the volume services number them; only Removable holds a card.
enum class DriveType
{
    Unknown = 0,
    NoRootDir = 1,
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6,
};

struct VolumeInfo
{
    std::string label;       // UTF-8, as the volume reports it (untrimmed)
    std::string fileSystem;  // e.g. "FAT32", "EXFAT", "NTFS"
};

// Drive names are a letter and a colon ("E:"); paths are formed from them with backslashes
// ("E:\BRANTEL\LP2CEL.CFG"). All strings are UTF-8. The names differ from the Windows calls
// they stand for (GetLogicalDrives, GetDriveTypeW, GetVolumeInformationW, CreateDirectoryW)
// because <windows.h> defines macros for those names.
class VolumeServices
{
public:
    virtual ~VolumeServices() = default;

    // Bit n set when the drive with letter 'A' + n is present.
    virtual std::uint32_t DriveMask() = 0;
    virtual DriveType DriveTypeOf(const std::string& drive) = 0;
    // Given a drive name ("E:") or its root ("E:\"); nothing when the query fails.
    virtual std::optional<VolumeInfo> QueryVolume(const std::string& driveOrRoot) = 0;
    // Whether it worked is never looked at: a failure shows when the file is written.
    virtual void MakeDirectory(const std::string& path) = 0;
    virtual bool FileExists(const std::string& path) = 0;
};
