#include "card/LinuxVolumes.h"

#include "config/FileSystem.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Kernel file-system types and the names Windows reports for them.
const std::pair<const char*, const char*> kFileSystemNames[] = {
    {"vfat", "FAT32"},   {"msdos", "FAT"},   {"exfat", "EXFAT"},
    {"ntfs", "NTFS"},    {"ntfs3", "NTFS"},  {"fuseblk", "NTFS"},  // ntfs-3g mounts as fuseblk
};

constexpr int kFirstLetter = 'C' - 'A';
constexpr std::size_t kLetterCount = 'Z' - 'C' + 1;

struct MountedVolume
{
    std::string mountFolder;
    std::string label;
    std::string fileSystem;
    bool removable = false;
};

std::string ReadFirstLine(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// mountinfo writes space, tab, newline and backslash in paths as \040, \011, \012, \134.
std::string UnescapeMountField(const std::string& field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits = field.substr(i + 1, 3);
            if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                out += static_cast<char>(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// Fields are separated by single spaces. The kernel escapes spaces, tabs and newlines in
// paths but leaves other control characters, so a form feed in a mount folder is part of it.
std::vector<std::string> SplitMountInfoLine(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t space; (space = line.find(' ', start)) != std::string::npos; start = space + 1)
        fields.push_back(line.substr(start, space - start));
    fields.push_back(line.substr(start));
    return fields;
}

// udev writes unsafe label characters, the space among them, as \xHH.
std::string UnescapeUdevName(const std::string& name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "\\x") == 0 && i + 3 < name.size() &&
            std::isxdigit(static_cast<unsigned char>(name[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(name[i + 3]))) {
            out += static_cast<char>(std::stoi(name.substr(i + 2, 2), nullptr, 16));
            i += 3;
            continue;
        }
        out += name[i];
    }
    return out;
}

std::string LastComponent(const std::string& path)
{
    const std::size_t end = path.find_last_not_of('/');
    if (end == std::string::npos)
        return std::string();
    const std::size_t slash = path.rfind('/', end);
    return path.substr(slash == std::string::npos ? 0 : slash + 1,
                       end - (slash == std::string::npos ? 0 : slash + 1) + 1);
}

// Kernel device name ("sdb1") to the name of udev's link to it in a by-label or by-uuid folder.
std::map<std::string, std::string> ReadDeviceLinks(const std::string& folder)
{
    std::map<std::string, std::string> labels;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code linkError;
        const fs::path target = fs::read_symlink(it->path(), linkError);
        if (!linkError)
            labels.emplace(target.filename().string(), UnescapeUdevName(it->path().filename().string()));
    }
    return labels;
}

// Removable media as the desktop sees them. A partition has no `removable` of its own, so its
// disk decides. Card readers built into the machine show cards as mmcblkN and report 0, so an
// mmc device counts unless it is soldered-in eMMC storage.
bool IsRemovable(const fs::path& deviceDir)
{
    std::error_code ec;
    const fs::path disk = fs::exists(deviceDir / "partition", ec) ? deviceDir.parent_path() : deviceDir;
    if (ReadFirstLine(disk / "removable") == "1")
        return true;
    if (disk.filename().string().rfind("mmcblk", 0) == 0)
        return ReadFirstLine(disk / "device" / "type") != "MMC";
    return false;
}

// One line of mountinfo that mounts a whole volume (a bind mount of a folder inside one is
// not a drive of its own).
struct MountEntry
{
    std::string device;  // "major:minor"
    std::string folder;
    std::string type;
};

std::vector<MountEntry> ReadWholeVolumeMounts(const LinuxRoots& roots)
{
    std::vector<MountEntry> mounts;
    std::ifstream mountinfo(fs::path(roots.proc) / "self" / "mountinfo");
    std::string line;
    while (std::getline(mountinfo, line)) {
        // id parent major:minor root mount-point options [optional...] - type source super-options
        const std::vector<std::string> field = SplitMountInfoLine(line);
        const auto dash = std::find(field.begin(), field.end(), "-");
        if (field.size() < 5 || dash == field.end() || dash + 1 == field.end() || field[3] != "/")
            continue;
        mounts.push_back({field[2], UnescapeMountField(field[4]), *(dash + 1)});
    }
    return mounts;
}

// The block device's folder in sysfs; nothing for proc, tmpfs, overlay and the like.
std::optional<fs::path> BlockDeviceDir(const LinuxRoots& roots, const std::string& device)
{
    std::error_code ec;
    const fs::path deviceDir = fs::canonical(fs::path(roots.sys) / "dev" / "block" / device, ec);
    return ec ? std::nullopt : std::optional<fs::path>(deviceDir);
}

std::vector<MountedVolume> ReadMountedVolumes(const LinuxRoots& roots)
{
    std::vector<MountedVolume> volumes;
    std::set<std::string> seenDevices;
    const std::map<std::string, std::string> labels = ReadDeviceLinks(roots.byLabel);

    for (const MountEntry& mount : ReadWholeVolumeMounts(roots)) {
        if (seenDevices.count(mount.device))
            continue;
        const std::optional<fs::path> deviceDir = BlockDeviceDir(roots, mount.device);
        if (!deviceDir)
            continue;
        seenDevices.insert(mount.device);

        MountedVolume volume;
        volume.mountFolder = mount.folder;
        volume.fileSystem = CardFileSystemName(mount.type);
        volume.removable = IsRemovable(*deviceDir);
        const auto label = labels.find(deviceDir->filename().string());
        volume.label = label != labels.end() ? label->second : LastComponent(volume.mountFolder);
        volumes.push_back(volume);
    }
    return volumes;
}

// The drives C: to Z:, in mount-folder order. With more volumes than letters, fixed ones
// give way so that no card is left without a drive.
std::vector<MountedVolume> AssignDrives(std::vector<MountedVolume> volumes)
{
    const auto byFolder = [](const MountedVolume& a, const MountedVolume& b) {
        return a.mountFolder < b.mountFolder;
    };
    std::stable_sort(volumes.begin(), volumes.end(), byFolder);
    if (volumes.size() > kLetterCount) {
        std::stable_partition(volumes.begin(), volumes.end(),
                              [](const MountedVolume& v) { return v.removable; });
        volumes.resize(kLetterCount);
        std::stable_sort(volumes.begin(), volumes.end(), byFolder);
    }
    return volumes;
}

std::string WithoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The device a folder is on, as mountinfo names it ("8:17"). The host's file layer names a
// volume by its device number in decimal, which Linux packs as below.
std::string DeviceOfFolder(const std::string& folder)
{
    const std::string number = HostFileSystem().VolumeOf(folder);
    if (number.empty() || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::string();
    const unsigned long long device = std::stoull(number);
    const unsigned long long major = ((device >> 8) & 0xfff) | ((device >> 32) & ~0xfffULL);
    const unsigned long long minor = (device & 0xff) | ((device >> 12) & ~0xffULL);
    return std::to_string(major) + ":" + std::to_string(minor);
}

class LinuxVolumes : public HostVolumes
{
public:
    explicit LinuxVolumes(const LinuxRoots& roots) : m_roots(roots) {}

    std::uint32_t DriveMask() override
    {
        m_drives = AssignDrives(ReadMountedVolumes(m_roots));
        m_read = true;
        std::uint32_t mask = 0;
        for (std::size_t i = 0; i < m_drives.size(); ++i)
            mask |= std::uint32_t{1} << (kFirstLetter + i);
        return mask;
    }

    DriveType DriveTypeOf(const std::string& drive) override
    {
        const MountedVolume* volume = VolumeOfDriveOrRoot(drive);
        if (!volume)
            return DriveType::NoRootDir;
        return volume->removable ? DriveType::Removable : DriveType::Fixed;
    }

    std::optional<VolumeInfo> QueryVolume(const std::string& driveOrRoot) override
    {
        const MountedVolume* volume = VolumeOfDriveOrRoot(driveOrRoot);
        std::error_code ec;
        // The card may have gone since the volume list was read.
        if (!volume || !fs::is_directory(fs::u8path(volume->mountFolder), ec))
            return std::nullopt;
        return VolumeInfo{volume->label, volume->fileSystem};
    }

    void MakeDirectory(const std::string& path) override
    {
        const std::string real = RealPath(path);
        std::error_code ec;
        if (!real.empty())
            fs::create_directory(fs::u8path(real), ec);
    }

    bool FileExists(const std::string& path) override
    {
        const std::string real = RealPath(path);
        std::error_code ec;
        return !real.empty() && fs::is_regular_file(fs::u8path(real), ec);
    }

    std::string RealPath(const std::string& drivePath) const override
    {
        const std::optional<DrivePath> split = SplitDrivePath(drivePath);
        const MountedVolume* volume = split ? VolumeAt(split->letter) : nullptr;
        return volume ? JoinUnderFolder(volume->mountFolder, split->rest, '/') : std::string();
    }

    // The file system's serial number (its UUID) when udev knows it, else the device. The folder
    // must still be that volume's mount: a card pulled out leaves at most an empty folder of the
    // computer's own disk behind.
    std::string VolumeIdentity(const std::string& root) override
    {
        const std::string folder = WithoutTrailingSlash(root);
        std::optional<MountEntry> mounted;
        for (const MountEntry& mount : ReadWholeVolumeMounts(m_roots))
            if (mount.folder == folder)
                mounted = mount;  // a later mount on the same folder hides the earlier ones
        if (!mounted || DeviceOfFolder(folder) != mounted->device)
            return std::string();
        const std::optional<fs::path> deviceDir = BlockDeviceDir(m_roots, mounted->device);
        if (deviceDir) {
            const std::map<std::string, std::string> uuids = ReadDeviceLinks(m_roots.byUuid);
            const auto uuid = uuids.find(deviceDir->filename().string());
            if (uuid != uuids.end())
                return "uuid " + uuid->second;
        }
        return "device " + mounted->device;
    }

private:
    const MountedVolume* VolumeAt(char letter) const
    {
        const int index = letter - 'A' - kFirstLetter;
        return index >= 0 && index < static_cast<int>(m_drives.size()) ? &m_drives[index] : nullptr;
    }

    const MountedVolume* VolumeOfDriveOrRoot(const std::string& driveOrRoot)
    {
        if (!m_read)
            DriveMask();
        const std::optional<DrivePath> split = SplitDrivePath(driveOrRoot);
        if (!split || (split->rest != "" && split->rest != "\\"))
            return nullptr;
        return VolumeAt(split->letter);
    }

    LinuxRoots m_roots;
    std::vector<MountedVolume> m_drives;  // [0] is C:
    bool m_read = false;
};
}  // namespace

std::string CardFileSystemName(const std::string& kernelType)
{
    for (const auto& [kernel, name] : kFileSystemNames)
        if (kernelType == kernel)
            return name;
    return kernelType;
}

std::unique_ptr<HostVolumes> MakeLinuxVolumes(const LinuxRoots& roots)
{
    return std::make_unique<LinuxVolumes>(roots);
}
